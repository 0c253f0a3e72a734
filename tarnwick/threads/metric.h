#pragma once
// Metric 60° thread: diameters with their deviations, depth, tip width and two three-wire
// measurements, from the nominal diameter, the pitch and the two tolerance classes.
#include <span>

#include "tarnwick/fields/too_large.h"

namespace tarnwick::threads::metric {

enum class External { f6, g6, h6 };  // fundamental deviation es of the bolt
enum class Internal { H5, H6, H7 };  // tolerance grade of the nut

struct Input {
    float d;  // nominal diameter, mm
    float p;  // pitch, mm
    External external;
    Internal internal;
    float starts = 1;  // number of starts: only the helix (lead = pitch × starts) depends on it
};

// Every result as it is written out: float for a Single. Deviations in mm, signed.
struct Result {
    // bolt
    float majorDiameter, majorUpper, majorLower, pitchDiameter, pitchUpper, pitchLower, depth, tipWidth;
    // nut
    float nutPitchDiameter, nutPitchUpper, nutMinorDiameter, nutMinorUpper, nutDepth, nutTipWidth;
    // preferred wire and the M value over it with its deviations
    float preferredWire, mPreferred, mPreferredUpper, mPreferredLower;
    // second-choice wire and the M value over it with its deviations
    double secondWire, mSecond;
    float mSecondUpper;
    double mSecondLower;
};

common::Outcome<Result> compute(const Input& in);

// Three-wire sizes by pitch; a row matches the Single nearest to its pitch, and a pitch no row
// matches has no wire (0). A second-choice wire of 0 is none either.
struct WireRow {
    float pitch;      // mm, as Single
    float preferred;  // d0, held as Single
    double second;    // d0', held as double
};
// The table the calculator looks the wires up in, read-only.
std::span<const WireRow> wires();

}  // namespace tarnwick::threads::metric
