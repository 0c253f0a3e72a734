#include "tarnwick/cli/inspection.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/cli/batch.h"
#include "common/cli/messages.h"
#include "common/cli/number.h"
#include "common/tr.h"
#include "tarnwick/catalog/wires.h"

namespace tarnwick::cli {
namespace {

using catalog::Calculation;
using catalog::Inspection;
using catalog::Language;
using catalog::Verdict;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool hasNut(const Calculation& c)
{
    for (const catalog::Row& row : c.results)
        if (row.group == catalog::Group::Internal)
            return true;
    return false;
}

// The fields of the M values, in the order the run's gauges stand.
std::vector<const catalog::Row*> mRows(const Calculation& c)
{
    std::vector<const catalog::Row*> rows;
    for (const catalog::Row& lead : c.results)
        if (lead.figure == catalog::Figure::LeadAngle)
            for (const catalog::Row& row : c.results)
                if (row.figure == catalog::Figure::Field && row.part == catalog::Part::Value &&
                    std::strcmp(row.field, lead.field) == 0)
                    rows.push_back(&row);
    return rows;
}

bool takesWireInput(const Calculation& c) { return inputIndex(c, "wire") >= 0; }

// One column of the inspection: its key, its label, and the text a request gives it.
struct Cell {
    std::string key;
    std::string label;
    std::string text;    // "" when there is nothing to say
    nlohmann::ordered_json value;
};

std::string fixed(double value, int decimals = 4)
{
    if (!std::isfinite(value))
        return {};
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, error == std::errc() ? end : buffer);
    if (text.find_first_not_of("-0.") == std::string::npos && !text.empty() && text.front() == '-')
        text.erase(0, 1);
    return text;
}

const char* verdictWord(const std::optional<catalog::ReadBack>& read)
{
    if (!read)
        return "";
    switch (read->refusal) {
    case catalog::Refusal::None: break;
    case catalog::Refusal::BadFigure: return "refused: not a reading";
    case catalog::Refusal::WireCannotSit: return "refused: cannot sit in the groove";
    case catalog::Refusal::OutOfReach: return "refused: no pitch diameter gives it";
    }
    if (!read->judgement)
        return "";
    switch (read->judgement->verdict) {
    case Verdict::Within: return "within";
    case Verdict::Over: return "over";
    case Verdict::Under: return "under";
    }
    return "";
}

struct Labels {
    const char* suffix;
    const char* zh;
    const char* en;
};
// suffix, Chinese label, English label
constexpr Labels kWireColumns[] = {
    {"wire_used", "实际三针", "Wire used"},
    {"basic", "基本中径时 M 值", "M at basic pitch dia."},
    {"gauge_min", "比较仪 M 下限", "Comparator M min."},
    {"gauge_max", "比较仪 M 上限", "Comparator M max."},
    {"read_pitch", "读数所得中径", "Pitch dia. from reading"},
    {"read_deviation", "中径偏差", "Pitch dia. deviation"},
    {"verdict", "结论", "Verdict"},
    {"beyond", "超出", "Beyond limit by"},
};
constexpr Labels kBallColumns[] = {
    {"best_ball", "理论量球", "Best ball"},
    {"ball_used", "实际量球", "Ball used"},
    {"balls_basic", "基本中径时两球间距", "Between balls at basic D2"},
    {"balls_gauge_min", "两球间距下限", "Between balls min."},
    {"balls_gauge_max", "两球间距上限", "Between balls max."},
    {"balls_read_pitch", "读数所得内螺纹中径", "Nut pitch dia. from reading"},
    {"balls_read_deviation", "内螺纹中径偏差", "Nut pitch dia. deviation"},
    {"balls_verdict", "内螺纹结论", "Nut verdict"},
    {"balls_beyond", "内螺纹超出", "Nut beyond limit by"},
};

void readCells(std::vector<Cell>& cells, const std::optional<catalog::ReadBack>& read, std::size_t first)
{
    if (!read)
        return;
    const bool solved = read->refusal == catalog::Refusal::None;
    if (solved) {
        cells[first].text = fixed(read->pitchDiameter);
        cells[first].value = read->pitchDiameter;
        cells[first + 1].text = fixed(read->deviation);
        cells[first + 1].value = read->deviation;
    }
    cells[first + 2].text = verdictWord(read);
    cells[first + 2].value = cells[first + 2].text;
    if (solved && read->judgement && read->judgement->verdict != Verdict::Within) {
        cells[first + 3].text = fixed(read->judgement->by);
        cells[first + 3].value = read->judgement->by;
    }
}

void limitCells(std::vector<Cell>& cells, const std::optional<catalog::Limits>& limits, std::size_t first)
{
    if (!limits)
        return;
    cells[first] = {cells[first].key, cells[first].label, fixed(limits->min), limits->min};
    cells[first + 1] = {cells[first + 1].key, cells[first + 1].label, fixed(limits->max), limits->max};
}

// Every column of the calculation's inspection, empty; the readings as the request has them
// when given one, and the rest from it when it was computed.
std::vector<Cell> cellsOf(const Calculation& c, Language language, const Request* request, bool computed = true)
{
    const bool zh = language == Language::Chinese;
    std::vector<Cell> cells;
    // reading, its Chinese and English labels
    constexpr Labels kReadings[kReadingCount] = {
        {"", "读数（三针）", "Reading over wires"},
        {"", "读数（其次选用三针）", "Reading over second-choice wires"},
        {"", "实际三针", "Wire used"},
        {"", "实际三针（其次选用三针）", "Second-choice wire used"},
        {"", "实际量球", "Ball used"},
        {"", "读数（两球间距）", "Reading between balls"},
    };
    for (std::size_t r = 0; r < kReadingCount; ++r)
        if (const char* column = readingColumn(c, Reading(r)); *column)
            cells.push_back({column, zh ? kReadings[r].zh : kReadings[r].en, request ? request->readings[r] : "",
                             request ? request->readings[r] : ""});
    const auto rows = mRows(c);
    const std::size_t readings = cells.size();
    for (const catalog::Row* row : rows)
        for (const Labels& l : kWireColumns)
            cells.push_back({std::string(row->key) + "_" + l.suffix,
                             catalog::label(*row, language) + " " + (zh ? l.zh : l.en), {}, nullptr});
    if (hasNut(c))
        for (const Labels& l : kBallColumns)
            cells.push_back({l.suffix, zh ? l.zh : l.en, {}, nullptr});
    if (!request || !computed)
        return cells;

    const catalog::Run run = catalog::run(c, request->texts, request->choices);
    if (!run.ok())
        return cells;
    const Inspection inspection = inspectRequest(*request);
    std::size_t at = readings;
    for (std::size_t i = 0; i < rows.size() && i < inspection.wires.size(); ++i, at += std::size(kWireColumns)) {
        const catalog::WireInspection& w = inspection.wires[i];
        if (w.wire > 0) {
            cells[at].text = fixed(w.wire);
            cells[at].value = w.wire;
        }
        if (w.atBasic) {
            cells[at + 1].text = fixed(*w.atBasic);
            cells[at + 1].value = *w.atBasic;
        }
        limitCells(cells, w.mLimits, at + 2);
        readCells(cells, w.read, at + 4);
    }
    if (inspection.balls) {
        const catalog::BallInspection& b = *inspection.balls;
        cells[at].text = fixed(b.bestBall);
        cells[at].value = b.bestBall;
        cells[at + 1].text = fixed(b.ball);
        cells[at + 1].value = b.ball;
        if (b.atBasic) {
            cells[at + 2].text = fixed(*b.atBasic);
            cells[at + 2].value = *b.atBasic;
        }
        limitCells(cells, b.dimensionLimits, at + 3);
        readCells(cells, b.read, at + 5);
    }
    return cells;
}

double number(std::string_view text)
{
    text = common::cli::trimmed(text);
    double value = kNaN;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

bool isWireReading(std::size_t reading)
{
    return reading == kWireUsed || reading == kWireSecond;
}

// A wire named by what it is rather than by its size, in any case.
bool names(std::string_view text, std::string_view word)
{
    text = common::cli::trimmed(text);
    return std::equal(text.begin(), text.end(), word.begin(), word.end(),
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

// The wire the reading over an M value's wires was taken with: the size typed, or the best or
// the nearest listed size for the M value's groove; NaN for the M value's own.
double wireOf(const Request& request, const catalog::Run& run, std::size_t gauge, Reading reading)
{
    const std::string& text = request.readings[reading];
    if (gauge < run.gauges.size()) {
        if (names(text, "best"))
            return catalog::bestWire(run.gauges[gauge]);
        if (names(text, "nearest"))
            return catalog::nearestWire(*request.calculation, run.gauges[gauge]).value_or(kNaN);
    }
    return number(text);
}

// The writer's own output goes to a buffer first, then out with the inspection's columns.
class Decorated : public InspectingWriter {
public:
    Decorated(Format format, const Layout& layout, std::ostream& out)
        : m_format(format), m_layout(layout), m_out(out), m_inner(makeWriter(format, layout, m_buffer))
    {
        if (m_format == Format::Csv || m_format == Format::Tsv) {
            std::string header = take();
            header.pop_back();
            for (const Cell& cell : cellsOf(*layout.calculation, layout.language, nullptr)) {
                header.push_back(delimiter());
                appendCell(header, cell.key, delimiter());
            }
            m_out << header << '\n';
        }
    }

    using Writer::write;
    void write(long line, const Request& request, const Answer& answer,
               const std::vector<std::string>& carried) override
    {
        m_inner->write(line, request, answer, carried);
        std::string text = take();
        std::vector<Cell> cells = cellsOf(*m_layout.calculation, m_layout.language, &request, answer.error.empty());
        if (answer.error.empty() && inspectRequest(request).anyOut())
            m_anyOut = true;
        switch (m_format) {
        case Format::Csv:
        case Format::Tsv:
            text.pop_back();
            for (const Cell& cell : cells) {
                text.push_back(delimiter());
                appendCell(text, cell.text, delimiter());
            }
            text.push_back('\n');
            break;
        case Format::Json: {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            for (const Cell& cell : cells)
                if (!cell.text.empty())
                    object[cell.key] = cell.value;
            const std::size_t end = text.rfind('}');
            if (end != std::string::npos)
                text.insert(end, ",\"inspection\":" + object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            break;
        }
        case Format::Table: {
            const bool zh = m_layout.language == Language::Chinese;
            int width = 0;
            for (const Cell& cell : cells)
                width = std::max(width, displayWidth(cell.label));
            text += zh ? "检验（读数以毫米计）\n" : "Inspection (readings in mm)\n";
            for (const Cell& cell : cells)
                if (!cell.text.empty())
                    text += "  " + cell.label + std::string(width - displayWidth(cell.label) + 2, ' ') + cell.text + "\n";
            break;
        }
        }
        m_out << text;
    }

    bool anyOut() const override { return m_anyOut; }

private:
    char delimiter() const { return m_format == Format::Tsv ? '\t' : ','; }
    std::string take()
    {
        std::string text = m_buffer.str();
        m_buffer.str({});
        return text;
    }

    Format m_format;
    Layout m_layout;
    std::ostream& m_out;
    std::ostringstream m_buffer;
    std::unique_ptr<Writer> m_inner;
    bool m_anyOut = false;
};

class Plain : public InspectingWriter {
public:
    Plain(Format format, const Layout& layout, std::ostream& out) : m_inner(makeWriter(format, layout, out)) {}
    using Writer::write;
    void write(long line, const Request& request, const Answer& answer,
               const std::vector<std::string>& carried) override
    {
        m_inner->write(line, request, answer, carried);
    }
    bool anyOut() const override { return false; }

private:
    std::unique_ptr<Writer> m_inner;
};

}  // namespace

const char* readingColumn(const Calculation& c, Reading reading)
{
    const bool m = !mRows(c).empty();
    switch (reading) {
    case kReading: return m ? "reading" : "";
    case kReadingSecond: return mRows(c).size() > 1 ? "reading_second" : "";
    case kWireUsed: return m && !takesWireInput(c) ? "wire" : "";
    case kWireSecond: return mRows(c).size() > 1 && !takesWireInput(c) ? "wire_second" : "";
    case kBall: return m && hasNut(c) ? "ball" : "";
    case kBallReading: return m && hasNut(c) ? "ball_reading" : "";
    case kReadingCount: break;
    }
    return "";
}

int readingIndex(const Calculation& c, std::string_view column)
{
    for (std::size_t r = 0; r < kReadingCount; ++r)
        if (const char* name = readingColumn(c, Reading(r)); *name && column == name)
            return int(r);
    return -1;
}

std::string setReading(Request& request, std::size_t reading, const std::string& text)
{
    request.readings[reading] = text;  // as read, for a refused row too
    const double value = common::cli::isNumber(text) ? number(text) : 0.0;
    const bool positive = value > 0 && std::isfinite(value);
    if (isWireReading(reading)) {
        if (!positive && !names(text, "best") && !names(text, "nearest"))
            return common::fill(
                COMMON_TR_NOOP("tarnwick::cli", "“%1”不是量针直径；可用：以毫米计的正数、best 或 nearest"), {text});
        return {};
    }
    if (!positive)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是读数；可用：以毫米计的正数，例如 40.6"), {text});
    return {};
}

bool ReadingOptions::given() const
{
    for (const CLI::Option* option : options)
        if (option && option->count() > 0)
            return true;
    return false;
}

void addReadingOptions(CLI::App& command, const Calculation& c, ReadingOptions& options)
{
    const char* help[kReadingCount] = {
        "the reading over the wires of the M value, mm (also on the inch tabs)",
        "the reading over the second-choice wires, mm",
        "the wires the reading over wires was taken with: a diameter in mm, best (the best size for the pitch or "
        "module) or nearest (the tab's listed size nearest the best); default: the M value's own wire",
        "the same for the reading over the second-choice wires (default: the second-choice wire)",
        "the actual size of the balls in the nut, mm (default: the best ball)",
        "the dimension read between two balls in the nut, mm",
    };
    for (std::size_t r = 0; r < kReadingCount; ++r) {
        std::string name = readingColumn(c, Reading(r));
        if (name.empty())
            continue;
        for (char& ch : name)
            if (ch == '_')
                ch = '-';
        options.options[r] = command.add_option("--" + name, options.texts[r], help[r]);
    }
}

void setReadings(Request& request, const ReadingOptions& options)
{
    for (std::size_t r = 0; r < kReadingCount; ++r)
        if (options.options[r] && options.options[r]->count() > 0)
            if (auto wrong = setReading(request, r, options.texts[r]); !wrong.empty())
                throw common::cli::UsageError{common::fill(common::cli::kNamedText, {options.options[r]->get_name(), wrong})};
}

Inspection inspectRequest(const Request& request)
{
    const catalog::Run run = catalog::run(*request.calculation, request.texts, request.choices);
    if (!run.ok())
        return {};
    const catalog::WireReading wires[] = {{number(request.readings[kReading]), wireOf(request, run, 0, kWireUsed)},
                                          {number(request.readings[kReadingSecond]), wireOf(request, run, 1, kWireSecond)}};
    return catalog::inspect(run, wires, {number(request.readings[kBallReading]), number(request.readings[kBall])});
}

std::unique_ptr<InspectingWriter> makeInspectingWriter(Format format, const Layout& layout, bool inspecting,
                                                       std::ostream& out)
{
    if (!inspecting)
        return std::make_unique<Plain>(format, layout, out);
    return std::make_unique<Decorated>(format, layout, out);
}

}  // namespace tarnwick::cli
