#include "tarnwick/catalog/sheet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tarnwick/catalog/designation.h"
#include "tarnwick/fields/number.h"

namespace tarnwick::catalog {
namespace {

std::string trimmed(std::string text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    text.erase(0, first);
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// What a field shows, trimmed of the leading blank WriteNumber puts before a positive value.
std::string shownValue(const Shown& shown, std::string_view field)
{
    std::string text = shown.text(field);
    text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
    return text;
}

const char* chosen(const Choice& choice, const Shown& shown)
{
    for (const Option& option : choice.options)
        if (shown.selected(option.field))
            return option.caption;
    return "";
}

std::string input(const Calculation& c, std::string_view key, const Shown& shown)
{
    for (const Row& row : c.inputs)
        if (key == row.key)
            return trimmed(shown.text(row.field));
    return {};
}

Item itemOf(const Row& row, Language language, const Shown& shown)
{
    std::string value;
    if (const Note* note = row.figure == Figure::Field && shown.blank ? shown.blank(row.field) : nullptr) {
        if (row.part == Part::Value)
            value = note->text(language);
    } else if (row.figure == Figure::Field)
        value = shownValue(shown, row.field);
    else if (const auto figures = shown.lead ? shown.lead(row.field) : std::nullopt)
        value = leadText(row, *figures);
    std::string measured = row.figure == Figure::Field && shown.measured ? shown.measured(row.field) : std::string();
    return {label(row, language), std::move(value), unit(row.unit, language), row.part, std::move(measured)};
}

// Adds an item to the line of its label and unit in the section, opening that line if there is
// none yet or if that line already holds an item of the same part.
Line& place(Section& section, std::string lineLabel, Item item, bool input = false)
{
    const auto line = std::find_if(section.lines.begin(), section.lines.end(), [&](const Line& l) {
        return l.label == lineLabel && l.unit == item.unit &&
               std::none_of(l.items.begin(), l.items.end(),
                            [&](const Item& other) { return other.part == item.part; });
    });
    if (line != section.lines.end()) {
        line->items.push_back(std::move(item));
        return *line;
    }
    std::string lineUnit = item.unit;
    section.lines.push_back({std::move(lineLabel), std::move(lineUnit), {std::move(item)}, input, {}, {}});
    return section.lines.back();
}

// The inputs of a calculation, its class choices standing before the wire as in the window.
void placeInputs(Section& section, const Calculation& c, Language language, const Shown& shown)
{
    auto placeChoices = [&] {
        for (const Choice& choice : c.choices)
            place(section, language == Language::Chinese ? choice.zh : choice.en,
                  Item{language == Language::Chinese ? choice.zh : choice.en, chosen(choice, shown), "",
                       Part::Value},
                  true);
    };
    bool choicesPlaced = c.choices.empty();
    for (const Row& row : c.inputs) {
        if (!inWindow(row))  // the window computes at its start value: nothing typed to show
            continue;
        if (!choicesPlaced && std::string_view(row.key) == "wire") {
            placeChoices();
            choicesPlaced = true;
        }
        place(section, language == Language::Chinese ? row.zh : row.en, itemOf(row, language, shown), true);
    }
    if (!choicesPlaced)
        placeChoices();
}

// The texts typed into a calculation's inputs and the option chosen in each of its choices.
struct Typed {
    std::vector<std::string> texts;
    std::vector<int> choices;
};

Typed typed(const Calculation& c, const Shown& shown)
{
    Typed out;
    for (const Row& row : c.inputs)
        out.texts.push_back(inWindow(row) ? trimmed(shown.text(row.field)) : std::string(row.start));
    for (const Choice& choice : c.choices) {
        int index = 0;
        for (std::size_t i = 0; i < choice.options.size(); ++i)
            if (shown.selected(choice.options[i].field))
                index = static_cast<int>(i);
        out.choices.push_back(index);
    }
    return out;
}

void appendEscaped(std::string& out, std::string_view text)
{
    for (const char ch : text) {
        switch (ch) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += ch;
        }
    }
}

// A cell of the plain copy: a tab or line break typed into a field must not split the row.
void appendCell(std::string& out, std::string_view text)
{
    for (const char ch : text)
        out += (ch == '\t' || ch == '\n' || ch == '\r') ? ' ' : ch;
}

}  // namespace

Sheet sheet(std::span<const Calculation* const> tab, Language language, const Shown& shown)
{
    Sheet out;
    if (tab.empty())
        return out;
    const Calculation& first = *tab.front();
    out.tab = language == Language::Chinese ? first.zh : first.en;
    out.designation = designation(first, shown);

    for (const Calculation* c : tab) {
        Section inputs;
        if (!c->inputs.empty() || !c->choices.empty())
            placeInputs(inputs, *c, language, shown);
        if (c == &first) {
            inputs.title = label(Group::Input, language);
            out.sections.push_back(std::move(inputs));
            inputs = {};
        }
        Section* current = nullptr;
        Group group{};
        // GB/T 197's limits beside the tab's results, each on the line of the field it bounds.
        const std::span<const Row> extraRows = extraResults(*c);
        Extras extra;
        if (!extraRows.empty()) {
            const Typed inputs = typed(*c, shown);
            extra = extras(*c, inputs.texts, inputs.choices);
        }
        for (const Row& row : c->results) {
            if (!current || row.group != group) {
                group = row.group;
                out.sections.push_back({label(group, language), std::move(inputs.lines)});
                inputs.lines.clear();
                current = &out.sections.back();
            }
            Line& line = place(*current, language == Language::Chinese ? row.zh : row.en, itemOf(row, language, shown));
            for (std::size_t i = 0; i < extraRows.size(); ++i)
                if (extraRows[i].group == Group::Table && extra.texts[i] && std::string_view(extraRows[i].field) == row.field) {
                    (extraRows[i].part == Part::Max ? line.tableMax : line.tableMin) = *extra.texts[i];
                    line.items.back().table = *extra.texts[i];  // the item just placed
                    current->table = label(Group::Table, language);
                }
        }
    }
    return out;
}

std::string designation(const Calculation& c, const Shown& shown)
{
    // A thread: written the standards' way by its catalogue entry, internal class first.
    if (c.designating) {
        const Typed inputs = typed(c, shown);
        return designationOf(c, inputs.texts, inputs.choices);
    }
    const std::string command = c.command;
    if (command == "worm") {
        const std::string module = input(c, "module", shown);
        const std::string diameter = input(c, "diameter", shown);
        const std::string starts = input(c, "starts", shown);
        if (module.empty() || diameter.empty())
            return {};
        // ZA: the Archimedes worm, straight flanks in the axial section.
        std::string text = "ZA m" + module + "×" + diameter;
        if (!starts.empty())
            text += " z1=" + starts;
        return text;
    }
    return {};
}

std::string plainText(const Sheet& sheet)
{
    std::string out;
    appendCell(out, sheet.tab);
    if (!sheet.designation.empty()) {
        out += '\t';
        appendCell(out, sheet.designation);
    }
    out += '\n';
    for (const Section& section : sheet.sections) {
        appendCell(out, section.title);
        if (!section.table.empty()) {
            out += "\t\t\t";
            appendCell(out, section.table);
        }
        out += '\n';
        for (const Line& line : section.lines)
            for (const Item& item : line.items) {
                appendCell(out, item.label);
                out += '\t';
                appendCell(out, item.value);
                out += '\t';
                appendCell(out, item.unit);
                if (!item.table.empty()) {
                    out += '\t';
                    appendCell(out, item.table);
                }
                out += '\n';
            }
    }
    return out;
}

std::string html(const Sheet& sheet)
{
    // GB/T 197's column, where any section has it.
    const bool table = std::any_of(sheet.sections.begin(), sheet.sections.end(),
                                   [](const Section& section) { return !section.table.empty(); });
    const char* wide = table ? "<th colspan=\"4\"" : "<th colspan=\"3\"";
    std::string out =
        "<html><head><meta charset=\"utf-8\"></head><body>\n"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr>";
    out += wide;
    out += '>';
    appendEscaped(out, sheet.tab);
    if (!sheet.designation.empty()) {
        out += ' ';
        appendEscaped(out, sheet.designation);
    }
    out += "</th></tr>\n";
    for (const Section& section : sheet.sections) {
        if (section.table.empty()) {
            out += "<tr>";
            out += wide;
            out += " align=\"left\">";
            appendEscaped(out, section.title);
        } else {
            out += "<tr><th colspan=\"3\" align=\"left\">";
            appendEscaped(out, section.title);
            out += "</th><th>";
            appendEscaped(out, section.table);
        }
        out += "</th></tr>\n";
        for (const Line& line : section.lines)
            for (const Item& item : line.items) {
                out += "<tr><td>";
                appendEscaped(out, item.label);
                out += "</td><td align=\"right\">";
                appendEscaped(out, item.value);
                out += "</td><td>";
                appendEscaped(out, item.unit);
                if (table) {
                    out += "</td><td align=\"right\">";
                    appendEscaped(out, item.table);
                }
                out += "</td></tr>\n";
            }
    }
    out += "</table>\n</body></html>\n";
    return out;
}

}  // namespace tarnwick::catalog
