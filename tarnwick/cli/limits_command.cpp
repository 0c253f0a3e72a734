/*
 * Looks up the GB/T 197 limits of size for a metric thread designation that carries a class or
 * fit, and writes them as a table, CSV, TSV or JSON, either for one THREAD or for each row of a
 * batch file whose only column is `thread`. threadLimits parses the designation, refuses anything
 * not metric or without a class, joins the classes into a fit and asks the standards library for
 * its limits. runLimits checks the arguments, builds one LimitsWriter and passes it each result in
 * turn. Refusals go to `err` in the chosen language and make the status kExitRefused, while bad
 * arguments throw UsageError.
 */
#include "tarnwick/cli/limits_command.h"

#include <algorithm>
#include <iomanip>
#include <span>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/cli/batch.h"
#include "common/cli/messages.h"
#include "common/english.h"
#include "common/tr.h"
#include "tarnwick/catalog/designation.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/standards/series.h"

namespace tarnwick::cli {

// The messages' English, generated from the window's .ts file.
const common::English& english();

namespace {

using common::Language;
using common::cli::Format;
using common::cli::UsageError;

// Every key a fit can have, in the order standards::entries() gives them.
constexpr const char* kLimitKeys[] = {"d_max", "d_min", "d2_max", "d2_min", "D2_min",
                                      "D2_max", "D1_min", "D1_max", "D_min"};

// `%1` is filled with the designation as typed, through filled(), and the text is put into the
// chosen language only when it is written out.
constexpr char kNotMetricText[] = COMMON_TR_NOOP("tarnwick", "“%1”不是米制普通螺纹;极限偏差表只有 M 螺纹,例如 M12×1.75-6H/6g。");
constexpr char kNoClassText[] = COMMON_TR_NOOP("tarnwick", "“%1”没有公差带;请写上公差带,例如 M12-6g、M12-6H/6g。");

// common::fill takes a span of arguments, so the single argument is wrapped in a one-element
// array.
std::string filled(std::string_view pattern, std::string_view argument)
{
    const std::string_view arguments[] = {argument};
    return common::fill(pattern, arguments);
}

// A refusal of the standards library or of this command in `language`.
std::string inLanguage(const std::string& message, Language language)
{
    // Library failures and this command's own refusals share one message catalogue, so one lookup
    // serves both.
    return english().in(language, message);
}

// Limits are kept as whole micrometres, and the standards library turns them into millimetre text,
// so CSV, TSV and the table show the same digits.
std::string millimetreText(int micrometres) { return standards::millimetres(micrometres); }

// Writes one record per write() call. For CSV and TSV the constructor already writes the header,
// so construct exactly one writer per output before the first row. Its keys fix the columns of
// every later row.
class LimitsWriter {
public:
    LimitsWriter(Format format, Language language, bool batch, std::span<const char* const> keys, std::ostream& out)
        : m_format(format), m_language(language), m_batch(batch), m_keys(keys.begin(), keys.end()), m_out(out)
    {
        // JSON and the table have no header, since each record names its own fields.
        if (m_format != Format::Csv && m_format != Format::Tsv)
            return;
        const char delimiter = m_format == Format::Csv ? ',' : '\t';
        if (m_batch)
            m_out << "line" << delimiter;
        m_out << "thread" << delimiter << "designation";
        for (const std::string& key : m_keys)
            m_out << delimiter << key;
        // The error column is always last and is empty on rows that succeed.
        m_out << delimiter << "error\n";
    }

    void write(long line, const std::string& thread, const common::Outcome<ThreadLimits>& limits)
    {
        // Translated once here, so every format shows the same error text.
        const std::string error = limits ? std::string() : inLanguage(limits.failure().message, m_language);
        switch (m_format) {
        case Format::Csv:
        case Format::Tsv: writeDelimited(line, thread, limits, error); break;
        case Format::Json: writeJson(line, thread, limits, error); break;
        case Format::Table: writeTable(line, thread, limits, error); break;
        }
    }

private:
    void writeDelimited(long line, const std::string& thread, const common::Outcome<ThreadLimits>& limits,
                        const std::string& error)
    {
        const char delimiter = m_format == Format::Csv ? ',' : '\t';
        std::string row;
        if (m_batch)
            row += std::to_string(line) + delimiter;
        common::cli::appendCell(row, thread, delimiter);
        row += delimiter;
        // On a failed lookup the designation and all limit cells stay empty, but their delimiters
        // are still written so the columns stay aligned.
        if (limits)
            common::cli::appendCell(row, limits->designation, delimiter);
        for (const std::string& key : m_keys) {
            row += delimiter;
            if (!limits)
                continue;
            // A key the fit lacks leaves its cell empty. In batch, where all nine keys are
            // columns, a 6g row has empty D2_min to D_min cells.
            for (const standards::LimitEntry& entry : limits->limits)
                if (entry.key == key)
                    row += millimetreText(entry.micrometres);
        }
        row += delimiter;
        common::cli::appendCell(row, error, delimiter);
        row += '\n';
        m_out << row;
    }

