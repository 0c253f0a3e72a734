#pragma once
// Metric trapezoidal 30° thread: diameters with their deviations, depth, tip width and the
// three-wire measurement, from the nominal diameter, the pitch, the classes and a wire.
#include "tarnwick/fields/too_large.h"

namespace tarnwick::threads::trapezoidal {

enum class External { h7, e7, e8, c8 };  // tolerance class of the bolt
enum class Internal { H7, H8 };          // tolerance class of the nut

struct Input {
    float d;      // nominal diameter, mm
    float p;      // pitch, mm
    double wire;  // chosen wire diameter, mm; 0 with none chosen
    External external;
    Internal internal;
    float starts = 1;  // number of starts: only the helix (lead = pitch × starts) depends on it
};

// Every result as it is written out: each one a Single. Deviations in mm, signed.
struct Result {
    // bolt
    float majorDiameter, majorLower, pitchDiameter, pitchUpper, pitchLower, depth, tipWidth;
    // nut
    float nutPitchDiameter, nutPitchUpper, nutMinorDiameter, nutMinorUpper, nutDepth, nutTipWidth;
    // best wire; M value over the chosen wire with its deviations
    float bestWire, m, mUpper, mLower;
};

common::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::trapezoidal
