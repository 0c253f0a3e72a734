#pragma once
// ACME 29° thread in inches: limits of the major, pitch and minor diameters of screw and nut
// for class 2G, 3G or 4G, their millimetre values and tolerances, depth, tip width, best wire
// and the measurement over three wires.
#include "fields/outcome.h"

namespace tarnwick::threads::acme {

enum class Class { G2, G3, G4 };  // general-purpose classes 2G, 3G, 4G

struct Input {
    float whole;        // whole inches of the nominal diameter
    float numerator;    // fraction of an inch, numerator
    float denominator;  // fraction of an inch, denominator
    float tpi;          // threads per inch
    Class cls;
    double wire;  // chosen wire diameter, mm; 0 with none chosen
};

// One member per result field, held as the field is written: float for a Single.
struct Result {
    // Screw: max - min in inches, max in mm, tolerance in mm.
    float txtmad1a, txtMad2a, txtMad3a, txtMad4a;  // major diameter
    float txtPat1a, txtPat2a, txtPat3a, txtPat4a;  // pitch diameter
    double txtmin1a, txtmin2a, txtmin3a;           // minor diameter, written as doubles
    float txtmin4a;
    float txtwy7, txtwx7;  // depth, tip width
    // Nut: min - max in inches, min in mm, tolerance in mm.
    float txtin1a, txtin2a, txtin3a, txtin4a;          // major diameter
    float txtinst1a, txtinst2a, txtinst3a, txtinst4a;  // pitch diameter
    float txtins1a, txtins2a, txtins3a, txtins4a;      // minor diameter
    float txtwy8, txtwx8;
    // Three-wire measurement.
    float txtPD1a, txtPiDa, txtPiD1a;  // best wire, M value, its deviation
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::acme
