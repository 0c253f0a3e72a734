#include "tarnwick/standards/limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "common/tr.h"
#include "tarnwick/standards/tables.h"
#include "tarnwick/standards/text.h"

namespace tarnwick::standards {

namespace {

using detail::substitute;
using detail::trimmedMillimetres;

constexpr char kBadClassText[] = COMMON_TR_NOOP(
    "tarnwick", "公差带代号“%1”无法识别。请按 GB/T 197 的写法输入:外螺纹如 6g、5g6g(位置 e、f、g、h),"
                "内螺纹如 6H、5H6H(位置 G、H),配合如 6H/6g。");
constexpr char kMixedPositionsText[] = COMMON_TR_NOOP(
    "tarnwick", "公差带代号“%1”的中径和顶径公差带位置不同。GB/T 197 的公差带代号两部分用同一位置,"
                "例如 5g6g、5H6H。");
constexpr char kFitSidesText[] = COMMON_TR_NOOP(
    "tarnwick", "配合“%1”应由一个内螺纹公差带和一个外螺纹公差带组成,内螺纹在前,例如 6H/6g。");
constexpr char kBadSizeText[] =
    COMMON_TR_NOOP("tarnwick", "公称直径和螺距须为正数(毫米),且不大于 1000 mm。");
constexpr char kDiameterOutsideText[] = COMMON_TR_NOOP(
    "tarnwick", "公称直径 %1 mm 不在 GB/T 197 公差表的直径范围内(大于 0.99 mm 至 355 mm)。");
constexpr char kPitchNotTabulatedText[] =
    COMMON_TR_NOOP("tarnwick", "螺距 %1 mm 不是 GB/T 197 公差表中的螺距。");
constexpr char kPitchNotInRangeText[] = COMMON_TR_NOOP(
    "tarnwick", "GB/T 197 的中径公差表在直径大于 %2 mm 至 %3 mm 一段没有螺距 %1 mm。");
constexpr char kDeviationUndefinedText[] = COMMON_TR_NOOP(
    "tarnwick", "GB/T 197 没有规定螺距 %1 mm 时公差带位置 %2 的基本偏差,公差带 %3 对此螺距不存在。");
constexpr char kToleranceUndefinedText[] = COMMON_TR_NOOP(
    "tarnwick", "GB/T 197 没有规定螺距 %1 mm 的 %3 级%2,公差带 %4 对此螺距不存在。");
constexpr char kRangeToleranceUndefinedText[] = COMMON_TR_NOOP(
    "tarnwick", "GB/T 197 没有规定螺距 %1 mm、直径大于 %2 mm 至 %3 mm 的 %5 级%4,公差带 %6 对此尺寸不存在。");
constexpr char kTdName[] = COMMON_TR_NOOP("tarnwick", "外螺纹大径公差 Td");
constexpr char kTD1Name[] = COMMON_TR_NOOP("tarnwick", "内螺纹小径公差 TD1");
constexpr char kTd2Name[] = COMMON_TR_NOOP("tarnwick", "外螺纹中径公差 Td2");
constexpr char kTD2Name[] = COMMON_TR_NOOP("tarnwick", "内螺纹中径公差 TD2");

bool isExternalPosition(char c) { return c == 'e' || c == 'f' || c == 'g' || c == 'h'; }
bool isInternalPosition(char c) { return c == 'G' || c == 'H'; }

common::Failure badClass(std::string_view text) { return {substitute(kBadClassText, {text})}; }

std::string zoneText(ToleranceZone zone)
{
    return std::to_string(zone.grade) + zone.position;
}

// Millimetres to whole micrometres, or nothing for a value no table can hold.
std::optional<int> micrometres(double mm)
{
    if (!std::isfinite(mm) || mm <= 0.0 || mm > 1000.0)
        return std::nullopt;
    return static_cast<int>(std::llround(mm * 1000.0));
}

// n / 1e6 rounded half away from zero, as a value printed to 0.001 mm is rounded.
int roundMillionths(std::int64_t n)
{
    const std::int64_t q = (n >= 0 ? n + 500000 : n - 500000) / 1000000;
    return static_cast<int>(q);
}

struct Size {
    int dUm;
    int pitchUm;
};

// The rows of a table that share a key (a pitch and a grade or position), in table order: a
// look-up reads those few rows, not the whole table. Built once, on first use.
template <class Row>
class Index {
public:
    template <class Key>
    Index(std::span<const Row> table, Key key)
    {
        m_rows.reserve(table.size());
        for (const Row& row : table)
            m_rows.push_back({key(row), &row});
        std::stable_sort(m_rows.begin(), m_rows.end(),
                         [](const Entry& a, const Entry& b) { return a.key < b.key; });
    }

