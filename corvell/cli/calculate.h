#pragma once
// The end-plate calculation as the window does it, from the seven texts a user types, with
// its two results as the window's fields show them.
#include <array>
#include <string>
#include <string_view>

namespace corvell::cli {

// The window's inputs: key (the option and column name), field, label, start value.
struct InputRow {
    const char* key;
    const char* field;
    const char* label;
    const char* start;
    const char* en;
};

inline constexpr std::array<InputRow, 7> kInputs{{
    {"M", "Text6", "M(KN.M)", "500", "Bending moment (kN.m)"},
    {"L", "Text1", "L(mm)", "400", "Compression flange to tension flange (mm)"},
    {"e1", "Text7", "e1(mm)", "80", "Tension flange to the first inner row (mm)"},
    {"e2", "Text8", "e2(mm)", "80", "First to second inner row, 0 for none (mm)"},
    {"ef", "Text2", "ef(mm)", "70", "Tension flange to the outer row (mm)"},
    {"ew", "Text3", "ew(mm)", "60", "Web to a bolt column (mm)"},
    {"b", "Text4", "b(mm)", "300", "Plate width (mm)"},
}};

// key, field, label, English label
struct ResultRow {
    const char* key;
    const char* field;
    const char* label;
    const char* en;
};

inline constexpr std::array<ResultRow, 2> kResults{{
    {"Nt", "Text5", "Nt(KN)", "Nt, tension in one outer bolt (kN)"},
    {"t", "Text9", "板厚(mm)", "Plate thickness (mm)"},
}};

struct Texts {
    std::array<std::string, kInputs.size()> inputs;  // in kInputs' order
    Texts();  // the window's start values
};

struct Answer {
    std::string error;  // the window's message; empty when computed
    std::array<std::string, kResults.size()> texts;  // as the fields show them
    std::array<double, kResults.size()> values{};
};

Answer calculate(const Texts& texts);

int inputIndex(std::string_view key);  // -1 for none

}  // namespace corvell::cli
