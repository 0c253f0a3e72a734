/*
 * Turns each answered request into one output record: DelimitedWriter for CSV or TSV, JsonWriter
 * for one JSON object per line, and TableWriter for aligned label, value and unit lines.
 * makeWriter chooses among them. Each writer is built once from a Layout, then write is called
 * once per request. The constructors do per-run work up front: the delimited header, the JSON key
 * texts, and the widest label. The Layout's wire flag decides whether the "wire" input appears,
 * and in CSV whether results measured over the wire get columns. carriedBefore splits the carried
 * columns into those written before the inputs and those written after the note.
 */
#include "tarnwick/cli/writers.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "common/cli/json.h"

#include "tarnwick/catalog/designation.h"

namespace tarnwick::cli {
namespace {

using common::cli::appendJsonNumber;
using common::cli::appendJsonString;

using catalog::Calculation;
using catalog::Language;
using catalog::Row;

// Table and CSV output may drop the blank a positive unpatterned number starts with.
std::string_view withoutLeadingBlank(std::string_view text)
{
    // Only one leading blank is removed.
    if (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// The class as read: its caption, or the text that was no class.
std::string_view classOf(const Request& request, std::size_t i)
{
    // A non-empty choice text is written as is; otherwise request.choices[i] must be a valid
    // option index for choice i.
    if (!request.choiceTexts[i].empty())
        return request.choiceTexts[i];
    return request.calculation->choices[i].options[request.choices[i]].caption;
}

bool writesInput(const Layout& layout, const Row& row)
{
    // The input keyed "wire" is written only when the layout has the wire.
    return layout.wire || std::string_view(row.key) != "wire";
}

// Every result the layout can hold, for the header; a refused row leaves them empty.
std::vector<const Row*> resultColumns(const Layout& layout)
{
    std::vector<const Row*> rows;
    // Without the wire, results measured over it get no column. The extra results always follow
    // the table's results, and answer.results must come in this same order for write to line them
    // up.
    for (const Row& row : layout.calculation->results)
        if (layout.wire || !measuredOverWire(*layout.calculation, row))
            rows.push_back(&row);
    for (const Row& row : catalog::extraResults(*layout.calculation))
        rows.push_back(&row);
    return rows;
}

class DelimitedWriter : public Writer {
public:
    DelimitedWriter(const Layout& layout, std::ostream& out, char delimiter)
        : m_layout(layout), m_out(out), m_delimiter(delimiter), m_results(resultColumns(layout))
    {
        // Puts a delimiter before every column but the first. The order is: line (batch only),
        // carried before, inputs, choices, results, error, note, carried after.
        bool first = true;
        auto column = [&](std::string_view name) {
            if (!first)
                m_out << m_delimiter;
            first = false;
            writeCell(m_out, name, m_delimiter);
        };
        const Calculation& c = *layout.calculation;
        if (layout.batch)
            column("line");
        for (std::size_t i = 0; i < layout.carriedBefore; ++i)
            column(layout.carried[i]);
        for (const Row& row : c.inputs)
            if (writesInput(layout, row))
                column(row.key);
        for (const catalog::Choice& choice : c.choices)
            column(choice.key);
        for (const Row* row : m_results)
            column(row->key);
        column("error");
        column("note");
        for (std::size_t i = layout.carriedBefore; i < layout.carried.size(); ++i)
            column(layout.carried[i]);
        m_out << '\n';
    }

    // The row is put together first and written at once: a batch writes millions of cells.
    void write(long line, const Request& request, const Answer& answer,
               const std::vector<std::string>& carried) override
    {
        const Calculation& c = *m_layout.calculation;
        // m_row is reused across calls, so its capacity carries over and most rows need no new
        // allocation.
        std::string& row = m_row;
        row.clear();
        if (m_layout.batch)
            row.append(std::to_string(line)).push_back(m_delimiter);
        // A line's carried cells are bounded by both carriedBefore and the number of values
        // carried on that line.
        for (std::size_t i = 0; i < m_layout.carriedBefore && i < carried.size(); ++i) {
            appendCell(row, carried[i], m_delimiter);
            row.push_back(m_delimiter);
        }
        for (std::size_t i = 0; i < c.inputs.size(); ++i) {
            if (!writesInput(m_layout, c.inputs[i]))
                continue;
            appendCell(row, request.texts[i], m_delimiter);
            row.push_back(m_delimiter);
        }
        for (std::size_t i = 0; i < c.choices.size(); ++i) {
            appendCell(row, classOf(request, i), m_delimiter);
            row.push_back(m_delimiter);
        }
        // The answer holds the results in the header's order: the same table, the same wire.
        std::size_t next = 0;
        // Walks the header's results and the answer's results together. A header result missing
        // from the answer still gets its delimiter, e.g. header A,B,C with answer A,C gives
        // "a,,c,".
        for (const Row* result : m_results) {
            if (next < answer.results.size() && answer.results[next].row == result) {
                // A figure's text is digits with a point, a sign, an exponent or a blank (" NaN"
                // and " Inf" at worst): nothing to quote.
                const Shown& shown = answer.results[next++];
                // A figure's text is appended raw, while any other text goes through appendCell.
                if (shown.figure)
                    row.append(withoutLeadingBlank(shown.text));
                else
                    appendCell(row, withoutLeadingBlank(shown.text), m_delimiter);
            }
            row.push_back(m_delimiter);
        }
        appendCell(row, answer.error, m_delimiter);
        row.push_back(m_delimiter);
        appendCell(row, answer.note, m_delimiter);
        // Trailing carried values each get a delimiter first, since the note is the last fixed
        // cell.
        for (std::size_t i = m_layout.carriedBefore; i < carried.size(); ++i) {
            row.push_back(m_delimiter);
            appendCell(row, carried[i], m_delimiter);
        }
        row.push_back('\n');
        m_out.write(row.data(), static_cast<std::streamsize>(row.size()));
    }

private:
    Layout m_layout;
    std::ostream& m_out;
    char m_delimiter;
    std::vector<const Row*> m_results;
    std::string m_row;
};

class JsonWriter : public Writer {
public:
    // The keys as JSON text, once per writer: `,"key":` of each input, class and result (the
    // table's results first, then the extra ones), and a figure's `,"key":{"text":"`.
    JsonWriter(const Layout& layout, std::ostream& out)
        : m_layout(layout), m_out(out), m_extras(catalog::extraResults(*layout.calculation))
    {
        const Calculation& c = *layout.calculation;
        // Builds `,"key":` with the key escaped as a JSON string.
        const auto keyText = [](std::string_view name) {
            std::string text(1, ',');
            appendJsonString(text, name);
            text.push_back(':');
            return text;
        };
        for (const Row& row : c.inputs)
            m_inputKeys.push_back(keyText(row.key));
        for (const catalog::Choice& choice : c.choices)
            m_choiceKeys.push_back(keyText(choice.key));
        for (const Row& row : c.results)
            m_resultKeys.push_back(keyText(row.key));
        for (const Row& row : m_extras)
            m_resultKeys.push_back(keyText(row.key));
        // The figure openings share indices with m_resultKeys: table results first, then extras,
        // matching resultAt.
        for (const std::string& key : m_resultKeys)
            m_figureOpenings.push_back(key + "{\"text\":\"");
    }

    // One object per line, written as text straight away: a batch writes millions of them.
    void write(long line, const Request& request, const Answer& answer,
               const std::vector<std::string>& carried) override
    {
        const Calculation& c = *m_layout.calculation;
        std::string& out = m_line;
        out.clear();
        out.push_back('{');
        const auto key = [&](std::string_view name) { common::cli::appendJsonKey(out, name); };
        // A member's key written before, with its comma but first in an object.
        const auto keyed = [&](const std::string& text) {
            // Drops the stored leading comma when the member is the first in its object, i.e.
            // right after `{`, e.g. the first input is written as `"pitch":`.
            const std::size_t comma = out.back() == '{' ? 1 : 0;
            out.append(text.data() + comma, text.size() - comma);
        };
        common::cli::appendJsonRowStart(out, m_layout.batch, line, m_layout.carried, carried);
        key("command");
        appendJsonString(out, c.command);
        key("inputs");
        out.push_back('{');
        for (std::size_t i = 0; i < c.inputs.size(); ++i)
            if (writesInput(m_layout, c.inputs[i])) {
                keyed(m_inputKeys[i]);
                appendJsonString(out, request.texts[i]);
            }
        for (std::size_t i = 0; i < c.choices.size(); ++i) {
            keyed(m_choiceKeys[i]);
            appendJsonString(out, classOf(request, i));
        }
        out.push_back('}');
        // Only when appendJsonOutcome returns true are the results, the brace after them and any
        // note written.
        if (common::cli::appendJsonOutcome(out, answer.error)) {
            for (const Shown& shown : answer.results) {
                // Results found by address in the table or extras reuse the prepared keys; any
                // other row has its key escaped on the spot.
                const auto at = resultAt(*shown.row);
                if (!shown.figure) {  // a text, the designation, or an empty field
                    if (at)
                        keyed(m_resultKeys[*at]);
                    else
                        key(shown.row->key);
                    appendJsonString(out, shown.text);
                    continue;
                }
                // A figure's text: nothing to escape (see DelimitedWriter).
                if (at) {
                    keyed(m_figureOpenings[*at]);
                } else {
                    key(shown.row->key);
                    out.append("{\"text\":\"");
                }
                out.append(shown.text).append("\",\"value\":");
                appendJsonNumber(out, *shown.figure);
                out.push_back('}');
            }
            out.push_back('}');
            if (!answer.note.empty()) {
                key("note");
                appendJsonString(out, answer.note);
            }
        }
        out.append("}\n");
        m_out.write(out.data(), static_cast<std::streamsize>(out.size()));
    }

private:
    // Where the row stands in the table or after it among the extra results: the index of its keys.
    std::optional<std::size_t> resultAt(const Row& row) const
    {
        const std::span<const Row> results = m_layout.calculation->results;
        const auto within = [&](std::span<const Row> rows) {
            const std::less<const Row*> before;
            // std::less gives a total order on pointers even across unrelated arrays, where a raw
            // `<` would be unspecified; a row counts as inside when its address lies in [data,
            // data + size).
            return !rows.empty() && !before(&row, rows.data()) && before(&row, rows.data() + rows.size());
        };
        if (within(results))
            return static_cast<std::size_t>(&row - results.data());
        if (within(m_extras))
            return results.size() + static_cast<std::size_t>(&row - m_extras.data());
        return std::nullopt;
    }

    Layout m_layout;
    std::ostream& m_out;
    std::span<const Row> m_extras;
    std::vector<std::string> m_inputKeys, m_choiceKeys, m_resultKeys, m_figureOpenings;
    std::string m_line;
};

// Label, value and unit, aligned; the inputs first, then the results frame by frame.
class TableWriter : public Writer {
public:
    // The label width covers every input, choice, result and extra label up front, so labels line
    // up across all rows of a batch.
    TableWriter(const Layout& layout, std::ostream& out) : m_layout(layout), m_out(out)
    {
        const Calculation& c = *layout.calculation;
        for (const Row& row : c.inputs)
            m_labelWidth = std::max(m_labelWidth, displayWidth(label(row)));
        for (const catalog::Choice& choice : c.choices)
            m_labelWidth = std::max(m_labelWidth, displayWidth(label(choice)));
        for (const Row& row : c.results)
            m_labelWidth = std::max(m_labelWidth, displayWidth(label(row)));
        for (const Row& row : catalog::extraResults(c))
            m_labelWidth = std::max(m_labelWidth, displayWidth(label(row)));
    }

    void write(long line, const Request& request, const Answer& answer,
               const std::vector<std::string>& carried) override
    {
        const Calculation& c = *m_layout.calculation;
        const bool zh = m_layout.language == Language::Chinese;
        // A blank line separates rows, with none before the first.
        if (m_rows++ > 0)
            m_out << '\n';
        if (m_layout.batch)
            m_out << (zh ? "第 " : "line ") << line << (zh ? " 行" : "") << '\n';
        for (std::size_t i = 0; i < carried.size() && i < m_layout.carried.size(); ++i)
            m_out << m_layout.carried[i] << ": " << carried[i] << '\n';
        m_out << (zh ? c.zh : c.en) << '\n';

        std::vector<Line> lines;
        // Group headings have no value or unit, which makes the printing loop write them
        // unindented.
        lines.push_back({catalog::label(catalog::Group::Input, m_layout.language), {}, {}});
        for (std::size_t i = 0; i < c.inputs.size(); ++i) {
            const Row& row = c.inputs[i];
            // An input whose text is empty is left out of the table.
            if (writesInput(m_layout, row) && !request.texts[i].empty())
                lines.push_back({label(row), request.texts[i], catalog::unit(row.unit, m_layout.language)});
        }
        for (std::size_t i = 0; i < c.choices.size(); ++i)
            lines.push_back({label(c.choices[i]), std::string(classOf(request, i)), {}});
        std::optional<catalog::Group> group;
        for (const Shown& shown : answer.results) {
            // A heading is added whenever the group changes from the previous result, so a group
            // that comes back later gets a second heading.
            if (shown.row->group != group) {
                group = shown.row->group;
                lines.push_back({catalog::label(*group, m_layout.language), {}, {}});
            }
            lines.push_back({label(*shown.row), std::string(withoutLeadingBlank(shown.text)),
                             catalog::unit(shown.row->unit, m_layout.language)});
        }
        // The value width is measured per call, so values align within one request but not across
        // a batch.
        int valueWidth = 0;
        for (const Line& l : lines)
            valueWidth = std::max(valueWidth, displayWidth(l.value));
        for (const Line& l : lines) {
            if (l.value.empty() && l.unit.empty()) {
                m_out << l.label << '\n';
                continue;
            }
            // The label is padded to the common label width plus two spaces and the value is
            // right-aligned, e.g. with label width 10, "Pitch" (width 5) is followed by 7 spaces.
            m_out << "  " << l.label << std::string(m_labelWidth - displayWidth(l.label) + 2, ' ')
                  << std::string(valueWidth - displayWidth(l.value), ' ') << l.value;
            if (!l.unit.empty())
                m_out << ' ' << l.unit;
            m_out << '\n';
        }
        // An error is printed instead of the note, never both.
        if (!answer.error.empty())
            m_out << answer.error << '\n';
        else if (!answer.note.empty())
            m_out << answer.note << '\n';
    }

private:
    struct Line {
        std::string label, value, unit;
    };

    std::string label(const Row& row) const { return catalog::label(row, m_layout.language); }
    std::string label(const catalog::Choice& choice) const
    {
        return m_layout.language == Language::Chinese ? choice.zh : choice.en;
    }

    Layout m_layout;
    std::ostream& m_out;
    int m_labelWidth = 0;
    long m_rows = 0;
};

}  // namespace

// Table, and any Format value not listed in the switch, falls through to a TableWriter.
std::unique_ptr<Writer> makeWriter(Format format, const Layout& layout, std::ostream& out)
{
    switch (format) {
    case Format::Csv: return std::make_unique<DelimitedWriter>(layout, out, ',');
    case Format::Tsv: return std::make_unique<DelimitedWriter>(layout, out, '\t');
    case Format::Json: return std::make_unique<JsonWriter>(layout, out);
    case Format::Table: break;
    }
    return std::make_unique<TableWriter>(layout, out);
}

}  // namespace tarnwick::cli