    // Calls `take` with each row of the key in table order until it returns true; that row, or null.
    template <class Take>
    const Row* find(std::int64_t key, Take take) const
    {
        auto it = std::lower_bound(m_rows.begin(), m_rows.end(), key,
                                   [](const Entry& e, std::int64_t k) { return e.key < k; });
        for (; it != m_rows.end() && it->key == key; ++it)
            if (take(*it->row))
                return it->row;
        return nullptr;
    }

private:
    struct Entry {
        std::int64_t key;
        const Row* row;
    };
    std::vector<Entry> m_rows;
};

std::int64_t keyOf(int pitchUm, int second)
{
    return std::int64_t{pitchUm} << 16 | static_cast<std::uint16_t>(second);
}

constexpr auto pitchAndGrade = [](const auto& row) { return keyOf(row.pitchUm, row.grade); };

// What checking a size needs of the tables, worked out once: the diameters the tables cover
// (over the lowest range's start up to the highest's end) and the pitches they list.
struct Coverage {
    int bottom = 0;
    int top = 0;
    std::vector<int> pitches;  // sorted
};

const Coverage& coverage()
{
    static const Coverage covered = [] {
        Coverage c;
        for (const auto& row : detail::externalPitchDiameterTolerances()) {
            c.bottom = c.bottom == 0 ? row.overUm : std::min(c.bottom, row.overUm);
            c.top = std::max(c.top, row.uptoUm);
        }
        for (const auto& row : detail::fundamentalDeviations())
            c.pitches.push_back(row.pitchUm);
        std::sort(c.pitches.begin(), c.pitches.end());
        c.pitches.erase(std::unique(c.pitches.begin(), c.pitches.end()), c.pitches.end());
        return c;
    }();
    return covered;
}

// The size, with the diameter inside the tables' range.
common::Outcome<Size> checkedSize(double dMm, double pitchMm)
{
    const auto d = micrometres(dMm);
    const auto p = micrometres(pitchMm);
    if (!d || !p || *p == 0)
        return common::Failure{kBadSizeText};
    const Coverage& tables = coverage();
    if (*d <= tables.bottom || *d > tables.top)
        return common::Failure{substitute(kDiameterOutsideText, {trimmedMillimetres(*d)})};
    if (!std::binary_search(tables.pitches.begin(), tables.pitches.end(), *p))
        return common::Failure{substitute(kPitchNotTabulatedText, {trimmedMillimetres(*p)})};
    return Size{*d, *p};
}

common::Outcome<int> deviation(const Size& size, char position, std::string_view classText)
{
    using Row = detail::FundamentalDeviation;
    static const Index<Row> index(detail::fundamentalDeviations(),
                                  [](const Row& row) { return keyOf(row.pitchUm, row.position); });
    // The first row of the pitch and position decides.
    if (const Row* row = index.find(keyOf(size.pitchUm, position), [](const Row&) { return true; });
        row && row->defined)
        return row->valueUm;
    return common::Failure{substitute(kDeviationUndefinedText,
                                      {trimmedMillimetres(size.pitchUm), std::string(1, position), classText})};
}

common::Outcome<int> pitchTolerance(const Index<detail::PitchTolerance>& table, std::string_view name,
                                    const Size& size, int grade, std::string_view classText)
{
    if (const auto* row = table.find(keyOf(size.pitchUm, grade), [](const auto& r) { return r.defined; }))
        return row->valueUm;
    return common::Failure{substitute(kToleranceUndefinedText, {trimmedMillimetres(size.pitchUm), name,
                                                                std::to_string(grade), classText})};
}

// A table by diameter range, indexed once: its rows by pitch and grade, by pitch alone, and
// its diameter ranges each with the last row that has it.
struct RangeTable {
    explicit RangeTable(std::span<const detail::RangeTolerance> table)
        : byPitchAndGrade(table, pitchAndGrade),
          byPitch(table, [](const auto& row) { return keyOf(row.pitchUm, 0); })
    {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const auto same = std::find_if(ranges.begin(), ranges.end(), [&](const Range& r) {
                return r.row->overUm == table[i].overUm && r.row->uptoUm == table[i].uptoUm;
            });
            if (same == ranges.end())
                ranges.push_back({i, &table[i]});
            else
                *same = {i, &table[i]};
        }
    }
    struct Range {
        std::size_t last;
        const detail::RangeTolerance* row;
    };
    Index<detail::RangeTolerance> byPitchAndGrade;
    Index<detail::RangeTolerance> byPitch;
    std::vector<Range> ranges;
};

bool covers(const detail::RangeTolerance& row, const Size& size)
{
    return size.dUm > row.overUm && size.dUm <= row.uptoUm;
}

common::Outcome<int> rangeTolerance(const RangeTable& table, std::string_view name, const Size& size, int grade,
                                    std::string_view classText)
{
    if (const auto* row = table.byPitchAndGrade.find(keyOf(size.pitchUm, grade), [&](const auto& r) {
            return r.defined && covers(r, size);
        }))
        return row->valueUm;
    // Not defined: the message names the diameter range of the last row that covers the size.
    const detail::RangeTolerance* range = nullptr;
    std::size_t last = 0;
    for (const RangeTable::Range& r : table.ranges)
        if (covers(*r.row, size) && (!range || r.last > last)) {
            range = r.row;
            last = r.last;
        }
    const std::string over = trimmedMillimetres(range ? range->overUm : 0);
    const std::string upto = trimmedMillimetres(range ? range->uptoUm : 0);
    const bool pitchListed =
        table.byPitch.find(keyOf(size.pitchUm, 0), [&](const auto& r) { return covers(r, size); }) != nullptr;
    if (!pitchListed)
        return common::Failure{substitute(kPitchNotInRangeText, {trimmedMillimetres(size.pitchUm), over, upto})};
    return common::Failure{substitute(kRangeToleranceUndefinedText, {trimmedMillimetres(size.pitchUm), over, upto,
                                                                     name, std::to_string(grade), classText})};
}

}  // namespace

