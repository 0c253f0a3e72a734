#pragma once
// Metric trapezoidal 30° thread: diameters with their deviations, depth, tip width and the
// three-wire measurement, from the nominal diameter, the pitch, the classes and a wire.
#include "fields/outcome.h"

namespace tarnwick::threads::trapezoidal {

enum class External { h7, e7, e8, c8 };  // tolerance class of the bolt
enum class Internal { H7, H8 };          // tolerance class of the nut

struct Input {
    float d;      // nominal diameter, mm
    float p;      // pitch, mm
    double wire;  // chosen wire diameter, mm; 0 with none chosen
    External external;
    Internal internal;
};

// One member per result field, held as the field is written: every one a Single.
struct Result {
    float txtmad1t, txtMad4t, txtPat1t, txtZ, txtPat4t, txtwy5, txtwx5;   // bolt
    float txtinst1t, txtinst4t, txtins1t, txtins4t, txtwy6, txtwx6;       // nut
    float txtPD1t, txtPiDt, txtText100, txtPiD1t;                         // best wire, M value
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::trapezoidal