    void writeJson(long line, const std::string& thread, const common::Outcome<ThreadLimits>& limits,
                   const std::string& error)
    {
        // ordered_json keeps insertion order, so objects read line (batch only), command, thread,
        // and then either error or designation and limits.
        nlohmann::ordered_json object;
        if (m_batch)
            object["line"] = line;
        object["command"] = "limits";
        object["thread"] = thread;
        if (!limits) {
            object["error"] = error;
        } else {
            object["designation"] = limits->designation;
            auto& values = object["limits"] = nlohmann::ordered_json::object();
            for (const standards::LimitEntry& entry : limits->limits)
                values[std::string(entry.key)] = entry.micrometres / 1000.0;
        }
        // The replace handler puts a substitute character in place of invalid UTF-8 in the typed
        // thread, so dump does not throw.
        m_out << object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    }

    void writeTable(long line, const std::string& thread, const common::Outcome<ThreadLimits>& limits,
                    const std::string& error)
    {
        const bool zh = m_language == Language::Chinese;
        // A blank line goes between records but never before the first one. m_rows counts records
        // only for this purpose.
        if (m_rows++ > 0)
            m_out << '\n';
        if (m_batch)
            m_out << (zh ? "第 " : "line ") << line << (zh ? " 行" : "") << '\n';
        if (!limits) {
            m_out << thread << '\n' << error << '\n';
            return;
        }
        m_out << limits->designation << (zh ? "  GB/T 197 极限尺寸" : "  GB/T 197 limits of size") << '\n';
        // Widths are display widths, so Chinese labels, which take two columns per character,
        // still line up. Each value starts two spaces past the widest label and is right-aligned
        // in 8 characters.
        int width = 0;
        for (const standards::LimitEntry& entry : limits->limits)
            width = std::max(width, common::cli::displayWidth(limitLabel(entry.key, m_language)));
        for (const standards::LimitEntry& entry : limits->limits) {
            const std::string label = limitLabel(entry.key, m_language);
            m_out << "  " << label << std::string(width - common::cli::displayWidth(label) + 2, ' ')
                  << std::setw(8) << millimetreText(entry.micrometres) << " mm\n";
        }
    }

