#include "tarnwick/standards/limits.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace tarnwick::standards;

constexpr double kNotPrinted = -1.0;

// Limits as printed limit charts give them, in mm; kNotPrinted where the charts read give none.
// 6g: the ISO 965 limit chart for coarse threads, Mastik catalogue p. 711
//     (https://www.mastik.pt/wa_files/files/basic-html/page711.html), reproduced in the
//     Wikipedia article "ISO 965" (https://zims-en.kiwix.campusafrica.gos.orange.com/wikipedia_en_all_nopic/A/ISO_965).
// 6H D2 and D1 min: the "nut threads ISO 6H" limit table of an Iscar tap catalogue
//     (http://docs.steelcam.org/iscar/katalog-iscar-vysokotochnye-razvertki-i-metchiki-2022-page56).
// 6H D1 max and D min of M10 and M12: the ASME B1.13M internal thread chart M9 - M24
//     (https://www.engineersedge.com/hardware/metric-internal-thread-sizes1.htm).
// Fine 6g: Mastik p. 712 (https://www.mastik.pt/wa_files/files/basic-html/page712.html).
// 4g6g and 6h: the M profile limit chart at https://amesweb.info/screws/metric-thread-chart.aspx.
struct ChartRow {
    const char* thread;
    double d;
    double pitch;
    const char* fit;
    double dMax, dMin, d2Max, d2Min;
    double D2Min, D2Max, D1Min, D1Max, DMin;
};

constexpr double n = kNotPrinted;
constexpr ChartRow kChart[] = {
    // thread, d, P, fit, d max, d min, d2 max, d2 min, D2 min, D2 max, D1 min, D1 max, D min
    {"M6x1", 6, 1, "6H/6g", 5.974, 5.794, 5.324, 5.212, 5.350, 5.500, 4.917, n, n},
    {"M8x1.25", 8, 1.25, "6H/6g", 7.972, 7.760, 7.160, 7.042, 7.188, 7.348, 6.647, n, n},
    {"M10x1.5", 10, 1.5, "6H/6g", 9.968, 9.732, 8.994, 8.862, 9.026, 9.206, 8.376, 8.676, 10.000},
    {"M12x1.75", 12, 1.75, "6H/6g", 11.966, 11.701, 10.829, 10.679, 10.863, 11.063, 10.106, 10.441, 12.000},
    {"M12x1.5", 12, 1.5, "6g", 11.968, 11.732, 10.994, 10.854, n, n, n, n, n},
    {"M20x2", 20, 2, "6g", 19.962, 19.682, 18.663, 18.503, n, n, n, n, n},
    {"M5x0.8", 5, 0.8, "4g6g", 4.976, 4.826, 4.456, 4.396, n, n, n, n, n},
    {"M3x0.5", 3, 0.5, "6h", 3.000, 2.894, 2.675, 2.600, n, n, n, n, n},
};

int um(double mm) { return static_cast<int>(std::lround(mm * 1000.0)); }

void expectPrinted(const char* what, double printed, const std::optional<int>& computed)
{
    SCOPED_TRACE(what);
    if (printed == kNotPrinted)
        return;
    ASSERT_TRUE(computed.has_value());
    EXPECT_EQ(*computed, um(printed));
}

TEST(TableLimits, EqualThePrintedChartsToTheMicrometre)
{
    for (const auto& row : kChart) {
        SCOPED_TRACE(std::string(row.thread) + "-" + row.fit);
        const auto got = limits(row.d, row.pitch, row.fit);
        ASSERT_TRUE(got.ok()) << got.failure().message;
        const auto& e = got->external;
        const auto& i = got->internal;
        EXPECT_EQ(e.has_value(), row.dMax != kNotPrinted);
        EXPECT_EQ(i.has_value(), row.D2Min != kNotPrinted);
        const auto ext = [&](int ExternalLimits::*m) { return e ? std::optional<int>((*e).*m) : std::nullopt; };
        const auto in = [&](int InternalLimits::*m) { return i ? std::optional<int>((*i).*m) : std::nullopt; };
        expectPrinted("d max", row.dMax, ext(&ExternalLimits::dMax));
        expectPrinted("d min", row.dMin, ext(&ExternalLimits::dMin));
        expectPrinted("d2 max", row.d2Max, ext(&ExternalLimits::d2Max));
        expectPrinted("d2 min", row.d2Min, ext(&ExternalLimits::d2Min));
        expectPrinted("D2 min", row.D2Min, in(&InternalLimits::D2Min));
        expectPrinted("D2 max", row.D2Max, in(&InternalLimits::D2Max));
        expectPrinted("D1 min", row.D1Min, in(&InternalLimits::D1Min));
        expectPrinted("D1 max", row.D1Max, in(&InternalLimits::D1Max));
        expectPrinted("D min", row.DMin, in(&InternalLimits::DMin));
    }
}

