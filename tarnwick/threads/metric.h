#pragma once
// Metric 60° thread: diameters with their deviations, depth, tip width and two three-wire
// measurements, from the nominal diameter, the pitch and the two tolerance classes.
#include "fields/outcome.h"

namespace tarnwick::threads::metric {

enum class External { f6, g6, h6 };  // fundamental deviation es of the bolt
enum class Internal { H5, H6, H7 };  // tolerance grade of the nut

struct Input {
    float d;  // nominal diameter, mm
    float p;  // pitch, mm
    External external;
    Internal internal;
};

// One member per result field, held as the field is written: float for a Single.
struct Result {
    float txtmad1, txtMad3, txtMad4, txtPat1, txtPat3, txtPat4, txtwy3, txtwx3;  // bolt
    float txtinst1, txtinst4, txtins1, txtins4, txtwy4, txtwx4;                    // nut
    float txtPD1, txtPiD, txtPiD2, txtPiD1;                      // preferred wire, M value
    double txtpd0, txtPD5;                                       // second-choice wire, M value
    float txtPD6;
    double txtPD7;
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::metric
