#include "corvell/cli/app.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "corvell/cli/calculate.h"
#include "corvell/cli/records.h"
#include "version.h"

namespace corvell::cli {
namespace {

enum class Format { Table, Csv, Tsv, Json };

struct UsageError {
    std::string message;
};

void writeCell(std::ostream& out, std::string_view text, char delimiter)
{
    if (text.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        out << text;
        return;
    }
    out << '"';
    for (const char c : text) {
        if (c == '"')
            out << '"';
        out << c;
    }
    out << '"';
}

// Writes one calculation per call; `line` is the batch line, 0 outside a batch.
class Writer {
public:
    Writer(Format format, bool batch, bool english, std::ostream& out)
        : m_format(format), m_batch(batch), m_english(english), m_out(out)
    {
        if (format != Format::Csv && format != Format::Tsv)
            return;
        m_delimiter = format == Format::Csv ? ',' : '\t';
        if (batch)
            m_out << "line" << m_delimiter;
        for (const InputRow& row : kInputs)
            m_out << row.key << m_delimiter;
        for (const ResultRow& row : kResults)
            m_out << row.key << m_delimiter;
        m_out << "error\n";
    }

    void write(long line, const Texts& texts, const Answer& answer)
    {
        switch (m_format) {
        case Format::Csv:
        case Format::Tsv: return writeRow(line, texts, answer);
        case Format::Json: return writeJson(line, texts, answer);
        case Format::Table: return writeTable(line, texts, answer);
        }
    }

private:
    void writeRow(long line, const Texts& texts, const Answer& answer)
    {
        if (m_batch)
            m_out << line << m_delimiter;
        for (const std::string& text : texts.inputs) {
            writeCell(m_out, text, m_delimiter);
            m_out << m_delimiter;
        }
        for (const std::string& text : answer.texts) {
            writeCell(m_out, text, m_delimiter);
            m_out << m_delimiter;
        }
        writeCell(m_out, answer.error, m_delimiter);
        m_out << '\n';
    }

    void writeJson(long line, const Texts& texts, const Answer& answer)
    {
        nlohmann::ordered_json object;
        if (m_batch)
            object["line"] = line;
        auto& inputs = object["inputs"] = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            inputs[kInputs[i].key] = texts.inputs[i];
        if (!answer.error.empty()) {
            object["error"] = answer.error;
        } else {
            auto& results = object["results"] = nlohmann::ordered_json::object();
            for (std::size_t i = 0; i < kResults.size(); ++i)
                results[kResults[i].key] = {{"text", answer.texts[i]}, {"value", answer.values[i]}};
        }
        m_out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }

    void writeTable(long line, const Texts& texts, const Answer& answer)
    {
        if (m_rows++ > 0)
            m_out << '\n';
        if (m_batch)
            m_out << (m_english ? "line " : "第 ") << line << (m_english ? "" : " 行") << '\n';
        std::vector<std::pair<std::string, std::string>> lines;
        for (std::size_t i = 0; i < kInputs.size(); ++i)
            lines.emplace_back(m_english ? kInputs[i].en : kInputs[i].label, texts.inputs[i]);
        if (answer.error.empty())
            for (std::size_t i = 0; i < kResults.size(); ++i)
                lines.emplace_back(m_english ? kResults[i].en : kResults[i].label, answer.texts[i]);
        std::size_t width = 0;
        for (const auto& [label, value] : lines)
            width = std::max(width, columns(label));
        for (const auto& [label, value] : lines)
            m_out << label << std::string(width - columns(label) + 2, ' ') << value << '\n';
        if (!answer.error.empty())
            m_out << answer.error << '\n';
    }

    // Two columns for a Chinese character (three bytes in UTF-8), one for the rest.
    static std::size_t columns(std::string_view text)
    {
        std::size_t n = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto c = static_cast<unsigned char>(text[i]);
            if ((c & 0xC0) == 0x80)
                continue;
            n += c >= 0xE0 ? 2 : 1;
        }
        return n;
    }

