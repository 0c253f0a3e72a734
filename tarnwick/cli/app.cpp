#include "tarnwick/cli/app.h"

#include <cctype>
#include <deque>
#include <functional>
#include <iomanip>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/cli/batch.h"
#include "common/cli/messages.h"
#include "common/cli/number.h"
#include "common/cli/output.h"
#include "common/english.h"
#include "common/tr.h"
#include "tarnwick/catalog/designation.h"
#include "tarnwick/cli/calculate.h"
#include "tarnwick/cli/checks.h"
#include "tarnwick/cli/glossary_lookup.h"
#include "tarnwick/cli/inspection.h"
#include "tarnwick/cli/limits_command.h"
#include "tarnwick/cli/wires_command.h"
#include "tarnwick/cli/writers.h"
#include "tarnwick/fields/too_large.h"
#include "tarnwick/tools/glossary.h"
#include "tarnwick/tools/glossary_search.h"
#include "version.h"

namespace tarnwick::cli {

// The messages' English, generated from the window's .ts file.
const common::English& english();

namespace {

using common::cli::formatOf;
using common::cli::kColumnText;
using common::cli::kLineText;
using common::cli::kNamedText;
using common::cli::Record;
using common::cli::UsageError;
using catalog::Calculation;

// One worked example per command, shown under its help.
const char* example(const Calculation& c)
{
    const std::string_view command = c.command;
    if (command == "trapezoidal")
        return "tarnwick-cli trapezoidal --diameter 40 --pitch 7 --external 7e --internal 7H --wire 3.58";
    if (command == "metric")
        return "tarnwick-cli metric --diameter 12 --pitch 1.75 --external 6g --internal 6H";
    if (command == "unified")
        return "tarnwick-cli unified --size 1/4 --tpi 20 --class 2A --wire 0.724";
    if (command == "acme")
        return "tarnwick-cli acme --size 1 --tpi 5 --class 2G --wire 2.595";
    if (command == "worm")
        return "tarnwick-cli worm --diameter 22.4 --module 2 --starts 1";
    if (command == "inch-mm")
        return "tarnwick-cli inch-mm --inches 1.1";
    if (command == "limits-mm")
        return "tarnwick-cli limits-mm --first 0.5 --second 0.502";
    return "tarnwick-cli inch55 --size 1/2 --tpi 12 --wire 1.157";
}

std::string describe(const catalog::Row& row)
{
    std::string text = std::string(row.zh) + " / " + row.en;
    if (const std::string unit = catalog::unit(row.unit, catalog::Language::English); !unit.empty())
        text += " (" + unit + ")";
    return text;
}

std::string columnsOf(const Calculation& c)
{
    std::string names;
    for (const catalog::Row& row : c.inputs) {
        if (std::string_view(row.key) == "whole")
            names += "size, ";
        names += row.key;
        names += ", ";
    }
    for (const catalog::Choice& choice : c.choices)
        names += std::string(choice.key) + ", ";
    if (c.designating)
        names += "thread, ";
    for (std::size_t r = 0; r < kReadingCount; ++r)
        if (const std::string reading = readingColumn(c, Reading(r)); !reading.empty())
            names += reading + ", ";
    return names.substr(0, names.size() - 2);
}

// A designation of the kind the command computes, for its help.
const char* threadExample(const Calculation& c)
{
    const std::string_view command = c.command;
    if (command == "metric")
        return "M12x1.75-6H/6g or M12-6g";
    if (command == "trapezoidal")
        return "Tr40x7-7H/7e";
    if (command == "unified")
        return "\"1/4-20 UNC-2A\"";
    if (command == "acme")
        return "\"1-5 ACME-2G\"";
    return "\"1/2-12 BSW\"";
}

// The options of one calculation's command, as CLI11 fills them.
struct Command {
    explicit Command(const Calculation& c) : calculation(&c) {}
    const Calculation* calculation;
    CLI::App* app = nullptr;
    std::vector<std::string> inputs;
    std::vector<CLI::Option*> inputOptions;
    std::vector<std::string> choices;
    std::vector<CLI::Option*> choiceOptions;
    std::string size;
    CLI::Option* sizeOption = nullptr;
    std::string format = "table";
    std::string batch;
    CLI::Option* batchOption = nullptr;
    std::string lang;
    std::string output;
    ReadingOptions readings;
    std::string thread;
    CLI::Option* threadOption = nullptr;
};

void addCommonOptions(CLI::App& app, std::string& format, std::string& lang, std::string& output)
{
    app.add_option("--format", format, "table (default), csv, tsv or json");
    app.add_option("--lang", lang, "language of labels and messages: zh or en; by default the locale's (Chinese when it is Chinese, C or unset, else English)");
    app.add_option("--output", output,
                   "write to this file (- for standard output); it appears only once complete");
}

void addCommand(CLI::App& app, Command& command)
{
    const Calculation& c = *command.calculation;
    command.app = app.add_subcommand(c.command, std::string(c.zh) + " / " + c.en);
    CLI::App& sub = *command.app;
    command.inputs.resize(c.inputs.size());
    for (std::size_t i = 0; i < c.inputs.size(); ++i) {
        const catalog::Row& row = c.inputs[i];
        if (std::string_view(row.key) == "whole")
            command.sizeOption = sub.add_option("--size", command.size,
                                                std::string("size as written: ") + kSizeForms +
                                                    " (fills whole, numerator, denominator)");
        std::string text = describe(row);
        if (std::string_view(row.key) == "wire")
            text += "; any positive wire diameter. Without it the M value is left out";
        if (std::string_view(row.key) == "starts" && c.designating)
            text += std::string("; a multi-start screw's lead is starts x pitch, which the lead-angle figures and the "
                                "inspection take (") +
                    (std::string_view(c.command) == "metric" ? "M16xPh3P1.5" : "Tr40x14(P7)") + ": 2)";
        if (!catalog::inWindow(row))  // the window computes at the start value
            text += std::string("; default ") + row.start;
        command.inputOptions.push_back(sub.add_option(std::string("--") + row.key, command.inputs[i], text));
    }
    if (command.sizeOption)
        for (std::size_t i = 0; i < 3; ++i)
            command.sizeOption->excludes(command.inputOptions[i]);
    command.choices.resize(c.choices.size());
    for (std::size_t i = 0; i < c.choices.size(); ++i) {
        const catalog::Choice& choice = c.choices[i];
        command.choiceOptions.push_back(sub.add_option(
            std::string("--") + choice.key, command.choices[i],
            std::string(choice.zh) + " / " + choice.en + ": " + acceptedChoices(choice) + " (default " +
                choice.options[0].caption + ")"));
    }
    if (c.designating)
        command.threadOption = sub.add_option(
            "--thread", command.thread,
            std::string("the thread as a drawing names it, e.g. ") + threadExample(c) +
                "; fills the size, pitch and classes it names (other options given override them)");
    addCommonOptions(sub, command.format, command.lang, command.output);
    addReadingOptions(sub, c, command.readings);
    command.batchOption = sub.add_option(
        "--batch", command.batch,
        "CSV or TSV file (- for standard input) with a header row of the columns: " + columnsOf(c));
    sub.footer(std::string("Example:\n  ") + example(c) + "\n  tarnwick-cli " + c.command +
               " --batch rows.csv --format csv");
}

catalog::Language languageOf(const std::string& text)
{
    return common::cli::languageOf(text);
}

// A message built from marked texts (Chinese) in `language`.
std::string spoken(catalog::Language language, const std::string& text)
{
    return text.empty() ? text : english().in(language, text);
}

// The calculation's answer with its refusal and note in `language`: the window's English from
// the .ts file.
void calculateIn(catalog::Language language, const Request& request, Answer& answer)
{
    calculate(request, answer);
    if (language != catalog::Language::Chinese) {  // the messages are Chinese as made
        answer.error = spoken(language, answer.error);
        answer.note = spoken(language, answer.note);
    }
    if (!answer.blanks.empty()) {
        std::string notes;
        for (const catalog::Note* note : answer.blanks)
            notes.append(notes.empty() ? "" : " ").append(note->text(language));
        answer.note = answer.note.empty() ? notes : notes + ' ' + answer.note;
    }
}

// Sets one input of the request from a command-line value or a batch cell, as read; returns
// what is wrong with the text, or "" when it is taken.
std::string setInput(Request& request, std::size_t index, const std::string& text)
{
    const catalog::Row& row = request.calculation->inputs[index];
    request.texts[index] = text;
    if (text.find_first_not_of(" \t") == std::string::npos)
        return mayBeEmpty(row) ? std::string() : std::string(COMMON_TR_NOOP("tarnwick::cli", "为空；请给一个数"));
    if (auto wrong = wrongNumber(row, text); !wrong.empty())
        return wrong;
    if (std::string_view(row.key) == "wire") {
        if (!isWire(text))
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是量针直径；可用：以毫米计的正数，例如 3.58"), {text});
        request.wire = true;
    }
    return {};
}

std::string setChoice(Request& request, std::size_t index, const std::string& text)
{
    const catalog::Choice& choice = request.calculation->choices[index];
    const auto option = parseChoice(choice, text);
    if (!option) {
        request.choiceTexts[index] = text;
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是公差等级；可选：%2"), {text, acceptedChoices(choice)});
    }
    request.choices[index] = *option;
    request.choiceTexts[index].clear();
    return {};
}

std::string setSize(Request& request, const std::string& text)
{
    const Calculation& c = *request.calculation;
    const auto size = parseSize(text);
    const bool numbers = size && (size->whole.empty() || isNumber(size->whole)) &&
                         (size->numerator.empty() || isDigits(size->numerator)) &&
                         (size->denominator.empty() || isDigits(size->denominator));
    request.texts[inputIndex(c, "whole")] = numbers ? size->whole : text;
    request.texts[inputIndex(c, "numerator")] = numbers ? size->numerator : "";
    request.texts[inputIndex(c, "denominator")] = numbers ? size->denominator : "";
    if (!numbers)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是尺寸；可写成：%2"), {text, kSizeForms});
    return {};
}

// The calculation's answer, or the refusal of geometry no thread has where the calculator
// itself computes it; `name` says how a message calls an input.
void answerFor(catalog::Language language, const Request& request,
               const std::function<std::string(std::string_view)>& name, Answer& answer)
{
    calculateIn(language, request, answer);
    if (answer.error.empty())
        if (std::string wrong = impossible(request, name); !wrong.empty()) {
            answer.clear();
            answer.error = spoken(language, wrong);
        }
}

// Reads a designation into the request's inputs and classes.
std::string setThread(Request& request, const std::string& text)
{
    const auto designation = standards::readDesignation(text);
    if (!designation)
        return designation.failure().message;
    if (auto wrong = catalog::designate(*request.calculation, *designation, request.texts, request.choices);
        !wrong.empty())
        return wrong;
    request.designation = *designation;
    return {};
}

// The request the options describe; in a batch, what every row starts from.
Request requestOf(const Command& command)
{
    Request request(*command.calculation);
    if (command.threadOption && command.threadOption->count() > 0)
        if (auto wrong = setThread(request, command.thread); !wrong.empty())
            throw UsageError{common::fill(kNamedText, {"--thread", wrong})};
    if (command.sizeOption && command.sizeOption->count() > 0)
        if (auto wrong = setSize(request, command.size); !wrong.empty())
            throw UsageError{common::fill(kNamedText, {"--size", wrong})};
    for (std::size_t i = 0; i < command.inputs.size(); ++i)
        if (command.inputOptions[i]->count() > 0)
            if (auto wrong = setInput(request, i, command.inputs[i]); !wrong.empty())
                throw UsageError{common::fill(kNamedText, {command.inputOptions[i]->get_name(), wrong})};
    for (std::size_t i = 0; i < command.choices.size(); ++i)
        if (command.choiceOptions[i]->count() > 0)
            if (auto wrong = setChoice(request, i, command.choices[i]); !wrong.empty())
                throw UsageError{common::fill(kNamedText, {command.choiceOptions[i]->get_name(), wrong})};
    setReadings(request, command.readings);
    return request;
}

int calculateOne(const Command& command, std::ostream& out, std::ostream& err)
{
    const Format format = formatOf(command.format);
    const catalog::Language language = languageOf(command.lang);
    const Request request = requestOf(command);
    Answer answer;
    answerFor(language, request, [](std::string_view key) { return "--" + std::string(key); }, answer);
    const auto writer =
        makeInspectingWriter(format, {request.calculation, request.wire, false, language}, command.readings.given(), out);
    if (!answer.error.empty()) {
        err << answer.error << '\n';
        // The table is for a person, who reads the message; the other formats carry it.
        if (format != Format::Table)
            writer->write(0, request, answer);
        return kExitRefused;
    }
    if (!answer.note.empty())
        err << answer.note << '\n';
    writer->write(0, request, answer);
    return writer->anyOut() ? kExitRefused : kExitOk;
}

// What one column of a batch sets.
struct Column {
    // Carried: a column the command does not know, written back unchanged. Ignored: the
    // program's own output columns (line, results, error, the note after it), so an output can
    // be read back.
    enum Kind { Input, Choice, Size, Reading, Thread, Carried, Ignored } kind;
    std::size_t index;
    std::string name;
};

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The columns of a batch's header, names matched without regard to case; empty header cells
// at the end are ignored.
std::vector<Column> columnsOf(const Calculation& c, const Record& header)
{
    std::vector<Column> columns;
    auto has = [&](std::string_view name) {
        return std::any_of(columns.begin(), columns.end(), [&](const Column& col) {
            return col.kind != Column::Carried && col.kind != Column::Ignored && col.name == name;
        });
    };
    std::size_t named = header.fields.size();
    while (named > 0 && common::cli::trimmed(header.fields[named - 1]).empty())
        --named;
    for (std::size_t j = 0; j < header.fields.size(); ++j) {
        const std::string& field = header.fields[j];
        const std::string name = lowered(common::cli::trimmed(field));
        if (has(name))
            throw UsageError{common::fill(common::cli::kColumnTwiceText, {std::to_string(header.line), name})};
        // The results' keys in any case too: D1_min comes back as the table limit it is.
        const auto isKey = [&](const catalog::Row& row) { return name == lowered(row.key); };
        const auto extras = catalog::extraResults(c);
        const bool result = std::any_of(c.results.begin(), c.results.end(), isKey) ||
                            std::any_of(extras.begin(), extras.end(), isKey);
        // The note is the program's own right after its error; elsewhere it is the user's.
        const bool ownNote = name == "note" && j > 0 && lowered(common::cli::trimmed(header.fields[j - 1])) == "error";
        if (j >= named || name == "line" || name == "error" || ownNote || result)
            columns.push_back({Column::Ignored, 0, field});
        else if (name == "thread" && c.designating)
            columns.push_back({Column::Thread, 0, name});
        else if (name == "size" && inputIndex(c, "whole") >= 0)
            columns.push_back({Column::Size, 0, name});
        else if (const int i = inputIndex(c, name); i >= 0)
            columns.push_back({Column::Input, static_cast<std::size_t>(i), name});
        else if (const int k = choiceIndex(c, name); k >= 0)
            columns.push_back({Column::Choice, static_cast<std::size_t>(k), name});
        else if (const int r = readingIndex(c, name); r >= 0)
            columns.push_back({Column::Reading, static_cast<std::size_t>(r), name});
        else
            columns.push_back({Column::Carried, 0, field});
    }
    if (has("size") && (has("whole") || has("numerator") || has("denominator")))
        throw UsageError{common::fill(kLineText, {std::to_string(header.line),
                                                  COMMON_TR_NOOP("tarnwick::cli", "size 列与 whole、numerator、denominator 列不能同时出现")})};
    return columns;
}

// The carried columns' names or cells: those before the first column the command reads, then
// the others, as the writers place them.
std::vector<std::string> carried(const std::vector<Column>& columns, const std::vector<std::string>& cells,
                                 std::size_t& before)
{
    std::vector<std::string> front, back;
    bool read = false;
    for (std::size_t j = 0; j < columns.size(); ++j) {
        read = read || (columns[j].kind != Column::Carried && columns[j].kind != Column::Ignored);
        if (columns[j].kind == Column::Carried)
            (read ? back : front).push_back(j < cells.size() ? cells[j] : std::string());
    }
    before = front.size();
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

// The row's request: the options' request with every cell put in, as read; "" or the reason
// the row is refused (the first wrong cell). An empty cell takes the option's value; with no
// option it is refused, except for the inputs that may stay empty and the classes, which then
// keep the start class.
std::string fill(Request& request, const std::vector<Column>& columns, const Record& record,
                 const std::vector<bool>& given, bool sizeGiven)
{
    if (!record.error.empty())
        return record.error;
    if (record.fields.size() > columns.size())
        return common::fill(common::cli::kFieldCountText,
                            {std::to_string(record.fields.size()), std::to_string(columns.size())});
    std::string first;
    for (std::size_t j = 0; j < record.fields.size(); ++j) {
        const std::string& cell = record.fields[j];
        const Column& column = columns[j];
        std::string wrong;
        if (column.kind == Column::Carried || column.kind == Column::Ignored)
            continue;
        if (cell.find_first_not_of(" \t") == std::string::npos) {
            // An empty class takes the option or the start class; an empty reading or thread is none.
            const bool filled = column.kind == Column::Choice || column.kind == Column::Reading || column.kind == Column::Thread ||
                                (column.kind == Column::Size ? sizeGiven
                                                             : given[column.index] ||
                                                                   mayBeEmpty(request.calculation->inputs[column.index]));
            if (!filled)
                wrong = common::cli::kEmptyCellText;
        } else {
            switch (column.kind) {
            case Column::Input: wrong = setInput(request, column.index, cell); break;
            case Column::Choice: wrong = setChoice(request, column.index, cell); break;
            case Column::Size: wrong = setSize(request, cell); break;
            case Column::Reading: wrong = setReading(request, column.index, cell); break;
            case Column::Thread: wrong = setThread(request, cell); break;
            case Column::Carried:
            case Column::Ignored: break;
            }
        }
        if (!wrong.empty() && first.empty())
            first = common::fill(kNamedText, {common::fill(kColumnText, {column.name}), wrong});
    }
    return first;
}

int calculateBatch(const Command& command, std::istream& in, std::ostream& out, std::ostream& err)
{
    const Format format = formatOf(command.format);
    const catalog::Language language = languageOf(command.lang);
    const Request base = requestOf(command);
    common::cli::Batch batch(command.batch, in);
    const Calculation& c = *command.calculation;
    const std::vector<Column> columns = columnsOf(c, batch.header());
    const bool wireColumn = std::any_of(columns.begin(), columns.end(), [&](const Column& col) {
        return col.kind == Column::Input && std::string_view(c.inputs[col.index].key) == "wire";
    });
    std::size_t before = 0;
    const std::vector<std::string> carriedNames = carried(columns, batch.header().fields, before);
    const bool readingColumn = std::any_of(columns.begin(), columns.end(),
                                           [](const Column& col) { return col.kind == Column::Reading; });
    const auto writer = makeInspectingWriter(format, {&c, base.wire || wireColumn, true, language, carriedNames, before},
                                             command.readings.given() || readingColumn, out);
    std::vector<bool> given;
    for (const CLI::Option* option : command.inputOptions)
        given.push_back(option->count() > 0);
    const bool sizeGiven = command.sizeOption && command.sizeOption->count() > 0;
    const auto name = [](std::string_view key) { return common::fill(kColumnText, {key}); };
    long read = 0, refused = 0;
    // The row's request and answer, their storage kept from row to row.
    Request request = base;
    Answer answer;
    for (Record record; batch.next(record);) {
        ++read;
        request = base;
        answer.clear();
        answer.error = spoken(language, fill(request, columns, record, given, sizeGiven));
        if (answer.error.empty())
            answerFor(language, request, name, answer);
        const std::string line = std::to_string(record.line);
        if (!answer.error.empty()) {
            err << english().say(language, kLineText, {line, answer.error}) << '\n';
            ++refused;
        } else if (!answer.note.empty()) {
            err << english().say(language, kLineText, {line, answer.note}) << '\n';
        }
        writer->write(record.line, request, answer, carried(columns, record.fields, before));
        if (out.bad())
            break;  // the output is lost: the write error is told at the end
    }
    common::cli::summarize(err, read, refused, language);
    return refused > 0 || writer->anyOut() ? kExitRefused : kExitOk;
}

int lookUp(const std::string& query, bool ignoreCase, const std::string& formatText, const std::string& lang,
           std::ostream& out, std::ostream& err)
{
    const Format format = formatOf(formatText);
    const catalog::Language language = languageOf(lang);
    if (query.empty())
        throw UsageError{COMMON_TR_NOOP("tarnwick::cli", "glossary：QUERY 为空；请给出要查的词，例如 bolt")};
    const std::vector<Entry> entries = lookUpEntries(query, ignoreCase);
    if (entries.empty()) {
        const std::string_view filling[] = {query};
        err << (language == catalog::Language::English
                    ? common::fill(english()("tarnwick", tools::kNotFoundText), filling)
                    : tools::toUtf8(tools::notFoundMessage(tools::toUtf16(query))))
            << '\n';
        return kExitRefused;
    }
    if (format == Format::Csv || format == Format::Tsv) {
        const char delimiter = format == Format::Csv ? ',' : '\t';
        out << "zh" << delimiter << "en\n";
        for (const Entry& entry : entries) {
            writeCell(out, entry.zh, delimiter);
            out << delimiter;
            writeCell(out, entry.en, delimiter);
            out << '\n';
        }
    } else if (format == Format::Json) {
        for (const Entry& entry : entries) {
            const nlohmann::ordered_json object = {{"zh", entry.zh}, {"en", entry.en}};
            out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        }
    } else {
        int width = 0;
        for (const Entry& entry : entries)
            width = std::max(width, common::cli::displayWidth(entry.zh));
        for (const Entry& entry : entries)
            out << entry.zh << std::string(static_cast<std::size_t>(width - common::cli::displayWidth(entry.zh) + 2), ' ')
                << entry.en << '\n';
    }
    return kExitOk;
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{"螺纹计算 / Screw thread calculator: one calculation, a batch from CSV, a glossary look-up",
                 "tarnwick-cli"};
    common::cli::prepare(app);
    app.set_version_flag("--version", std::string("tarnwick-cli ") + PROJECT_VERSION_TEXT);
    app.require_subcommand(1);
    app.footer("Example:\n  tarnwick-cli metric --diameter 12 --pitch 1.75 --external 6g --internal 6H\n"
               "Exit status: 0 computed, 1 refused (some rows of a batch, or the one calculation), 2 usage error,\n"
               "3 write error (the output could not be written in full).\n"
               "Run tarnwick-cli COMMAND --help for the options of a command.");
    std::deque<Command> commands;
    for (const Calculation* c : catalog::calculations()) {
        commands.emplace_back(*c);
        addCommand(app, commands.back());
    }
    std::string query, glossaryFormat = "table", glossaryOutput, glossaryLang;
    bool ignoreCase = false;
    CLI::App* glossary =
        app.add_subcommand("glossary", "紧固件常用英语 / Fastener glossary: the entries that hold a text");
    glossary->add_option("QUERY", query, "the text to find in the Chinese terms and English names")->required();
    glossary->add_flag("-i,--ignore-case", ignoreCase, "match Latin letters without regard to case");
    glossary->add_option("--lang", glossaryLang,
                         "language of messages: zh or en; by default the locale's (Chinese when it is Chinese, "
                         "C or unset, else English)");
    glossary->add_option("--format", glossaryFormat, "table (default), csv, tsv or json");
    glossary->add_option("--output", glossaryOutput,
                         "write to this file (- for standard output); it appears only once complete");
    glossary->footer("Each hit is printed as its entry: the Chinese term and the English name.\n"
                     "Example:\n  tarnwick-cli glossary bolts\n  tarnwick-cli glossary -i HEX --format csv\n"
                     "  tarnwick-cli glossary 螺母 --format json\nExit status 1 when the text is not found.");
    LimitsCommand limits;
    addLimitsCommand(app, limits);
    SeriesCommand series;
    addSeriesCommand(app, series);
    WiresCommand wires;
    addWiresCommand(app, wires);

    const common::Language language = common::cli::languageOfArguments(argc, argv);
    // CLI11 would only say that a command is missing.
    if (argc > 1 && argv[1][0] != '-' && !catalog::find(argv[1]) && std::string_view(argv[1]) != "glossary" &&
        std::string_view(argv[1]) != "limits" && std::string_view(argv[1]) != "series" &&
        std::string_view(argv[1]) != "wires") {
        std::string names;
        for (const Calculation* c : catalog::calculations())
            names += std::string(c->command) + ' ';
        names += "glossary limits series wires";
        err << "tarnwick-cli: "
            << english().say(language, COMMON_TR_NOOP("tarnwick::cli", "未知命令“%1”；命令有：%2"), {argv[1], names})
            << '\n';
        return kExitUsage;
    }
    // Nor would it name an option given before any command.
    if (argc > 1 && argv[1][0] == '-') {
        const std::string_view first = argv[1];
        if (first != "--help" && first != "-h" && first != "--version") {
            err << "tarnwick-cli: "
                << english().say(language, common::cli::kUnknownOptionText, {first.substr(0, first.find('='))})
                << '\n'
                << english().say(language, common::cli::kRunHelpText,
                                 {"tarnwick-cli", english().in(language, common::cli::kCommandsAndOptionsText)})
                << '\n';
            return kExitUsage;
        }
    }
    if (const auto status = common::cli::parseOptions(app, argc, argv, out, err, common::cli::kCommandsAndOptionsText))
        return *status;

    try {
        if (glossary->parsed())
            return common::cli::withOutput(glossaryOutput, out, err, "tarnwick-cli", language, [&](std::ostream& to) {
                return lookUp(query, ignoreCase, glossaryFormat, glossaryLang, to, err);
            });
        if (limits.app->parsed())
            return runLimits(limits, in, out, err);
        if (series.app->parsed())
            return runSeries(series, out, err);
        if (wires.app->parsed())
            return common::cli::withOutput(wires.output, out, err, "tarnwick-cli", language,
                                           [&](std::ostream& to) { return runWires(wires, to); });
        for (const Command& command : commands) {
            if (!command.app->parsed())
                continue;
            return common::cli::withOutput(command.output, out, err, "tarnwick-cli", language, [&](std::ostream& to) {
                if (command.batchOption->count() > 0)
                    return calculateBatch(command, in, to, err);
                return calculateOne(command, to, err);
            });
        }
    } catch (const UsageError& e) {
        err << "tarnwick-cli: " << english().in(language, e.message) << '\n';
        return kExitUsage;
    }
    return kExitUsage;
}

}  // namespace tarnwick::cli