// A class, size or pitch the tables do not define is refused, and the message names it.
TEST(TableLimits, RefuseWhatTheTablesDoNotDefine)
{
    struct Case {
        double d;
        double pitch;
        const char* fit;
        std::vector<std::string> named;  // every piece the message must mention
    };
    const Case cases[] = {
        {12, 1.75, "3h", {"3 级外螺纹大径公差 Td", "1.75", "3h"}},                   // Td has grades 4, 6, 8 only
        {2, 0.2, "7h6h", {"7 级外螺纹中径公差 Td2", "0.2", "1.4", "2.8", "7h6h"}},    // blank Td2 cell
        {1.2, 0.2, "6H", {"6 级内螺纹中径公差 TD2", "0.2", "0.99", "1.4", "6H"}},     // blank TD2 cell
        {2, 0.25, "4H6H", {"6 级内螺纹小径公差 TD1", "0.25", "4H6H"}},                // blank TD1 cell
        {2, 0.4, "6e", {"0.4", "e", "6e"}},                          // no es for e at this pitch
        {12, 0.75, "6g", {"0.75", "11.2", "22.4"}},                  // pitch not in this diameter range
        {12, 1.1, "6g", {"1.1"}},                                    // pitch in no table
        {400, 6, "6g", {"400"}},                                     // diameter beyond the tables
        {0.9, 0.2, "6H", {"0.9"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fit) + " d=" + std::to_string(c.d) + " P=" + std::to_string(c.pitch));
        const auto got = limits(c.d, c.pitch, c.fit);
        ASSERT_FALSE(got.ok());
        for (const auto& piece : c.named)
            EXPECT_NE(got.failure().message.find(piece), std::string::npos) << got.failure().message;
    }
}

TEST(ToleranceClasses, ReadAndWriteAsTheStandardDoes)
{
    const auto fit = readFit("6H/6g");
    ASSERT_TRUE(fit.ok());
    EXPECT_EQ(fitText(*fit), "6H/6g");
    // A fit is written internal first whichever order it was read in; 5g6g keeps both zones.
    const auto reversed = readFit("5g6g/5H6H");
    ASSERT_TRUE(reversed.ok());
    EXPECT_EQ(fitText(*reversed), "5H6H/5g6g");
    ASSERT_TRUE(reversed->external.has_value());
    EXPECT_EQ(reversed->external->pitch, (ToleranceZone{5, 'g'}));
    EXPECT_EQ(reversed->external->crest, (ToleranceZone{6, 'g'}));
    EXPECT_EQ(toleranceClassText(*readToleranceClass("6g6g")), "6g");

    for (const char* bad : {"", "6", "g6", "66", "6x", "6G6g", "5g6h", "6H/6H", "6g/6g", "6g/", "6g6g6g", "0g"}) {
        SCOPED_TRACE(bad);
        const auto got = readFit(bad);
        ASSERT_FALSE(got.ok());
        EXPECT_FALSE(got.failure().message.empty());
    }
}

TEST(TableLimits, EntriesInTheCommandLinesOrderAndMillimetreText)
{
    const auto got = limits(12, 1.75, "6H/6g");
    ASSERT_TRUE(got.ok());
    std::string keys;
    for (const auto& e : entries(*got))
        keys += std::string(e.key) + ' ';
    EXPECT_EQ(keys, "d_max d_min d2_max d2_min D2_min D2_max D1_min D1_max D_min ");
    EXPECT_EQ(entries(*limits(12, 1.75, "6H")).size(), 5u);
    EXPECT_EQ(millimetres(10829), "10.829");
    EXPECT_EQ(millimetres(12000), "12.000");
    EXPECT_EQ(millimetres(-34), "-0.034");
}

}  // namespace
