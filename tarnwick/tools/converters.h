#pragma once
// Inch sizes to millimetres: one size, or a size given by two limits shown as lower limit
// plus tolerance, mean size plus/minus half the tolerance and upper limit minus tolerance.
#include "fields/outcome.h"

namespace tarnwick::tools {

struct SizeInput {
    float inches;
};

struct SizeResult {
    float txtText2000;  // the size in millimetres
};

fields::Outcome<SizeResult> convertSize(const SizeInput& in);

struct LimitsInput {
    float w1, w2;  // the two limits in inches, in either order
};

// One member per result field, each a Single.
struct LimitsResult {
    float txtwys3;  // lower limit
    float txtwys4;  // mean size
    float txtwys5;  // upper limit
    float txtwys6;  // full tolerance, above the lower limit
    float txtwys7;  // half tolerance, either side of the mean
    float txtwys8;  // full tolerance, below the upper limit
};

fields::Outcome<LimitsResult> convertLimits(const LimitsInput& in);

}  // namespace tarnwick::tools