common::Outcome<ToleranceClass> readToleranceClass(std::string_view text)
{
    // grade, position, and optionally a second grade and position: "6g", "5g6g"
    const auto zoneAt = [&](std::size_t at) -> std::optional<ToleranceZone> {
        if (at + 2 > text.size() || text[at] < '1' || text[at] > '9')
            return std::nullopt;
        const char position = text[at + 1];
        if (!isExternalPosition(position) && !isInternalPosition(position))
            return std::nullopt;
        return ToleranceZone{text[at] - '0', position};
    };
    if (text.size() != 2 && text.size() != 4)
        return badClass(text);
    const auto pitch = zoneAt(0);
    const auto crest = text.size() == 4 ? zoneAt(2) : pitch;
    if (!pitch || !crest)
        return badClass(text);
    if (isExternalPosition(pitch->position) != isExternalPosition(crest->position))
        return badClass(text);
    if (pitch->position != crest->position)
        return common::Failure{substitute(kMixedPositionsText, {text})};
    return ToleranceClass{isExternalPosition(pitch->position) ? Side::external : Side::internal, *pitch, *crest};
}

common::Outcome<Fit> readFit(std::string_view text)
{
    Fit fit;
    const std::size_t slash = text.find('/');
    const std::string_view parts[] = {text.substr(0, slash),
                                      slash == std::string_view::npos ? std::string_view{} : text.substr(slash + 1)};
    const int count = slash == std::string_view::npos ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        auto tolerance = readToleranceClass(parts[i]);
        if (!tolerance)
            return tolerance.failure();
        auto& slot = tolerance->side == Side::internal ? fit.internal : fit.external;
        if (slot)
            return common::Failure{substitute(kFitSidesText, {text})};
        slot = *tolerance;
    }
    return fit;
}

std::string toleranceClassText(const ToleranceClass& tolerance)
{
    if (tolerance.pitch == tolerance.crest)
        return zoneText(tolerance.pitch);
    return zoneText(tolerance.pitch) + zoneText(tolerance.crest);
}

std::string fitText(const Fit& fit)
{
    std::string out;
    if (fit.internal)
        out = toleranceClassText(*fit.internal);
    if (fit.internal && fit.external)
        out += '/';
    if (fit.external)
        out += toleranceClassText(*fit.external);
    return out;
}

int basicPitchDiameterUm(int dUm, int pitchUm)
{
    return roundMillionths(std::int64_t{dUm} * 1000000 - std::int64_t{649519} * pitchUm);
}

int basicMinorDiameterUm(int dUm, int pitchUm)
{
    return roundMillionths(std::int64_t{dUm} * 1000000 - std::int64_t{1082532} * pitchUm);
}

