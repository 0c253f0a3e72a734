#pragma once
// A tab's inputs and results as the window shows them at one moment, walked from the tables:
// what the copied table and the printed measurement sheet both lay out. The caller says what
// each field shows and which option is selected; nothing here knows a widget.
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tarnwick/catalog/catalog.h"

namespace tarnwick::catalog {

struct Shown {
    std::function<std::string(std::string_view field)> text;  // a field's or a wire list's text
    std::function<bool(std::string_view option)> selected;    // is this option button selected
    // The lead-angle correction of the M value in a field, when it has one.
    std::function<std::optional<threads::lead::Figures>(std::string_view field)> lead = {};
    // What was measured for a result field: the reading and its verdict; "" where nothing.
    std::function<std::string(std::string_view field)> measured = {};
    // A result field whose figure the last calculation left as none (Run::blanks): its note, or
    // nothing. Left empty, a value's line carrying the note instead.
    std::function<const Note*(std::string_view field)> blank = {};
};

// One field or class choice: its full label ("中径 上偏差"), what it shows with leading blanks
// trimmed (empty when it shows nothing), its unit.
struct Item {
    std::string label;
    std::string value;
    std::string unit;
    Part part = Part::Value;
    std::string measured = {};  // the sheet's measured column, where an inspection filled it
    std::string table = {};     // GB/T 197's limit the field stands for, to 0.001 mm ("" where none)
};

// The fields that stand on one line of the window: a value and the limits or deviations
// beside it, all with the same label and unit.
struct Line {
    std::string label;  // without the part: "中径"
    std::string unit;
    std::vector<Item> items;
    bool input = false;  // typed or chosen by the user, not a result to check
    // GB/T 197's limits of what the line holds, to 0.001 mm (the metric tab; empty elsewhere,
    // and where the table does not define the class for the size).
    std::string tableMax;
    std::string tableMin;
};

struct Section {
    std::string title;  // the frame's caption, or "输入"
    std::vector<Line> lines;
    // The heading of GB/T 197's column, "GB/T 197 极限尺寸", where a line of the section has a
    // table limit; else empty.
    std::string table = {};
};

struct Sheet {
    std::string tab;          // the tab's caption
    std::string designation;  // "M12×1.75-6H/6g"; empty until a size and a pitch are typed
    std::vector<Section> sections;
};

// The sheet of one tab: its first calculation's inputs, class choices and wire, then its results
// frame by frame; a further calculation of the same tab (the worm tab's converters) heads its
// own results with its inputs.
Sheet sheet(std::span<const Calculation* const> tab, Language language, const Shown& shown);

// The thread as a machinist writes it, from the inputs and the classes chosen: M12×1.75-6H/6g,
// Tr40×7-7H/7e, 1/4-20 UNC-2B/2A, 1-5 ACME-2G, 1/2-12 BSW, ZA m2×22.4 z1=1. Empty while the size
// or the pitch is empty, and for the converters.
std::string designation(const Calculation& calculation, const Shown& shown);

// The copy for a spreadsheet: the tab and designation on the first line, then each section's
// title on a line of its own and one line per item, label TAB value TAB unit. Where a section
// has GB/T 197's limits, they stand in a fourth column: its heading after the section's title,
// each limit on the line of the field it bounds (d max beside the upper deviation).
std::string plainText(const Sheet& sheet);
// The same as an HTML table, for word processors; a fourth column where the sheet has table
// limits.
std::string html(const Sheet& sheet);

}  // namespace tarnwick::catalog
