#pragma once
// Archimedes worm, 20° axial tooth angle: diameters, pitches, normal profile angle, diameter
// factor, tip land, three-wire size and the measurement over the wires, from the reference
// diameter, the module and the number of starts.
#include "fields/outcome.h"

namespace tarnwick::threads::worm {

struct Input {
    float d1;  // reference diameter, mm
    float m;   // module, mm
    float z1;  // number of starts
};

// One member per result field, held as the field is written: float for a Single.
struct Result {
    float txtde1;    // tip diameter
    double txtdi1;   // root diameter
    float txtText1;  // axial pitch
    float txttn;     // normal pitch
    double txtan;    // normal profile angle, degrees
    float txtq;      // diameter factor
    double txtF;     // tip land width
    float txtd0;     // three-wire size, 0 for a module without one
    float txtm5;     // M value over three wires
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::worm