common::Outcome<ExternalLimits> externalLimits(double dMm, double pitchMm, const ToleranceClass& tolerance)
{
    const std::string name = toleranceClassText(tolerance);
    if (tolerance.side != Side::external || !isExternalPosition(tolerance.pitch.position) ||
        tolerance.pitch.position != tolerance.crest.position)
        return badClass(name);
    const auto size = checkedSize(dMm, pitchMm);
    if (!size)
        return size.failure();
    const auto es = deviation(*size, tolerance.crest.position, name);
    if (!es)
        return es.failure();
    static const Index<detail::PitchTolerance> tdIndex(detail::majorDiameterTolerances(), pitchAndGrade);
    static const RangeTable td2Table(detail::externalPitchDiameterTolerances());
    const auto td = pitchTolerance(tdIndex, kTdName, *size, tolerance.crest.grade, name);
    if (!td)
        return td.failure();
    const auto td2 = rangeTolerance(td2Table, kTd2Name, *size,
                                    tolerance.pitch.grade, name);
    if (!td2)
        return td2.failure();
    ExternalLimits out;
    out.dMax = size->dUm + *es;
    out.dMin = out.dMax - *td;
    out.d2Max = basicPitchDiameterUm(size->dUm, size->pitchUm) + *es;
    out.d2Min = out.d2Max - *td2;
    return out;
}

common::Outcome<InternalLimits> internalLimits(double dMm, double pitchMm, const ToleranceClass& tolerance)
{
    const std::string name = toleranceClassText(tolerance);
    if (tolerance.side != Side::internal || !isInternalPosition(tolerance.pitch.position) ||
        tolerance.pitch.position != tolerance.crest.position)
        return badClass(name);
    const auto size = checkedSize(dMm, pitchMm);
    if (!size)
        return size.failure();
    const auto ei = deviation(*size, tolerance.pitch.position, name);
    if (!ei)
        return ei.failure();
    static const RangeTable td2Table(detail::internalPitchDiameterTolerances());
    static const Index<detail::PitchTolerance> td1Index(detail::minorDiameterTolerances(), pitchAndGrade);
    const auto td2 = rangeTolerance(td2Table, kTD2Name, *size,
                                    tolerance.pitch.grade, name);
    if (!td2)
        return td2.failure();
    const auto td1 = pitchTolerance(td1Index, kTD1Name, *size, tolerance.crest.grade, name);
    if (!td1)
        return td1.failure();
    InternalLimits out;
    out.D2Min = basicPitchDiameterUm(size->dUm, size->pitchUm) + *ei;
    out.D2Max = out.D2Min + *td2;
    out.D1Min = basicMinorDiameterUm(size->dUm, size->pitchUm) + *ei;
    out.D1Max = out.D1Min + *td1;
    out.DMin = size->dUm + *ei;
    return out;
}

common::Outcome<Limits> limits(double dMm, double pitchMm, const Fit& fit)
{
    Limits out;
    if (fit.internal) {
        auto internal = internalLimits(dMm, pitchMm, *fit.internal);
        if (!internal)
            return internal.failure();
        out.internal = *internal;
    }
    if (fit.external) {
        auto external = externalLimits(dMm, pitchMm, *fit.external);
        if (!external)
            return external.failure();
        out.external = *external;
    }
    return out;
}

common::Outcome<Limits> limits(double dMm, double pitchMm, std::string_view fit)
{
    const auto read = readFit(fit);
    if (!read)
        return read.failure();
    return limits(dMm, pitchMm, *read);
}

std::vector<LimitEntry> entries(const Limits& limits)
{
    std::vector<LimitEntry> out;
    if (const auto& e = limits.external) {
        out.push_back({"d_max", e->dMax});
        out.push_back({"d_min", e->dMin});
        out.push_back({"d2_max", e->d2Max});
        out.push_back({"d2_min", e->d2Min});
    }
    if (const auto& i = limits.internal) {
        out.push_back({"D2_min", i->D2Min});
        out.push_back({"D2_max", i->D2Max});
        out.push_back({"D1_min", i->D1Min});
        out.push_back({"D1_max", i->D1Max});
        out.push_back({"D_min", i->DMin});
    }
    return out;
}

std::string millimetres(int micrometres)
{
    const long long m = micrometres;
    const unsigned long long magnitude = m < 0 ? 0ULL - static_cast<unsigned long long>(m)
                                               : static_cast<unsigned long long>(m);
    std::string out = m < 0 ? "-" : "";
    out += std::to_string(magnitude / 1000);
    out += '.';
    out += std::to_string(magnitude % 1000 + 1000).substr(1);
    return out;
}

}  // namespace tarnwick::standards
