#pragma once
// Inch 55° thread: diameters, depth and tip width of screw and nut in millimetres, the tap
// drill for the common sizes, the best wire and the measurement over three wires.
#include "fields/outcome.h"

namespace tarnwick::threads::inch55 {

struct Input {
    float whole;        // whole inches m of the nominal size
    float numerator;    // fraction of an inch, numerator a
    float denominator;  // fraction of an inch, denominator b
    float tpi;          // threads per inch n
    double wire;        // chosen wire diameter, mm; 0 with none chosen
};

// One member per result field, held as the field is written: float for a Single.
struct Result {
    float txtMdn300;  // screw major diameter
    double txtPt300;  // screw pitch diameter
    float txtwy100, txtwx100;  // depth, tip width
    float txtin300, txtns300;  // nut pitch and minor diameters
    float txtwy200, txtwx200;
    float txtD;      // tap drill; 0 for a size not in the drill table
    float txtPDn00;  // best wire
    float txtPi00;   // M value
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::inch55
