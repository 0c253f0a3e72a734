#pragma once
// What each calculation's inputs and results are called, in which unit, and how they group on
// a measurement sheet: one table per calculation, shared by everything that shows results
// outside the window's fields (the command line, the copied table, the printed sheet), so a
// new language or format touches one place. Field names are the window's control names.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fields/language.h"
#include "threads/lead_angle.h"

namespace tarnwick::report {

using fields::Language;

enum class Unit { None, Mm, Inch, Tpi, Degree };

// Where a row stands on the sheet, in the window's frames.
enum class Group {
    Input,     // what the user typed or chose
    External,  // 外螺纹参数: the bolt
    Internal,  // 内螺纹参数: the nut
    Wire,      // 外螺纹三针测量M值: best wire and measurement over wires
    Worm,      // the worm's results
    Size,      // inch to millimetre, one size
    Limits,    // inch to millimetre, two limits
};

// What a row's value is to its line: the value itself, or a limit or deviation beside it.
enum class Part { Value, Upper, Lower, Max, Min, Minus, Plus, PlusMinus };

// How a result's text is kept: WriteNumber's text as it is, or rounded to 2, 3 or 4 decimals;
// kDecimalsByClass rounds to 3 decimals under 1A(B) and 2A(B) and to 4 under 3A(B).
inline constexpr int kRaw = 0;
inline constexpr int kDecimalsByClass = -1;

// What a row holds: its field's text, or one figure of the lead-angle correction of the M
// value in its field, which stands under that M value.
enum class Figure { Field, LeadAngle, LeadCorrection, LeadCorrected };

struct Row {
    const char* field;  // the window's control name
    const char* key;    // stable name in CSV headers and JSON keys
    Group group;
    const char* zh;     // the line's label as the window has it, e.g. "中径"
    const char* en;     // the same in English, e.g. "Pitch dia."
    Part part = Part::Value;
    Unit unit = Unit::Mm;
    int decimals = kRaw;  // results only
    Figure figure = Figure::Field;
};

// One option of a class choice: its option button and its caption, which the command line
// takes as the value too.
struct Option {
    const char* field;
    const char* caption;
};

struct Choice {
    const char* key;  // e.g. "external"
    const char* zh;
    const char* en;
    std::span<const Option> options;  // in the order the calculator tests them; the first is the start class
};

struct Calculation {
    const char* command;  // the command line's name for it, e.g. "trapezoidal"
    const char* zh;       // the tab's caption, or the converter's title
    const char* en;
    std::span<const Row> inputs;
    std::span<const Choice> choices;
    std::span<const Row> results;  // as they stand in the window, frame by frame
};

extern const Calculation kTrapezoidal;
extern const Calculation kMetric;
extern const Calculation kUnified;
extern const Calculation kAcme;
extern const Calculation kWorm;
extern const Calculation kInchToMm;
extern const Calculation kLimitsToMm;
extern const Calculation kInch55;

// Every calculation, in tab order; the worm tab holds three.
std::span<const Calculation* const> calculations();
const Calculation* find(std::string_view command);

// The label of a row as one line: "中径 上偏差", "Pitch dia. upper dev.".
std::string label(const Row& row, Language language);
const char* label(Group group, Language language);
const char* unit(Unit unit, Language language);

// A lead-angle row's text ("3.49", "+0.024", "40.875") and figure, from its M value's correction.
std::string leadText(const Row& row, const threads::lead::Figures& figures);
double leadValue(const Row& row, const threads::lead::Figures& figures);

// The text a result field shows once written: WriteNumber's text in the row's display pattern.
// `fourDecimals` answers kDecimalsByClass (true under 3A(B)).
std::string shown(const Row& row, const std::string& written, bool fourDecimals = false);

}  // namespace tarnwick::report
