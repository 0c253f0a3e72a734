#pragma once
// Unified inch 60° thread: limits of the bolt's major and pitch diameters and of the nut's
// pitch and minor diameters in inches and millimetres, depth, tip widths and the three-wire
// measurement, from the size, the threads per inch, the class and a wire.
#include "fields/outcome.h"

namespace tarnwick::threads::unified {

enum class Class { AB1, AB2, AB3 };  // 1A(B), 2A(B), 3A(B): one choice for bolt and nut

struct Input {
    float whole;        // whole inches m of the size
    float numerator;    // fraction a / b of the size; both empty for a whole size
    float denominator;
    float tpi;          // threads per inch n
    Class cls;
    double wire;        // chosen wire diameter, mm; 0 with none chosen
};

// One member per result field, held as the field is written: every one a Single.
struct Result {
    float txtmdn1, txtMdn2, txtMdn3, txtMdn4, txtPt1, txtPt2, txtPt3, txtPt4;  // bolt
    float txtwy1, txtwx1;
    float txtin1, txtin2, txtin3, txtin4, txtns1, txtns2, txtns3, txtns4;      // nut
    float txtwy2, txtwx2;
    float txtPDn, txtPi, txtPi1;  // best wire, M value and its tolerance
};

fields::Outcome<Result> compute(const Input& in);

}  // namespace tarnwick::threads::unified
