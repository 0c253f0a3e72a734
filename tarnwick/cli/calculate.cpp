/*
 * Turns a command-line request for one catalog calculation into result rows, and parses the size,
 * choice and wire texts typed for it. A Request starts with each input's start text and every
 * choice at its first option. calculate runs the catalog, matches each result row to its output,
 * lead-angle figure or blank note, then appends the extra rows such as the designation. Row
 * positions are cached per calculation address in a function-local static map. The key and caption
 * lookups return -1 or nullopt when nothing matches.
 */
#include "tarnwick/cli/calculate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>

#include "tarnwick/catalog/designation.h"
#include "tarnwick/fields/number.h"

namespace tarnwick::cli {
namespace {

using catalog::Calculation;

// Where each result row's field stands among the outputs. The outputs come in one fixed order
// per calculation, so this is worked out once.
const std::vector<std::size_t>& positions(const Calculation& c, const std::vector<catalog::Output>& outputs)
{
    // Keyed by the calculation's address: the first call fills the entry, and later calls return
    // it as it is, whatever outputs they pass.
    static std::map<const Calculation*, std::vector<std::size_t>> cache;
    const auto [it, added] = cache.try_emplace(&c);
    if (added)
        for (const catalog::Row& row : c.results) {
            const auto at = std::find_if(outputs.begin(), outputs.end(), [&](const catalog::Output& o) {
                return std::strcmp(o.field, row.field) == 0;
            });
            // A field missing from the outputs gets outputs.size(); with 3 outputs that is 3,
            // which calculate treats as "leave this row out".
            it->second.push_back(static_cast<std::size_t>(at - outputs.begin()));
        }
    return it->second;
}

// Returns the figures of the first lead angle whose field has the same text, or nullopt when none
// matches.
std::optional<threads::lead::Figures> leadAngleOf(const std::vector<catalog::LeadAngle>& leadAngles,
                                                  const char* field)
{
    for (const catalog::LeadAngle& lead : leadAngles)
        if (std::strcmp(lead.field, field) == 0)
            return lead.figures;
    return std::nullopt;
}

// Strips only space characters; tabs and other blanks stay.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

}  // namespace

// Every choice starts at option 0 with an empty text, and texts[i] is the start text of inputs[i],
// so both keep the catalog's input order.
Request::Request(const Calculation& calculation)
    : calculation(&calculation), choices(calculation.choices.size(), 0), choiceTexts(calculation.choices.size())
{
    texts.reserve(calculation.inputs.size());
    for (const catalog::Row& input : calculation.inputs)
        texts.emplace_back(input.start);
}

void Answer::clear()
{
    error.clear();
    results.clear();
    note.clear();
    blanks.clear();
}

void calculate(const Request& request, Answer& answer)
{
    // Cleared first so a reused Answer keeps nothing from an earlier run; on refusal only the
    // error is filled.
    answer.clear();
    catalog::Run computed = catalog::run(*request.calculation, request.texts, request.choices);
    if (!computed.ok()) {
        answer.error = std::move(computed.refusal);
        return;
    }
    const Calculation& c = *request.calculation;
    const std::vector<std::size_t>& at = positions(c, computed.outputs);
    // Wire measurements are dropped only when the calculation has a wire input and the request
    // gives no wire.
    const bool leaveOutWire = !request.wire && takesWire(c);
    // An upper bound: skipped rows leave room unused.
    answer.results.reserve(c.results.size() + catalog::extraResults(c).size());
    for (std::size_t i = 0; i < c.results.size(); ++i) {
        const catalog::Row& row = c.results[i];
        if (leaveOutWire && measuredOverWire(c, row))
            continue;
        // Rows not shown as a field take their figure from the lead angles; without a matching
        // lead angle the row is left out.
        if (row.figure != catalog::Figure::Field) {
            if (const auto figures = leadAngleOf(computed.leadAngles, row.field))
                answer.results.emplace_back(&row, catalog::leadText(row, *figures), catalog::leadValue(row, *figures));
            continue;
        }
        if (at[i] >= computed.outputs.size())
            continue;
        // A blank row still appears, empty; a note shared by several rows is kept once in blanks,
        // in first-seen order.
        const catalog::Note* note = computed.blanks.empty() ? nullptr : computed.blank(row.field);
        if (note) {  // no figure: shown empty
            answer.results.emplace_back(&row);
            if (std::find(answer.blanks.begin(), answer.blanks.end(), note) == answer.blanks.end())
                answer.blanks.push_back(note);
            continue;
        }
        const catalog::Output& output = computed.outputs[at[i]];
        answer.results.emplace_back(&row, catalog::shown(row, output, computed.fourDecimals),
                                    fields::writtenValue(output.digits));
    }
    // Beside the tab's results: the designation, and on the metric tab the table limits.
    const std::span<const catalog::Row> extraRows = catalog::extraResults(c);
    if (!extraRows.empty()) {
        // A designation given keeps what the inputs cannot hold (hand, lead): its row is its own.
        catalog::Extras given;
        if (request.designation)
            given = catalog::extras(c, request.texts, request.choices, &*request.designation);
        // With a designation the extras are worked out from it; otherwise the kept extras are
        // used.
        const catalog::Extras& extras =
            request.designation ? given : catalog::keptExtras(c, request.texts, request.choices);
        // texts[i] and values[i] line up with extraRows[i]; a row whose text is absent is not
        // shown.
        for (std::size_t i = 0; i < extraRows.size(); ++i)
            if (extras.texts[i]) {
                // The designation is a text; a limit is a figure.
                const bool figure = extraRows[i].unit != catalog::Unit::None;
                answer.results.emplace_back(&extraRows[i], *extras.texts[i],
                                            figure ? std::optional(extras.values[i]) : std::nullopt);
            }
        // The note is copied whenever there are extra rows, even if none of them was shown.
        answer.note = extras.note;
    }
}

int inputIndex(const Calculation& calculation, std::string_view key)
{
    for (std::size_t i = 0; i < calculation.inputs.size(); ++i)
        if (key == calculation.inputs[i].key)
            return static_cast<int>(i);
    return -1;
}

int choiceIndex(const Calculation& calculation, std::string_view key)
{
    for (std::size_t i = 0; i < calculation.choices.size(); ++i)
        if (key == calculation.choices[i].key)
            return static_cast<int>(i);
    return -1;
}

bool takesWire(const Calculation& calculation)
{
    // A calculation takes a wire when one of its inputs has the key "wire".
    return inputIndex(calculation, "wire") >= 0;
}

bool measuredOverWire(const Calculation& calculation, const catalog::Row& row)
{
    // The best wire is worked out from the pitch alone; everything else in the wire frame is
    // a measurement over the chosen wire.
    return takesWire(calculation) && row.group == catalog::Group::Wire && std::strcmp(row.key, "best_wire") != 0;
}

// For "1 1/2" the last blank splits off whole "1", numerator "1", denominator "2". Text without a
// slash and without spaces, such as "10", becomes the first field alone. Two slashes or stray
// inner spaces give nullopt.
std::optional<Size> parseSize(std::string_view text)
{
    text = trimmed(text);
    if (text.empty())
        return std::nullopt;
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) {
        if (text.find(' ') != std::string_view::npos)
            return std::nullopt;
        return Size{std::string(text), {}, {}};
    }
    if (text.find('/', slash + 1) != std::string_view::npos)
        return std::nullopt;
    const std::string_view before = text.substr(0, slash);
    const std::string_view denominator = trimmed(text.substr(slash + 1));
    // The fraction follows the last blank or dash; one in front is the fraction's own sign.
    const std::size_t separator = before.find_last_of(" -");
    Size size;
    std::string_view numerator = before;
    // A separator at index 0, as in "-3/4", is the sign, so the numerator stays "-3".
    if (separator != std::string_view::npos && separator > 0) {
        const std::string_view whole = trimmed(before.substr(0, separator));
        // "1 2 3/4" fails here: the whole part "1 2" holds a space.
        if (whole.empty() || whole.find(' ') != std::string_view::npos)
            return std::nullopt;
        size.whole = whole;
        numerator = before.substr(separator + 1);
    }
    numerator = trimmed(numerator);
    if (numerator.empty() || denominator.empty() || numerator.find(' ') != std::string_view::npos ||
        denominator.find(' ') != std::string_view::npos)
        return std::nullopt;
    size.numerator = numerator;
    size.denominator = denominator;
    return size;
}

