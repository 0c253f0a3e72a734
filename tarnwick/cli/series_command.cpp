// `tarnwick-cli series`: the standard sizes of a series with their pitches, from the tables of
// tarnwick/standards/series.h (each with its source there).
#include <span>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/english.h"
#include "common/tr.h"
#include "tarnwick/cli/limits_command.h"
#include "tarnwick/standards/designation.h"
#include "tarnwick/standards/series.h"
#include "tarnwick/standards/text.h"

namespace tarnwick::cli {
namespace {

using common::cli::Format;

// One size of a series: its name, its basic major diameter and its pitches, coarse first.
struct Size {
    const char* series;  // "M", "UNC", "Tr" ...
    std::string size;    // as a designation writes it: "M12", "1/4", "#10", "Tr40"
    double diameter;     // mm for metric and trapezoidal, inches for inch sizes
    const char* unit;    // of the diameter and the pitch: "mm" or "in" (pitches then in tpi)
    std::vector<double> pitches;
};

constexpr const char* kSeriesNames = "metric, unified, trapezoidal, acme or whitworth";

double inches(const standards::InchSeriesRow& row)
{
    if (row.gauge >= 0)
        return row.diameter10k / 10000.0;
    return row.denominator == 0 ? row.whole : row.whole + double(row.numerator) / row.denominator;
}

void addInch(std::vector<Size>& sizes, const char* series, std::span<const standards::InchSeriesRow> rows)
{
    for (const standards::InchSeriesRow& row : rows) {
        standards::InchSize size{row.whole, row.numerator, row.denominator, row.gauge};
        sizes.push_back({series, standards::inchSizeText(size), inches(row), "in", {row.tpi}});
    }
}

std::vector<Size> sizesOf(std::string_view name)
{
    std::vector<Size> sizes;
    if (name == "metric") {
        for (const auto& row : standards::kIso261) {
            Size size{"M", "M" + standards::detail::shortDecimal(row.d), row.d, "mm", {row.coarse}};
            for (const double fine : {row.fine1, row.fine2})
                if (fine > 0)
                    size.pitches.push_back(fine);
            sizes.push_back(std::move(size));
        }
    } else if (name == "trapezoidal") {
        for (const auto& row : standards::kIso2904) {
            Size size{"Tr", "Tr" + standards::detail::shortDecimal(row.d), row.d, "mm", {}};
            for (const double pitch : row.pitches)
                if (pitch > 0)
                    size.pitches.push_back(pitch);
            sizes.push_back(std::move(size));
        }
    } else if (name == "unified") {
        addInch(sizes, "UNC", standards::kUnc);
        addInch(sizes, "UNF", standards::kUnf);
        addInch(sizes, "UNEF", standards::kUnef);
    } else if (name == "acme") {
        addInch(sizes, "ACME", standards::kAcme);
    } else if (name == "whitworth") {
        addInch(sizes, "BSW", standards::kBsw);
        addInch(sizes, "BSF", standards::kBsf);
    } else {
        throw common::cli::UsageError{
            common::fill(COMMON_TR_NOOP("tarnwick::cli", "series：“%1”不是螺纹系列；可选：%2"), {name, kSeriesNames})};
    }
    return sizes;
}

std::string pitchesText(const Size& size, char separator)
{
    std::string text;
    for (const double pitch : size.pitches) {
        if (!text.empty())
            text += separator;
        text += standards::detail::shortDecimal(pitch);
    }
    return text;
}

}  // namespace

void addSeriesCommand(CLI::App& app, SeriesCommand& command)
{
    command.app = app.add_subcommand("series", "螺纹系列 / Standard sizes of a thread series with their pitches");
    command.app->add_option("SERIES", command.series, std::string("the series: ") + kSeriesNames)->required();
    command.app->add_option("--format", command.format, "table (default), csv, tsv or json");
    command.app->add_option("--lang", command.lang,
                            "language of messages: zh or en; by default the locale's (Chinese when it is Chinese, "
                            "C or unset, else English)");
    command.app->footer(
        "metric: ISO 261 coarse and fine pitches (mm); unified: ASME B1.1 UNC, UNF, UNEF (threads per inch);\n"
        "trapezoidal: ISO 2904 (mm); acme: ASME B1.5 (threads per inch); whitworth: BS 84 BSW, BSF.\n"
        "Pitches are listed coarse first. Example:\n  tarnwick-cli series metric\n"
        "  tarnwick-cli series unified --format csv");
}

int runSeries(const SeriesCommand& command, std::ostream& out, std::ostream&)
{
    const Format format = common::cli::formatOf(command.format);
    common::cli::languageOf(command.lang);
    const std::vector<Size> sizes = sizesOf(command.series);
    if (format == Format::Csv || format == Format::Tsv) {
        const char delimiter = format == Format::Csv ? ',' : '\t';
        out << "series" << delimiter << "size" << delimiter << "diameter" << delimiter << "unit" << delimiter
            << "pitches\n";
        for (const Size& size : sizes) {
            std::string row = size.series;
            row += delimiter;
            common::cli::appendCell(row, size.size, delimiter);
            row += delimiter + standards::detail::shortDecimal(size.diameter) + delimiter + size.unit + delimiter;
            common::cli::appendCell(row, pitchesText(size, ' '), delimiter);
            out << row << '\n';
        }
    } else if (format == Format::Json) {
        for (const Size& size : sizes) {
            const nlohmann::ordered_json object = {{"series", size.series},
                                                   {"size", size.size},
                                                   {"diameter", size.diameter},
                                                   {"unit", size.unit},
                                                   {"pitches", size.pitches}};
            out << object.dump() << '\n';
        }
    } else {
        const char* series = "";
        for (const Size& size : sizes) {
            if (std::string_view(series) != size.series) {
                series = size.series;
                out << series << (std::string_view(size.unit) == "mm" ? "  (P mm)" : "  (tpi)") << '\n';
            }
            std::string name = size.size;
            name.resize(std::max<std::size_t>(name.size(), 8), ' ');
            out << "  " << name << "  " << pitchesText(size, ' ') << '\n';
        }
    }
    return common::cli::kExitOk;
}

}  // namespace tarnwick::cli
