/*
 * Implements the `wires` subcommand: addWiresCommand registers its options, and runWires prints
 * the wire set of every calculation that has one, or of the single command named. withWires picks
 * the calculations, and catalog::wireSet supplies each one's rows, in which a figure of 0 means
 * the row has none. Table output goes through writeTable, which prints either a single-column list
 * or an aligned table, depending on which columns hold any figure. CSV and TSV always write all
 * five columns under one header. JSON writes one object per row, holding only the non-zero
 * figures.
 */
#include "tarnwick/cli/wires_command.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/cli/format.h"
#include "common/english.h"
#include "common/tr.h"
#include "tarnwick/catalog/wires.h"
#include "tarnwick/standards/text.h"

namespace tarnwick::cli {
namespace {

using catalog::Calculation;
using catalog::WireSetRow;
using common::cli::Format;

// The columns of a wire set: their key, the catalogue row that labels them, the figure, and
// whether it is a wire size, written to 0.001 mm as the lists show them.
struct Column {
    // Key used in the CSV header and as the JSON member name, and also the table label when no
    // catalogue row matches.
    const char* key;
    // Matched against the key of each of the calculation's inputs, then each of its results, to
    // find the localized label.
    const char* row;  // an input's or a result's key
    // Pointer to the WireSetRow member this column reads, applied as `row.*figure`.
    double WireSetRow::*figure;
    // True to print the figure fixed to three decimals, false to print it in its shortest form.
    bool wire;
};
// The array order sets the CSV header order, the JSON member order and the left-to-right column
// order of the table.
constexpr Column kColumns[] = {
    // key, labelled by, figure, a wire size
    {"pitch", "pitch", &WireSetRow::pitch, false},
    {"module", "module", &WireSetRow::module, false},
    {"preferred", "preferred_wire", &WireSetRow::preferred, true},
    {"second", "second_wire", &WireSetRow::second, true},
    {"wire", "wire", &WireSetRow::wire, true},
};

// The calculations with a wire set, in tab order.
std::vector<const Calculation*> withWires()
{
    // A calculation is kept only when its wire set is non-empty, so writeTable is never handed an
    // empty set from runWires.
    std::vector<const Calculation*> out;
    for (const Calculation* c : catalog::calculations())
        if (!catalog::wireSet(*c).empty())
            out.push_back(c);
    return out;
}

// Joins the commands with ", " for the option help and the usage error, e.g. "trapezoidal, metric,
// unified, acme, worm, inch55".
std::string commandNames()
{
    std::string names;
    for (const Calculation* c : withWires())
        names.append(names.empty() ? "" : ", ").append(c->command);
    return names;
}

// A pitch or module as short as it reads back, a wire to 0.001 mm; nothing for none.
std::string text(const WireSetRow& row, const Column& column)
{
    const double figure = row.*column.figure;
    // A zero figure prints as an empty cell, e.g. metric pitch 0.5 has no second wire, giving
    // "metric,0.5,,0.291,,".
    if (figure == 0)
        return {};
    if (!column.wire)
        return standards::detail::shortDecimal(figure);
    char buffer[32];
    // Fixed notation with precision 3 keeps trailing zeros, so 2.02 prints as "2.020".
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, figure, std::chars_format::fixed, 3).ptr;
    return std::string(buffer, end);
}

std::string label(const Calculation& c, const Column& column, common::Language language)
{
    // Inputs are searched before results, and the first key match wins; the column's own key is
    // the fallback.
    for (const auto rows : {c.inputs, c.results})
        for (const catalog::Row& row : rows)
            if (std::strcmp(row.key, column.row) == 0)
                return catalog::label(row, language);
    return column.key;
}

// A tab's columns that hold a figure in some row.
std::vector<const Column*> columnsOf(const std::vector<WireSetRow>& rows)
{
    std::vector<const Column*> out;
    // A column is kept only if at least one row has a non-zero figure in it, e.g. metric keeps
    // pitch, preferred and second and drops module and wire.
    for (const Column& column : kColumns)
        if (std::any_of(rows.begin(), rows.end(), [&](const WireSetRow& r) { return r.*column.figure != 0; }))
            out.push_back(&column);
    return out;
}

void writeTable(std::ostream& out, const Calculation& c, const std::vector<WireSetRow>& rows,
                common::Language language)
{
    const bool zh = language == common::Language::Chinese;
    out << (zh ? c.zh : c.en) << " (" << c.command << "), mm\n";
    const std::vector<const Column*> columns = columnsOf(rows);
    // A set with one surviving column, such as acme's wire list, prints as a wrapped list instead
    // of a table.
    if (columns.size() == 1) {  // a list: its items, eight to a line
        const Column& column = *columns.front();
        // Byte size is used as the width here, since every item is an ASCII number.
        std::size_t width = 0;
        for (const WireSetRow& row : rows)
            width = std::max(width, text(row, column).size());
        out << "  " << label(c, column, language) << '\n';
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::string item = text(rows[i], column);
            // Each item is right-aligned to the widest item plus two spaces; a line ends after
            // every eighth item and after the last, so 10 items break after items 8 and 10.
            out << std::string(width - item.size() + 2, ' ') << item << (i % 8 == 7 || i + 1 == rows.size() ? "\n" : "");
        }
        return;
    }
    std::vector<int> widths;
    for (const Column* column : columns) {
        // Each column is as wide as its label or its widest cell, measured with displayWidth
        // rather than byte size.
        int width = common::cli::displayWidth(label(c, *column, language));
        for (const WireSetRow& row : rows)
            width = std::max(width, common::cli::displayWidth(text(row, *column)));
        widths.push_back(width);
    }
    // Right-aligns each cell in its column with two spaces in front, then trims trailing blanks so
    // that empty cells at the end leave nothing.
    const auto line = [&](auto cell) {
        std::string text;
        for (std::size_t k = 0; k < columns.size(); ++k) {
            const std::string value = cell(*columns[k]);
            text.append(std::size_t(widths[k] - common::cli::displayWidth(value) + 2), ' ').append(value);
        }
        // When the line is all blanks, find_last_not_of gives npos, npos + 1 wraps to 0, and the
        // whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    line([&](const Column& column) { return label(c, column, language); });
    for (const WireSetRow& row : rows)
        line([&](const Column& column) { return text(row, column); });
}

}  // namespace

