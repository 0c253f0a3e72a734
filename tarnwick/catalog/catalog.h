#pragma once
// One entry per calculation, the only place that knows one: its inputs (which field, which
// label and unit, read as a Single or a double), its class choices in the order the calculator
// tests them, its results (which field, label, unit, frame and display pattern), its tab and
// compute button, and one `run` from the texts typed into its inputs to the texts its result
// fields are written with. The window's click handlers, the command line, the copied table,
// the printed sheet and the fuzz targets are front ends over it. Field names are the window's
// control names; nothing here is a widget.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "tarnwick/fields/number.h"
#include "tarnwick/threads/lead_angle.h"

namespace tarnwick::standards {
enum class ThreadKind;
}

namespace tarnwick::catalog {

using common::Language;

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
    Designation,  // the thread's designation, beside the tab's results
    Table,        // GB/T 197's table limits, beside the tab's results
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

// How an input's value is kept once read: rounded to a Single, or as the double it reads.
enum class Store { Single, Double };

struct Row {
    const char* field;  // the window's control name; "" for an input the window does not have,
                        // given on the command line only and at its start text in the window
    const char* key;    // stable name in CSV headers and JSON keys
    Group group;
    const char* zh;     // the line's label as the window has it, e.g. "中径"; an input's names it
                        // in the refusal of a value too large
    const char* en;     // the same in English, e.g. "Pitch dia."
    Part part = Part::Value;
    Unit unit = Unit::Mm;
    int decimals = kRaw;  // results only
    Figure figure = Figure::Field;
    Store store = Store::Single;  // inputs only
    const char* start = "";       // inputs only: the text the field starts with
};

// The row has a field in the window; an input the command line alone gives has none.
inline bool inWindow(const Row& row) { return *row.field != '\0'; }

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

// A result field's text as the calculation writes it: WriteNumber's text (7 significant digits
// for a Single, 15 for a double) before any display pattern, and the figure written.
struct Output {
    Output(const char* field, float value);
    Output(const char* field, double value);
    const char* field;
    std::string text;
    double value;
    fields::WrittenDigits digits;  // the digits `text` was written from, for a display pattern
};

// The lead-angle correction of the M value in one field; nothing where that M value means
// nothing (no wire chosen, a wire that cannot seat in the groove).
struct LeadAngle {
    const char* field;
    std::optional<threads::lead::Figures> figures;
};

// The limits of a pitch diameter under the chosen class, mm, both inclusive.
struct Limits {
    double min, max;
};

// What inspecting one M value needs: the groove it is measured in (basic pitch diameter, pitch,
// lead, flank angle, all in mm and degrees even on the inch tabs) with the wire of that M value,
// and the chosen class's pitch-diameter limits; the worm has none.
struct Gauge {
    const char* field;  // the M value's field
    threads::lead::Groove groove;
    std::optional<Limits> limits;
};

// The nut measured over two balls: its groove at the basic D2 (the ball is the inspector's) and
// its D2 limits where the tab shows them.
struct NutGauge {
    threads::lead::Groove groove;
    std::optional<Limits> limits;
};

// Why a result field holds no figure, though the calculator wrote one: a table had no entry for
// the input and the calculator took 0 (a wire list without the pitch or module, a tip-width table
// without the tpi, a tap-drill table without the size). Said wherever such a field is left empty.
struct Note {
    const char* zh;
    const char* en;
    const char* text(Language language) const { return language == Language::Chinese ? zh : en; }
};

// A result field left empty everywhere but the window, and why.
struct Blank {
    const char* field;
    const Note* note;
};

// What a run gives: the outputs in the order the window writes its fields and the correction
// of each M value, or the refusal the window shows instead.
struct Run {
    std::string refusal;              // in Chinese, as the calculator or the reading words it
    const char* tooLarge = nullptr;   // the label of the input refused as too large, if that was it
    std::vector<Output> outputs;
    std::vector<LeadAngle> leadAngles;
    bool fourDecimals = false;  // rows of kDecimalsByClass take 4 decimals (3A(B) chosen)
    bool ok() const { return refusal.empty(); }
    std::vector<Gauge> gauges;    // one per M value, in the order of leadAngles
    std::optional<NutGauge> nut;  // where the tab has an internal thread
    // The fields whose figure is none: a wire of 0 where the wire list has none for the pitch
    // or module, with the M values and deviations taken over it; a 0 a table gave for "no entry".
    std::vector<Blank> blanks;
    // The note of a field left empty, or nothing.
    const Note* blank(std::string_view field) const
    {
        for (const Blank& b : blanks)
            if (field == b.field)
                return b.note;
        return nullptr;
    }
};

// The inputs of a run as read: one value per input row (a Single's or a double's), and the
// option chosen in each class choice.
class Read {
public:
    Read(std::vector<double> values, std::span<const int> choices)
        : m_values(std::move(values)), m_choices(choices) {}
    float single(std::size_t input) const { return float(m_values[input]); }
    double number(std::size_t input) const { return m_values[input]; }
    // The calculator's class for the option chosen in a choice, from its classes in option order;
    // none chosen reads as the first, as the window's unselected group does.
    template <class Class, std::size_t N>
    Class choice(std::size_t index, const Class (&classes)[N]) const
    {
        const int chosen = index < m_choices.size() ? m_choices[index] : 0;
        return chosen >= 0 && std::size_t(chosen) < N ? classes[chosen] : classes[0];
    }

private:
    std::vector<double> m_values;
    std::span<const int> m_choices;
};

// How a thread tab takes a designation: the kind of thread it computes, and the choices an
// external class (6g, 7e, 2A) and an internal class (6H, 7H, 2B) go to; -1 for none.
struct Designating {
    standards::ThreadKind kind;
    int externalChoice = -1;
    int internalChoice = -1;
};

struct Calculation {
    const char* command;  // the command line's name for it, e.g. "trapezoidal"
    const char* zh;       // the tab's caption, or the converter's title
    const char* en;
    std::span<const Row> inputs;  // in the order the window reads them
    std::span<const Choice> choices;
    std::span<const Row> results;  // as they stand in the window, frame by frame
    int tab = 0;                   // the window's tab, 0 the first
    const char* button = "";       // the button that runs it
    Run (*compute)(const Read& read) = nullptr;  // the calculator, from the inputs as read
    const Designating* designating = nullptr;    // a thread tab: how it takes a designation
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
// The calculations of one tab, in the order they stand on it.
std::span<const Calculation* const> onTab(int tab);

// Runs a calculation as its compute button does: reads each input's text by the field rule
// (an input without a text reads its start text) and keeps it as a Single or a double; the first
// value too large for that is refused by its label and nothing further is read. Then the class
// chosen in each choice (the option's index; 0 is the start class) and the calculator.
Run run(const Calculation& calculation, std::span<const std::string> texts, std::span<const int> choices);

// The label of a row as one line: "中径 上偏差", "Pitch dia. upper dev.".
std::string label(const Row& row, Language language);
const char* label(Group group, Language language);
const char* unit(Unit unit, Language language);

// The figures of a lead-angle correction as the user reads them, with fixed decimals whatever
// the locale: the lead angle to 0.01°, the correction in mm with its sign to 0.001 mm, the
// corrected M value to 0.001 mm.
std::string leadAngleText(const threads::lead::Figures& figures);
std::string correctionText(const threads::lead::Figures& figures);
std::string correctedText(const threads::lead::Figures& figures);
// The sentence beside an M value: "导程角 3.49°，导程角修正 +0.024 mm，修正后 M 值 40.875".
std::string describe(const threads::lead::Figures& figures, Language language);

// A lead-angle row's text ("3.49", "+0.024", "40.875") and figure, from its M value's correction.
std::string leadText(const Row& row, const threads::lead::Figures& figures);
double leadValue(const Row& row, const threads::lead::Figures& figures);

// The decimals a result row's field keeps; `fourDecimals` answers kDecimalsByClass.
int decimals(const Row& row, bool fourDecimals);
// The text a result field shows once written: WriteNumber's text in the row's display pattern.
std::string shown(const Row& row, const std::string& written, bool fourDecimals = false);
// The same, from the output's written digits: the text is not read back.
std::string shown(const Row& row, const Output& output, bool fourDecimals = false);

}  // namespace tarnwick::catalog
