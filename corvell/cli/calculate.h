#pragma once
// The end-plate calculation as the window does it, from the seven texts a user types, with
// its two results as the window's fields show them.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "common/english.h"
#include "common/language.h"
#include "corvell/calc/inputs.h"

namespace corvell::cli {

using calc::inputIndex;
using calc::kInputs;

// key, control, label, English label
struct ResultRow {
    const char* key;
    const char* control;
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
    std::string error;  // the window's message, in the language asked for; empty when computed
    std::array<std::string, kResults.size()> texts;  // as the fields show them
    std::array<double, kResults.size()> values{};
};

Answer calculate(const Texts& texts, common::Language language = common::Language::Chinese);

// The command line's own refusal where the window computes, or "": a width or distance of 0
// or below (e2 may be 0, for no second inner row). `name` says how the message calls an input
// key (an option or a column).
std::string impossible(const Texts& texts, const std::function<std::string(std::string_view key)>& name);

// The messages' English, generated from the window's .ts file.
const common::English& english();

}  // namespace corvell::cli