std::optional<int> parseChoice(const catalog::Choice& choice, std::string_view text)
{
    text = trimmed(text);
    for (std::size_t i = 0; i < choice.options.size(); ++i) {
        const std::string_view caption = choice.options[i].caption;
        // Matches the full caption or the part before its first '(', spaces included; a caption
        // without '(' is compared whole. The first matching option wins.
        if (text == caption || text == caption.substr(0, caption.find('(')))
            return static_cast<int>(i);
    }
    return std::nullopt;
}

std::string acceptedChoices(const catalog::Choice& choice)
{
    std::string shortForms, captions;
    bool differ = false;
    for (const catalog::Option& option : choice.options) {
        const std::string_view caption = option.caption;
        const std::string_view shortForm = caption.substr(0, caption.find('('));
        // Full captions are listed only when at least one differs from its short form: captions
        // "A(x)" and "B" give "A, B, A(x), B".
        differ = differ || shortForm != caption;
        (shortForms.empty() ? shortForms : shortForms.append(", ")).append(shortForm);
        (captions.empty() ? captions : captions.append(", ")).append(caption);
    }
    return differ ? shortForms + ", " + captions : shortForms;
}

bool isWire(std::string_view text)
{
    // Only a number above zero counts as a wire; zero and negatives are rejected.
    return fields::readNumber(text) > 0;
}

}  // namespace tarnwick::cli