// CLI11 writes the parsed values straight into the fields of `command`, so `command` must outlive
// parsing.
void addWiresCommand(CLI::App& app, WiresCommand& command)
{
    command.app = app.add_subcommand("wires", "三针尺寸 / The wire sizes each thread tab offers");
    command.app->add_option("COMMAND", command.command,
                            "one thread command's wires: " + commandNames() + " (default: all of them)");
    command.app->add_option("--format", command.format, "table (default), csv, tsv or json");
    command.app->add_option("--lang", command.lang,
                            "language of labels: zh or en; by default the locale's (Chinese when it is Chinese, "
                            "C or unset, else English)");
    command.app->add_option("--output", command.output,
                            "write to this file (- for standard output); it appears only once complete");
    command.app->footer(
        "metric: the preferred and the second-choice wire by pitch; worm: the wire by module; trapezoidal,\n"
        "unified, acme and inch55: the list the wire is chosen from. Columns and keys: command, pitch, module,\n"
        "preferred, second, wire (mm), empty or left out where a row has none.\n"
        "Example:\n  tarnwick-cli wires metric\n  tarnwick-cli wires --format csv");
}

int runWires(const WiresCommand& command, std::ostream& out)
{
    // Format and language are resolved before any output is written.
    const Format format = common::cli::formatOf(command.format);
    const common::Language language = common::cli::languageOf(command.lang);
    std::vector<const Calculation*> calculations = withWires();
    // A named command must exactly match one of withWires' commands; otherwise a UsageError lists
    // the accepted ones (the test expects exit status 2).
    if (!command.command.empty()) {
        const auto it = std::find_if(calculations.begin(), calculations.end(),
                                     [&](const Calculation* c) { return command.command == c->command; });
        if (it == calculations.end())
            throw common::cli::UsageError{common::fill(
                COMMON_TR_NOOP("tarnwick::cli", "wires：“%1”不是螺纹命令；可用：%2"), {command.command, commandNames()})};
        calculations = {*it};
    }
    // The delimiter is only used by CSV and TSV.
    const char delimiter = format == Format::Tsv ? '\t' : ',';
    if (format == Format::Csv || format == Format::Tsv) {
        // The header always names all five keys, so every row has six fields even when some
        // columns are empty throughout.
        out << "command";
        for (const Column& column : kColumns)
            out << delimiter << column.key;
        out << '\n';
    }
    bool first = true;
    for (const Calculation* c : calculations) {
        const std::vector<WireSetRow> rows = catalog::wireSet(*c);
        if (format == Format::Table) {
            // std::exchange returns the old value, so a blank line separates the tables but none
            // comes before the first.
            if (!std::exchange(first, false))
                out << '\n';
            writeTable(out, *c, rows, language);
            continue;
        }
        for (const WireSetRow& row : rows) {
            if (format == Format::Json) {
                // ordered_json keeps insertion order: command first, then the figures in kColumns
                // order. The figures are stored as doubles, so module 2 dumps as 2.0.
                nlohmann::ordered_json object = {{"command", c->command}};
                for (const Column& column : kColumns)
                    if (row.*column.figure != 0)
                        object[column.key] = row.*column.figure;
                out << object.dump() << '\n';
                continue;
            }
            out << c->command;
            for (const Column& column : kColumns)
                out << delimiter << text(row, column);
            out << '\n';
        }
    }
    // Errors leave by exception, so every return here is success.
    return common::cli::kExitOk;
}

}  // namespace tarnwick::cli
