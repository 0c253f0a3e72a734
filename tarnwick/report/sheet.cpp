#include "report/sheet.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "fields/number.h"

namespace tarnwick::report {
namespace {

// Inch sizes and their threads per inch in the named series: a size typed with one of these
// pitches is written with the series' name, any other pitch as a plain "UN" or 55° thread.
struct Series {
    double size;  // inches
    double tpi;
    const char* name;
};

// size, threads per inch, series
constexpr Series kUnifiedSeries[] = {
    {0.0730, 64, "UNC"}, {0.0860, 56, "UNC"}, {0.0990, 48, "UNC"}, {0.1120, 40, "UNC"},
    {0.1250, 40, "UNC"}, {0.1380, 32, "UNC"}, {0.1640, 32, "UNC"}, {0.1900, 24, "UNC"},
    {0.2160, 24, "UNC"}, {0.2500, 20, "UNC"}, {0.3125, 18, "UNC"}, {0.3750, 16, "UNC"},
    {0.4375, 14, "UNC"}, {0.5000, 13, "UNC"}, {0.5625, 12, "UNC"}, {0.6250, 11, "UNC"},
    {0.7500, 10, "UNC"}, {0.8750, 9, "UNC"},  {1.0000, 8, "UNC"},  {1.1250, 7, "UNC"},
    {1.2500, 7, "UNC"},  {1.3750, 6, "UNC"},  {1.5000, 6, "UNC"},  {1.7500, 5, "UNC"},
    {2.0000, 4.5, "UNC"}, {2.2500, 4.5, "UNC"}, {2.5000, 4, "UNC"}, {2.7500, 4, "UNC"},
    {3.0000, 4, "UNC"},  {3.5000, 4, "UNC"},  {4.0000, 4, "UNC"},
    {0.0600, 80, "UNF"}, {0.0730, 72, "UNF"}, {0.0860, 64, "UNF"}, {0.0990, 56, "UNF"},
    {0.1120, 48, "UNF"}, {0.1250, 44, "UNF"}, {0.1380, 40, "UNF"}, {0.1640, 36, "UNF"},
    {0.1900, 32, "UNF"}, {0.2160, 28, "UNF"}, {0.2500, 28, "UNF"}, {0.3125, 24, "UNF"},
    {0.3750, 24, "UNF"}, {0.4375, 20, "UNF"}, {0.5000, 20, "UNF"}, {0.5625, 18, "UNF"},
    {0.6250, 18, "UNF"}, {0.7500, 16, "UNF"}, {0.8750, 14, "UNF"}, {1.0000, 12, "UNF"},
    {1.1250, 12, "UNF"}, {1.2500, 12, "UNF"}, {1.3750, 12, "UNF"}, {1.5000, 12, "UNF"},
    {0.2500, 32, "UNEF"}, {0.3125, 32, "UNEF"}, {0.3750, 32, "UNEF"}, {0.4375, 28, "UNEF"},
    {0.5000, 28, "UNEF"}, {0.5625, 24, "UNEF"}, {0.6250, 24, "UNEF"}, {0.7500, 20, "UNEF"},
    {0.8750, 20, "UNEF"}, {1.0000, 20, "UNEF"},
};

// size, threads per inch, series
constexpr Series kWhitworthSeries[] = {
    {0.1250, 40, "BSW"}, {0.1875, 24, "BSW"}, {0.2500, 20, "BSW"}, {0.3125, 18, "BSW"},
    {0.3750, 16, "BSW"}, {0.4375, 14, "BSW"}, {0.5000, 12, "BSW"}, {0.5625, 12, "BSW"},
    {0.6250, 11, "BSW"}, {0.7500, 10, "BSW"}, {0.8750, 9, "BSW"},  {1.0000, 8, "BSW"},
    {1.1250, 7, "BSW"},  {1.2500, 7, "BSW"},  {1.5000, 6, "BSW"},  {1.7500, 5, "BSW"},
    {2.0000, 4.5, "BSW"},
    {0.2500, 26, "BSF"}, {0.3125, 22, "BSF"}, {0.3750, 20, "BSF"}, {0.4375, 18, "BSF"},
    {0.5000, 16, "BSF"}, {0.5625, 16, "BSF"}, {0.6250, 14, "BSF"}, {0.7500, 12, "BSF"},
    {0.8750, 11, "BSF"}, {1.0000, 10, "BSF"},
};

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

// The first option caption of the calculation's choice named `key`, or "".
std::string choiceOf(const Calculation& c, std::string_view key, const Shown& shown)
{
    for (const Choice& choice : c.choices)
        if (key == choice.key)
            return chosen(choice, shown);
    return {};
}

std::string input(const Calculation& c, std::string_view key, const Shown& shown)
{
    for (const Row& row : c.inputs)
        if (key == row.key)
            return trimmed(shown.text(row.field));
    return {};
}

// An inch size typed as whole inches and a fraction: "1", "1/4", "1 1/2". A whole part that
// reads 0 beside a fraction is left out, as nobody writes "0 1/4".
std::string inchSize(const Calculation& c, const Shown& shown)
{
    const std::string whole = input(c, "whole", shown);
    const std::string numerator = input(c, "numerator", shown);
    const std::string denominator = input(c, "denominator", shown);
    const bool fraction = !numerator.empty() && !denominator.empty();
    std::string size;
    if (!whole.empty() && !(fraction && fields::readNumber(whole) == 0))
        size = whole;
    if (fraction) {
        if (!size.empty())
            size += ' ';
        size += numerator + '/' + denominator;
    }
    return size;
}

double inches(const Calculation& c, const Shown& shown)
{
    const double denominator = fields::readNumber(input(c, "denominator", shown));
    const double fraction = denominator == 0 ? 0 : fields::readNumber(input(c, "numerator", shown)) / denominator;
    return fields::readNumber(input(c, "whole", shown)) + fraction;
}

const char* series(std::span<const Series> table, double size, double tpi, const char* otherwise)
{
    for (const Series& s : table)
        if (std::abs(s.size - size) < 5e-4 && std::abs(s.tpi - tpi) < 1e-6)
            return s.name;
    return otherwise;
}

// "2A(B)" names the bolt's class 2A and the nut's 2B; the bolt's is written.
std::string boltClass(std::string caption)
{
    if (const auto paren = caption.find('('); paren != std::string::npos)
        caption.erase(paren);
    return caption;
}

Item itemOf(const Row& row, Language language, const Shown& shown)
{
    return {label(row, language), shownValue(shown, row.field), unit(row.unit, language), row.part};
}

// Adds an item to the line of its label and unit in the section, opening that line if new.
void place(Section& section, std::string lineLabel, Item item, bool input = false)
{
    const auto line = std::find_if(section.lines.begin(), section.lines.end(), [&](const Line& l) {
        return l.label == lineLabel && l.unit == item.unit;
    });
    if (line != section.lines.end()) {
        line->items.push_back(std::move(item));
        return;
    }
    std::string lineUnit = item.unit;
    section.lines.push_back({std::move(lineLabel), std::move(lineUnit), {std::move(item)}, input});
}

// The inputs of a calculation, its class choices standing before the wire as in the window.
void placeInputs(Section& section, const Calculation& c, Language language, const Shown& shown)
{
    auto placeChoices = [&] {
        for (const Choice& choice : c.choices)
            place(section, language == Language::Chinese ? choice.zh : choice.en,
                  Item{language == Language::Chinese ? choice.zh : choice.en, chosen(choice, shown), "", Part::Value},
                  true);
    };
    bool choicesPlaced = c.choices.empty();
    for (const Row& row : c.inputs) {
        if (!choicesPlaced && std::string_view(row.key) == "wire") {
            placeChoices();
            choicesPlaced = true;
        }
        place(section, language == Language::Chinese ? row.zh : row.en, itemOf(row, language, shown), true);
    }
    if (!choicesPlaced)
        placeChoices();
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
        for (const Row& row : c->results) {
            if (!current || row.group != group) {
                group = row.group;
                out.sections.push_back({label(group, language), std::move(inputs.lines)});
                inputs.lines.clear();
                current = &out.sections.back();
            }
            place(*current, language == Language::Chinese ? row.zh : row.en, itemOf(row, language, shown));
        }
    }
    return out;
}

std::string designation(const Calculation& c, const Shown& shown)
{
    const std::string command = c.command;
    if (command == "trapezoidal" || command == "metric") {
        const std::string size = input(c, "diameter", shown);
        const std::string pitch = input(c, "pitch", shown);
        if (size.empty() || pitch.empty())
            return {};
        return (command == "metric" ? "M" : "Tr") + size + "×" + pitch + '-' +
               choiceOf(c, "external", shown) + '/' + choiceOf(c, "internal", shown);
    }
    if (command == "unified" || command == "acme" || command == "inch55") {
        const std::string size = inchSize(c, shown);
        const std::string tpi = input(c, "tpi", shown);
        if (size.empty() || tpi.empty())
            return {};
        const std::string thread = size + '-' + tpi + ' ';
        const double perInch = fields::readNumber(tpi);
        if (command == "unified")
            return thread + series(kUnifiedSeries, inches(c, shown), perInch, "UN") + '-' +
                   boltClass(choiceOf(c, "class", shown));
        if (command == "acme")
            return thread + "ACME-" + choiceOf(c, "class", shown);
        return thread + series(kWhitworthSeries, inches(c, shown), perInch, "55°");
    }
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
        out += '\n';
        for (const Line& line : section.lines)
            for (const Item& item : line.items) {
                appendCell(out, item.label);
                out += '\t';
                appendCell(out, item.value);
                out += '\t';
                appendCell(out, item.unit);
                out += '\n';
            }
    }
    return out;
}

std::string html(const Sheet& sheet)
{
    std::string out = "<html><head><meta charset=\"utf-8\"></head><body>\n"
                      "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr><th colspan=\"3\">";
    appendEscaped(out, sheet.tab);
    if (!sheet.designation.empty()) {
        out += ' ';
        appendEscaped(out, sheet.designation);
    }
    out += "</th></tr>\n";
    for (const Section& section : sheet.sections) {
        out += "<tr><th colspan=\"3\" align=\"left\">";
        appendEscaped(out, section.title);
        out += "</th></tr>\n";
        for (const Line& line : section.lines)
            for (const Item& item : line.items) {
                out += "<tr><td>";
                appendEscaped(out, item.label);
                out += "</td><td align=\"right\">";
                appendEscaped(out, item.value);
                out += "</td><td>";
                appendEscaped(out, item.unit);
                out += "</td></tr>\n";
            }
    }
    out += "</table>\n</body></html>\n";
    return out;
}

}  // namespace tarnwick::report
