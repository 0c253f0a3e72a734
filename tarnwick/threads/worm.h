#pragma once
// Archimedes worm, 20° axial tooth angle: diameters, pitches, normal profile angle, diameter
// factor, tip land, three-wire size and the measurement over the wires, from the reference
// diameter, the module and the number of starts.
#include <span>

#include "tarnwick/fields/too_large.h"

namespace tarnwick::threads::worm {

struct Input {
    float d1;  // reference diameter, mm
    float m;   // module, mm
    float z1;  // number of starts
};

// Every result as it is written out, in mm unless said: float for a Single.
struct Result {
    float tipDiameter;
    double rootDiameter;
    float axialPitch;
    float normalPitch;
    double normalAngle;  // normal profile angle, degrees
    float diameterFactor;
    double tipLand;  // tip land width
    float wire;      // three-wire size, 0 for a module without one
    float m;         // M value over three wires
};

common::Outcome<Result> compute(const Input& in);

// Three-wire sizes by module; a row matches the Single nearest to its module, and a module no
// row matches has no wire (0).
struct WireRow {
    float module;  // mm, as Single
    float wire;    // d0, mm, held as Single
};
// The table the calculator looks the wire up in, read-only.
std::span<const WireRow> wires();

}  // namespace tarnwick::threads::worm