    Format m_format;
    bool m_batch;
    bool m_english;
    std::ostream& m_out;
    char m_delimiter = ',';
    long m_rows = 0;
};

Format formatOf(const std::string& text)
{
    if (text == "table")
        return Format::Table;
    if (text == "csv")
        return Format::Csv;
    if (text == "tsv")
        return Format::Tsv;
    if (text == "json")
        return Format::Json;
    throw UsageError{"--format: \"" + text + "\" is not a format; accepted: table, csv, tsv, json"};
}

bool englishOf(const std::string& text)
{
    if (text == "zh" || text == "en")
        return text == "en";
    throw UsageError{"--lang: \"" + text + "\" is not a language; accepted: zh, en"};
}

std::string columnNames()
{
    std::string names;
    for (const InputRow& row : kInputs)
        names += std::string(names.empty() ? "" : ", ") + row.key;
    return names;
}

int calculateBatch(const std::string& path, const Texts& base, Format format, bool english, std::istream& in,
                   std::ostream& out, std::ostream& err)
{
    std::ifstream file;
    std::istream* source = &in;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file || std::filesystem::is_directory(path))
            throw UsageError{"--batch: cannot read \"" + path + "\""};
        source = &file;
    }
    RecordReader reader(*source);
    Record record;
    if (!reader.next(record))
        throw UsageError{"--batch: \"" + path + "\" has no header row"};
    if (!record.error.empty())
        throw UsageError{"line " + std::to_string(record.line) + ": the header row: " + record.error};
    std::vector<std::size_t> columns;
    std::vector<std::string> names;
    for (const std::string& field : record.fields) {
        const std::string name = field.substr(0, field.find_last_not_of(' ') + 1);
        const int index = inputIndex(name);
        if (index < 0)
            throw UsageError{"line " + std::to_string(record.line) + ": unknown column \"" + name +
                             "\"; the columns are: " + columnNames()};
        if (std::find(names.begin(), names.end(), name) != names.end())
            throw UsageError{"line " + std::to_string(record.line) + ": column \"" + name + "\" appears twice"};
        columns.push_back(static_cast<std::size_t>(index));
        names.push_back(name);
    }
    Writer writer(format, true, english, out);
    int status = kExitOk;
    while (reader.next(record)) {
        Texts texts = base;
        Answer answer;
        if (!record.error.empty())
            answer.error = record.error;
        else if (record.fields.size() > columns.size())
            answer.error = std::to_string(record.fields.size()) + " fields, but the header has " +
                           std::to_string(columns.size());
        else
            for (std::size_t j = 0; j < record.fields.size(); ++j)
                if (!record.fields[j].empty())  // an empty cell keeps the option's or the start value
                    texts.inputs[columns[j]] = record.fields[j];
        if (answer.error.empty())
            answer = calculate(texts);
        if (!answer.error.empty()) {
            err << "line " << record.line << ": " << answer.error << '\n';
            status = kExitRefused;
        }
        writer.write(record.line, texts, answer);
    }
    return status;
}

}  // namespace

int run(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{"端板螺栓计算 / End-plate bolt calculator: the tension Nt in one bolt of the outer row and the "
                 "plate thickness t",
                 "corvell-cli"};
    app.set_version_flag("--version", PROJECT_VERSION_TEXT);
    Texts texts;
    std::vector<CLI::Option*> options;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        options.push_back(app.add_option(std::string("--") + kInputs[i].key, texts.inputs[i],
                                         std::string(kInputs[i].label) + " / " + kInputs[i].en + ", default " +
                                             kInputs[i].start));
    std::string format = "table", lang = "zh", batch;
    app.add_option("--format", format, "table (default), csv, tsv or json");
    app.add_option("--lang", lang, "labels of the table: zh (default) or en");
    auto* batchOption = app.add_option("--batch", batch,
                                       "CSV or TSV file (- for standard input) with a header row of the columns: " +
                                           columnNames());
    app.footer("Example:\n  corvell-cli --M 500 --L 400 --e1 80 --e2 80 --ef 70 --ew 60 --b 300\n"
               "  corvell-cli --batch plates.csv --format csv\n"
               "Exit status: 0 computed, 1 refused (some rows of a batch, or the one calculation), 2 usage error.");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e, out, err);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e, out, err);
    } catch (const CLI::ParseError& e) {
        err << "corvell-cli: " << e.what() << "\nRun corvell-cli --help for the options.\n";
        return kExitUsage;
    }
    try {
        const Format chosen = formatOf(format);
        const bool english = englishOf(lang);
        if (batchOption->count() > 0)
            return calculateBatch(batch, texts, chosen, english, in, out, err);
        const Answer answer = calculate(texts);
        if (!answer.error.empty()) {
            err << answer.error << '\n';
            if (chosen != Format::Table)
                Writer(chosen, false, english, out).write(0, texts, answer);
            return kExitRefused;
        }
        Writer(chosen, false, english, out).write(0, texts, answer);
        return kExitOk;
    } catch (const UsageError& e) {
        err << "corvell-cli: " << e.message << '\n';
        return kExitUsage;
    }
}

}  // namespace corvell::cli