    Format m_format;
    Language m_language;
    bool m_batch;
    std::vector<std::string> m_keys;
    std::ostream& m_out;
    long m_rows = 0;
};

}  // namespace

// For example, M12x1.75-6H/6g gives the fit "6H/6g", M12-6g gives "6g" and M16-6H gives "6H". The
// designation returned is the standards library's own writing of it, not the text as typed.
common::Outcome<ThreadLimits> threadLimits(std::string_view thread)
{
    const auto designation = standards::readDesignation(thread);
    if (!designation)
        return designation.failure();
    const standards::Designation& d = *designation;
    if (d.kind != standards::ThreadKind::metric)
        return common::Failure{filled(kNotMetricText, thread)};
    if (d.internalClass.empty() && d.externalClass.empty())
        return common::Failure{filled(kNoClassText, thread)};
    std::string fit = d.internalClass;
    // The slash is added only when both an internal and an external class are present.
    if (!d.internalClass.empty() && !d.externalClass.empty())
        fit += '/';
    fit += d.externalClass;
    const auto limits = standards::limits(d.diameterMm, d.pitchMm, fit);
    if (!limits)
        return limits.failure();
    return ThreadLimits{standards::writeDesignation(d), standards::entries(*limits)};
}

// When no row of the metric tab has the key, the key itself serves as the label.
std::string limitLabel(std::string_view key, Language language)
{
    // The metric tab's table-limit rows carry the labels, for the tab's command and this one.
    for (const catalog::Row& row : catalog::extraResults(catalog::kMetric))
        if (key == row.key)
            return catalog::label(row, language);
    return std::string(key);
}

void addLimitsCommand(CLI::App& app, LimitsCommand& command)
{
    command.app = app.add_subcommand("limits", "GB/T 197 极限尺寸 / GB/T 197 (ISO 965-1) limits of size of a metric thread");
    CLI::App& sub = *command.app;
    sub.add_option("THREAD", command.thread,
                   "the designation with its class or fit: M12x1.75-6H/6g, M12-6g (coarse pitch), M12x1.25-4h6h, M16-6H");
    sub.add_option("--format", command.format, "table (default), csv, tsv or json");
    sub.add_option("--lang", command.lang,
                   "language of labels and messages: zh or en; by default the locale's (Chinese when it is Chinese, "
                   "C or unset, else English)");
    // The option pointer is kept so runLimits can tell whether --batch was given at all, even with
    // an empty value.
    command.batchOption = sub.add_option("--batch", command.batch,
                                         "CSV or TSV file (- for standard input) with a header row: thread");
    sub.footer("Keys: d_max d_min d2_max d2_min (external), D2_min D2_max D1_min D1_max D_min (internal), in mm.\n"
               "Example:\n  tarnwick-cli limits M12x1.75-6H/6g\n  tarnwick-cli limits --batch threads.csv --format csv\n"
               "Exit status 1 when a class is not defined for the size.");
}

int runLimits(const LimitsCommand& command, std::istream& in, std::ostream& out, std::ostream& err)
{
    const Format format = common::cli::formatOf(command.format);
    const Language language = common::cli::languageOf(command.lang);
    // Single-thread path. The columns are only the keys this fit has, so a 6g thread gets just the
    // four external keys.
    if (command.batchOption->count() == 0) {
        if (command.thread.empty())
            throw UsageError{COMMON_TR_NOOP("tarnwick::cli", "limits：缺少 THREAD；请给出螺纹标记，例如 M12x1.75-6H/6g")};
        const auto limits = threadLimits(command.thread);
        std::vector<const char*> keys;
        if (limits)
            for (const standards::LimitEntry& entry : limits->limits)
                keys.push_back(entry.key.data());
        LimitsWriter writer(format, language, false, keys, out);
        // The refusal always goes to `err`. CSV, TSV and JSON also get a row carrying the error so
        // their output stays a well-formed record, while the table prints nothing on `out`.
        if (!limits) {
            err << inLanguage(limits.failure().message, language) << '\n';
            if (format != Format::Table)
                writer.write(0, command.thread, limits);
            return common::cli::kExitRefused;
        }
        writer.write(0, command.thread, limits);
        return common::cli::kExitOk;
    }
    // THREAD and --batch cannot be given together.
    if (!command.thread.empty())
        throw UsageError{COMMON_TR_NOOP("tarnwick::cli", "limits：THREAD 与 --batch 不能同时给出")};
    common::cli::Batch batch(command.batch, in);
    const auto& header = batch.header().fields;
    // The header must be exactly one field, and it must be `thread`. Anything else is a usage
    // error that reports the header's line.
    const auto at = std::find(header.begin(), header.end(), "thread");
    if (at == header.end() || header.size() != 1)
        throw UsageError{common::fill(common::cli::kLineText,
                                      {std::to_string(batch.header().line),
                                       COMMON_TR_NOOP("tarnwick::cli", "limits 的批量文件只有一列：thread")})};
    // Batch rows can mix external, internal and paired fits, so all nine keys are columns, in the
    // order standards::entries() gives them.
    LimitsWriter writer(format, language, true, kLimitKeys, out);
    int status = common::cli::kExitOk;
    for (common::cli::Record record; batch.next(record);) {
        // Checked in order: a read error from the batch reader, then a row with more than one
        // field, then the lookup itself. Each failure is reported with its line number and sets
        // the status, but the row is still written and the loop goes on.
        const std::string thread = record.fields.empty() ? std::string() : record.fields.front();
        const auto limits = !record.error.empty()      ? common::Outcome<ThreadLimits>(common::Failure{record.error})
                            : record.fields.size() > 1 ? common::Outcome<ThreadLimits>(common::Failure{
                                                             common::fill(common::cli::kFieldCountText,
                                                                          {std::to_string(record.fields.size()), "1"})})
                                                       : threadLimits(thread);
        if (!limits) {
            err << english().say(language, common::cli::kLineText,
                                 {std::to_string(record.line), inLanguage(limits.failure().message, language)})
                << '\n';
            status = common::cli::kExitRefused;
        }
        writer.write(record.line, thread, limits);
    }
    return status;
}

}  // namespace tarnwick::cli
