#include "corvell/cli/app.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "common/cli/batch.h"
#include "common/cli/format.h"
#include "common/cli/json.h"
#include "common/cli/messages.h"
#include "common/cli/number.h"
#include "common/cli/output.h"
#include "corvell/cli/calculate.h"
#include "version.h"

namespace corvell::cli {
namespace {

using common::Language;
using common::cli::Format;
using common::cli::kColumnText;
using common::cli::kLineText;
using common::cli::kNamedText;
using common::cli::Record;
using common::cli::UsageError;
using common::cli::writeCell;

// Writes one calculation per call; `line` is the batch line, 0 outside a batch.
class Writer {
public:
    // `carried` names a batch's columns the program does not read, written back unchanged: the
    // first `before` ahead of the inputs, the others after the error.
    Writer(Format format, bool batch, Language language, std::ostream& out, std::vector<std::string> carried = {},
           std::size_t before = 0)
        : m_format(format), m_batch(batch), m_english(language == Language::English), m_out(out),
          m_carried(std::move(carried)), m_before(before)
    {
        if (format != Format::Csv && format != Format::Tsv)
            return;
        m_delimiter = format == Format::Csv ? ',' : '\t';
        if (batch)
            m_out << "line" << m_delimiter;
        for (std::size_t i = 0; i < m_before; ++i) {
            writeCell(m_out, m_carried[i], m_delimiter);
            m_out << m_delimiter;
        }
        for (const calc::InputField& row : kInputs)
            m_out << row.key << m_delimiter;
        for (const ResultRow& row : kResults)
            m_out << row.key << m_delimiter;
        m_out << "error";
        for (std::size_t i = m_before; i < m_carried.size(); ++i) {
            m_out << m_delimiter;
            writeCell(m_out, m_carried[i], m_delimiter);
        }
        m_out << '\n';
    }

    void write(long line, const Texts& texts, const Answer& answer, const std::vector<std::string>& carried = {})
    {
        switch (m_format) {
        case Format::Csv:
        case Format::Tsv: return writeRow(line, texts, answer, carried);
        case Format::Json: return writeJson(line, texts, answer, carried);
        case Format::Table: return writeTable(line, texts, answer, carried);
        }
    }

private:
    void writeRow(long line, const Texts& texts, const Answer& answer, const std::vector<std::string>& carried)
    {
        if (m_batch)
            m_out << line << m_delimiter;
        for (std::size_t i = 0; i < m_before && i < carried.size(); ++i) {
            writeCell(m_out, carried[i], m_delimiter);
            m_out << m_delimiter;
        }
        for (const std::string& text : texts.inputs) {
            writeCell(m_out, text, m_delimiter);
            m_out << m_delimiter;
        }
        for (const std::string& text : answer.texts) {
            writeCell(m_out, text, m_delimiter);
            m_out << m_delimiter;
        }
        writeCell(m_out, answer.error, m_delimiter);
        for (std::size_t i = m_before; i < carried.size(); ++i) {
            m_out << m_delimiter;
            writeCell(m_out, carried[i], m_delimiter);
        }
        m_out << '\n';
    }

    // One object per line, written as text straight away.
    void writeJson(long line, const Texts& texts, const Answer& answer, const std::vector<std::string>& carried)
    {
        using common::cli::appendJsonNumber;
        using common::cli::appendJsonString;
        std::string out = "{";
        const auto key = [&](std::string_view name) { common::cli::appendJsonKey(out, name); };
        common::cli::appendJsonRowStart(out, m_batch, line, m_carried, carried);
        key("inputs");
        out.push_back('{');
        for (std::size_t i = 0; i < kInputs.size(); ++i) {
            key(kInputs[i].key);
            appendJsonString(out, texts.inputs[i]);
        }
        out.push_back('}');
        if (common::cli::appendJsonOutcome(out, answer.error)) {
            for (std::size_t i = 0; i < kResults.size(); ++i) {
                key(kResults[i].key);
                out.append("{\"text\":");
                appendJsonString(out, answer.texts[i]);
                out.append(",\"value\":");
                appendJsonNumber(out, answer.values[i]);
                out.push_back('}');
            }
            out.push_back('}');
        }
        out.append("}\n");
        m_out << out;
    }

