#pragma once
// One calculation as the window would be asked for it, from the texts a user would type into
// its fields and the classes chosen, and its results as the window's fields would show them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tarnwick/catalog/catalog.h"
#include "tarnwick/standards/designation.h"

namespace tarnwick::cli {

struct Request {
    explicit Request(const catalog::Calculation& calculation);

    const catalog::Calculation* calculation;
    std::vector<std::string> texts;  // one per input row, as typed; "" for an empty field
    std::vector<int> choices;        // one per class choice: the option's index; 0 is the start class
    bool wire = false;               // a wire was given, so the results over it are wanted
    std::vector<std::string> choiceTexts;  // one per class choice: a text that is no class, kept as read
    std::vector<std::string> readings = std::vector<std::string>(6);  // inspection.h's Reading, as typed
    std::optional<standards::Designation> designation;  // the thread the inputs were read from
};

struct Shown {
    explicit Shown(const catalog::Row* row) : row(row) {}
    // The text made in place, from a string's text or by taking the string over.
    template <class Text>
    Shown(const catalog::Row* row, Text&& text, std::optional<double> figure)
        : row(row), text(std::forward<Text>(text)), figure(figure)
    {
    }
    const catalog::Row* row;
    std::string text;  // as the field shows it, leading blank included
    // The figure written (7 significant digits for a Single, 15 for a double, before the display
    // pattern), a lead-angle row's or a table limit's; none for a text (the designation) or a
    // field left empty.
    std::optional<double> figure;
};

struct Answer {
    std::string error;           // the window's refusal; empty when the calculation went through
    std::vector<Shown> results;  // the rows the request wants, in the table's order
    std::string note;            // why a result beside the tab's is left empty (GB/T 197 has no such class)
    // Why results of the tab are left empty (an M value over no wire, a tip width the table has
    // no entry for), each note once.
    std::vector<const catalog::Note*> blanks;
    void clear();  // empty, its storage kept
};

// The answer to a request. A batch asks row after row into the same answer, which keeps its
// storage from the last row.
void calculate(const Request& request, Answer& answer);
inline Answer calculate(const Request& request)
{
    Answer answer;
    calculate(request, answer);
    return answer;
}

// Index of the input row or class choice with that key, or -1.
int inputIndex(const catalog::Calculation& calculation, std::string_view key);
int choiceIndex(const catalog::Calculation& calculation, std::string_view key);

// A wire is chosen on this tab, and this result is measured over it (the M value and its
// deviations). Without a wire such a result means nothing and is left out.
bool takesWire(const catalog::Calculation& calculation);
bool measuredOverWire(const catalog::Calculation& calculation, const catalog::Row& row);

// A size as a user writes it, split into the three fields of the inch tabs:
// "1" -> 1 / - / -, "1/4" -> - / 1 / 4, "1-1/4" and "1 1/4" -> 1 / 1 / 4.
struct Size {
    std::string whole, numerator, denominator;
};
std::optional<Size> parseSize(std::string_view text);
inline constexpr const char* kSizeForms = "1, 1/4, 1-1/4 or \"1 1/4\"";

// A class by the window's caption ("2A(B)") or its short form ("2A"): the option's index.
std::optional<int> parseChoice(const catalog::Choice& choice, std::string_view text);
std::string acceptedChoices(const catalog::Choice& choice);  // "1A, 2A, 3A, 1A(B), 2A(B), 3A(B)"

// A wire as typed: read by the field rule, accepted when above 0.
bool isWire(std::string_view text);

}  // namespace tarnwick::cli