    void writeTable(long line, const Texts& texts, const Answer& answer, const std::vector<std::string>& carried)
    {
        if (m_rows++ > 0)
            m_out << '\n';
        if (m_batch)
            m_out << (m_english ? "line " : "第 ") << line << (m_english ? "" : " 行") << '\n';
        for (std::size_t i = 0; i < carried.size() && i < m_carried.size(); ++i)
            m_out << m_carried[i] << ": " << carried[i] << '\n';
        std::vector<std::pair<std::string, std::string>> lines;
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            lines.emplace_back(m_english ? kInputs[i].en : kInputs[i].caption, texts.inputs[i]);
        if (answer.error.empty())
            for (std::size_t i = 0; i < kResults.size(); ++i)
                lines.emplace_back(m_english ? kResults[i].en : kResults[i].label, answer.texts[i]);
        int width = 0;
        for (const auto& [label, value] : lines)
            width = std::max(width, common::cli::displayWidth(label));
        for (const auto& [label, value] : lines)
            m_out << label << std::string(width - common::cli::displayWidth(label) + 2, ' ') << value << '\n';
        if (!answer.error.empty())
            m_out << answer.error << '\n';
    }

    Format m_format;
    bool m_batch;
    bool m_english;
    std::ostream& m_out;
    std::vector<std::string> m_carried;
    std::size_t m_before;
    char m_delimiter = ',';
    long m_rows = 0;
};

std::string columnNames()
{
    std::string names;
    for (const calc::InputField& row : kInputs)
        names += std::string(names.empty() ? "" : ", ") + row.key;
    return names;
}

// The window's answer, then the command line's own refusal of lengths no plate has.
Answer answerFor(const Texts& texts, Language language, const std::function<std::string(std::string_view)>& name)
{
    Answer answer = calculate(texts, language);
    if (answer.error.empty())
        if (std::string wrong = impossible(texts, name); !wrong.empty())
            answer = Answer{english().in(language, wrong), {}, {}};
    return answer;
}

int calculateBatch(const std::string& path, const Texts& base, const std::vector<bool>& given, Format format,
                   Language language, std::istream& in, std::ostream& out, std::ostream& err)
{
    common::cli::Batch batch(path, in);
    const Record& header = batch.header();
    // Each column's input, or kCarried for a column the program does not know (written back
    // unchanged), or kIgnored for its own output columns and empty header cells at the end.
    constexpr int kCarried = -1, kIgnored = -2;
    std::vector<int> columns;
    std::vector<std::string> names;
    std::size_t named = header.fields.size();
    while (named > 0 && common::cli::trimmed(header.fields[named - 1]).empty())
        --named;
    for (std::size_t j = 0; j < header.fields.size(); ++j) {
        const std::string name(common::cli::trimmed(header.fields[j]));
        const auto same = [&](std::string_view key) {
            return std::equal(name.begin(), name.end(), key.begin(), key.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            });
        };
        int index = kCarried;
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            if (same(kInputs[i].key))
                index = static_cast<int>(i);
        const bool own = same("line") || same("error") ||
                         std::any_of(kResults.begin(), kResults.end(), [&](const ResultRow& r) { return same(r.key); });
        if (j >= named || own)
            index = kIgnored;
        if (index >= 0 && std::find(columns.begin(), columns.end(), index) != columns.end())
            throw UsageError{common::fill(common::cli::kColumnTwiceText, {std::to_string(header.line), name})};
        columns.push_back(index);
        names.push_back(index >= 0 ? kInputs[static_cast<std::size_t>(index)].key : header.fields[j]);
    }
    // The carried cells: those before the first column read, then the others.
    std::size_t before = 0;
    const auto carried = [&](const std::vector<std::string>& cells) {
        std::vector<std::string> front, back;
        bool read = false;
        for (std::size_t j = 0; j < columns.size(); ++j) {
            read = read || columns[j] >= 0;
            if (columns[j] == kCarried)
                (read ? back : front).push_back(j < cells.size() ? cells[j] : std::string());
        }
        before = front.size();
        front.insert(front.end(), back.begin(), back.end());
        return front;
    };
    const std::vector<std::string> carriedNames = carried(header.fields);
    Writer writer(format, true, language, out, carriedNames, before);
    long read = 0, refused = 0;
    for (Record record; batch.next(record);) {
        ++read;
        Texts texts = base;
        Answer answer;
        if (!record.error.empty())
            answer.error = english().in(language, record.error);
        else if (record.fields.size() > columns.size())
            answer.error = english().in(language, common::fill(common::cli::kFieldCountText,
                                                               {std::to_string(record.fields.size()),
                                                                std::to_string(columns.size())}));
        else
            for (std::size_t j = 0; j < record.fields.size(); ++j) {
                if (columns[j] < 0)
                    continue;
                const auto input = static_cast<std::size_t>(columns[j]);
                // An empty cell takes the option's value; without one it is refused.
                if (!common::cli::trimmed(record.fields[j]).empty())
                    texts.inputs[input] = record.fields[j];
                else if (!given[input]) {
                    texts.inputs[input] = record.fields[j];  // written back as read
                    if (answer.error.empty())
                        answer.error = english().in(
                            language, common::fill(kNamedText, {common::fill(kColumnText, {names[j]}),
                                                                common::cli::kEmptyCellText}));
                }
            }
        if (answer.error.empty())
            answer = answerFor(texts, language, [](std::string_view key) { return common::fill(kColumnText, {key}); });
        if (!answer.error.empty()) {
            err << english().say(language, kLineText, {std::to_string(record.line), answer.error}) << '\n';
            ++refused;
        }
        writer.write(record.line, texts, answer, carried(record.fields));
        if (out.bad())
            break;  // the output is lost: the write error is told at the end
    }
    common::cli::summarize(err, read, refused, language);
    return refused > 0 ? kExitRefused : kExitOk;
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{"端板螺栓计算 / End-plate bolt calculator: the tension Nt in one bolt of the outer row and the "
                 "plate thickness t",
                 "corvell-cli"};
    common::cli::prepare(app);
    app.set_version_flag("--version", std::string("corvell-cli ") + PROJECT_VERSION_TEXT);
    Texts texts;
    std::vector<CLI::Option*> options;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        options.push_back(app.add_option(std::string("--") + kInputs[i].key, texts.inputs[i],
                                         std::string(kInputs[i].caption) + " / " + kInputs[i].en + ", default " +
                                             kInputs[i].start));
    std::string format = "table", lang, batch, output;
    app.add_option("--format", format, "table (default), csv, tsv or json");
    app.add_option("--output", output, "write to this file (- for standard output); it appears only once complete");
    app.add_option("--lang", lang, "language of labels and messages: zh or en; by default the locale's (Chinese when it is Chinese, C or unset, else English)");
    auto* batchOption = app.add_option("--batch", batch,
                                       "CSV or TSV file (- for standard input) with a header row of the columns: " +
                                           columnNames());
    app.footer("Example:\n  corvell-cli --M 500 --L 400 --e1 80 --e2 80 --ef 70 --ew 60 --b 300\n"
               "  corvell-cli --batch plates.csv --format csv\n"
               "Exit status: 0 computed, 1 refused (some rows of a batch, or the one calculation), 2 usage error,\n"
               "3 write error (the output could not be written in full).");
    if (const auto status = common::cli::parseOptions(app, argc, argv, out, err, common::cli::kOptionsText))
        return *status;
    const Language messages = common::cli::languageOfArguments(argc, argv);
    try {
        const Format chosen = common::cli::formatOf(format);
        const Language language = common::cli::languageOf(lang);
        return common::cli::withOutput(output, out, err, "corvell-cli", language, [&](std::ostream& to) {
            if (batchOption->count() > 0) {
                std::vector<bool> given;
                for (const CLI::Option* option : options)
                    given.push_back(option->count() > 0);
                return calculateBatch(batch, texts, given, chosen, language, in, to, err);
            }
            const Answer answer =
                answerFor(texts, language, [](std::string_view key) { return "--" + std::string(key); });
            if (!answer.error.empty()) {
                err << answer.error << '\n';
                if (chosen != Format::Table)
                    Writer(chosen, false, language, to).write(0, texts, answer);
                return kExitRefused;
            }
            Writer(chosen, false, language, to).write(0, texts, answer);
            return kExitOk;
        });
    } catch (const UsageError& e) {
        err << "corvell-cli: " << english().in(messages, e.message) << '\n';
        return kExitUsage;
    }
}

}  // namespace corvell::cli
