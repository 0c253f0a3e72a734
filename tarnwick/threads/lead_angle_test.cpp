#include "tarnwick/threads/lead_angle.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace tarnwick::threads::lead {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

double radians(double degrees) { return degrees * kPi / 180; }

// Without lead the groove is the plane one: the seat must give the plane formula exactly,
// and so must a lead too small to matter.
TEST(LeadAngle, WithoutLeadTheSeatIsThePlaneOne)
{
    struct Case {
        const char* name;
        Groove groove;  // lead filled in below
    };
    const Case cases[] = {
        {"Tr40x7 over 3.58", {36.5, 7, 0, 30, 3.58}},
        {"M12x1.75 over P/sqrt 3", {10.863, 1.75, 0, 60, 1.75 / std::sqrt(3.0)}},
        {"ACME 1-5 over 2.595", {22.86, 5.08, 0, 29, 2.595}},
        {"inch 55 1/2-12 over 1.157", {11.3446, 25.4 / 12, 0, 55, 1.157}},
        {"worm m 8 over its best wire",
         {80, 8 * kPi, 0, 40, 8 * kPi / (2 * std::cos(radians(20)))}},
        {"thin wire low on the flank", {36.5, 7, 0, 30, 2.5}},
        {"thick wire high on the flank", {36.5, 7, 0, 30, 6.5}},
        {"steep flanks", {20, 2, 0, 10, 1}},
        {"flat flanks", {20, 2, 0, 150, 0.3}},
    };
    for (const Case& c : cases)
        for (const double leadOverPitch : {0.0, 1e-9, 1e-6}) {
            SCOPED_TRACE(std::string(c.name) + ", lead/pitch " + std::to_string(leadOverPitch));
            Groove g = c.groove;
            g.lead = leadOverPitch * g.pitch;
            const auto m = overWire(g);
            ASSERT_TRUE(m);
            EXPECT_NEAR(m->exact, planeM(g), 1e-9);
            EXPECT_EQ(m->plane, planeM(g));
            EXPECT_NEAR(m->correction(), 0, 1e-9);
        }
}

// A handbook table for 29° threads of 1 inch axial pitch, with the best wire w1 and
// (C + c)1 = M - E; the pitch diameter follows from the lead angle B as E = L / (π tan B).
TEST(LeadAngle, AgreesWithTheHandbookFor29DegreeThreads)
{
    struct Row {
        double leadAngle;  // B, degrees
        int starts;
        double wire;          // w1, inch
        double overPitchDia;  // (C + c)1 = M - E, inch
    };
    const Row rows[] = {
        // B, starts, w1, (C + c)1
        {5, 1, 0.51450, 0.64311},
        {5, 2, 0.51443, 0.64290},
        {7, 2, 0.51254, 0.64032},
        {12, 2, 0.50535, 0.63095},
        {12, 3, 0.50507, 0.63006},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("B " + std::to_string(row.leadAngle) + ", starts " +
                     std::to_string(row.starts));
        const double L = row.starts;
        const double E = L / (kPi * std::tan(radians(row.leadAngle)));
        const auto m = overWire({E, 1, L, 29, row.wire});
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->exact - E, row.overPitchDia, 0.00005);
        EXPECT_NEAR(m->leadAngle, row.leadAngle, 1e-12);
        // The plane formula misses by far more than the table's last digit.
        EXPECT_GT(m->correction(), 0.006);
    }
}

// The sizes an inspector meets: a metric thread hardly moves, a trapezoidal screw by a fair
// part of its tolerance, a four-start worm by millimetres.
TEST(LeadAngle, CorrectionsOfTheOrderExpected)
{
    struct Case {
        const char* name;
        Groove groove;
        double leadAngle;  // degrees
        double deltaM;     // mm
        double within;     // mm
    };
    const double worm8 = 8 * kPi;
    const Case cases[] = {
        {"M12x1.75 at 10.863 over P/sqrt 3", {10.863, 1.75, 1.75, 60, 1.75 / std::sqrt(3.0)},
         2.935, 0.0019, 0.00005},
        {"Tr40x7 at 36.5 over 3.58", {36.5, 7, 7, 30, 3.58}, 3.493, 0.0236, 0.00005},
        {"worm m 8, d1 80, z1 4 over its best wire",
         {80, worm8, 4 * worm8, 40, worm8 / (2 * std::cos(radians(20)))}, 21.801, 2.39, 0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto m = overWire(c.groove);
        ASSERT_TRUE(m);
        EXPECT_NEAR(m->leadAngle, c.leadAngle, 0.0005);
        EXPECT_NEAR(m->correction(), c.deltaM, c.within);
    }
}

TEST(LeadAngle, RefusesGeometryThatCannotBeMeasured)
{
    struct Case {
        const char* name;
        Groove groove;
    };
    // The sharp Tr 7 groove holds a wire up to P / cos 15° = 7.247 mm between its crests.
    const Case cases[] = {
        {"pitch diameter 0", {0, 7, 7, 30, 3.58}},
        {"negative pitch diameter", {-36.5, 7, 7, 30, 3.58}},
        {"pitch 0", {36.5, 0, 0, 30, 3.58}},
        {"negative pitch", {36.5, -7, 7, 30, 3.58}},
        {"no wire", {36.5, 7, 7, 30, 0}},
        {"negative wire", {36.5, 7, 7, 30, -3.58}},
        {"negative lead", {36.5, 7, -7, 30, 3.58}},
        {"flank angle 0", {36.5, 7, 7, 0, 3.58}},
        {"flank angle 180", {36.5, 7, 7, 180, 3.58}},
        {"pitch diameter not a number", {kNaN, 7, 7, 30, 3.58}},
        {"infinite wire", {36.5, 7, 7, 30, kInf}},
        {"infinite lead", {36.5, 7, kInf, 30, 3.58}},
        {"wire above the crests", {36.5, 7, 7, 30, 7.25}},
        {"wire far too large", {36.5, 7, 7, 30, 40}},
        {"wire touching beyond the axis", {0.1, 7, 0, 30, 3.58}},
        {"lead of a thousand pitch diameters", {10, 1, 10000 * kPi, 60, 0.577}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(overWire(c.groove));
    }
    // Just inside the crests the wire is still measured.
    EXPECT_TRUE(overWire({36.5, 7, 7, 30, 7.2}));
}

// Extreme but finite figures end in bounded time, measured or refused.
TEST(LeadAngle, ExtremeFiguresEndQuickly)
{
    const Groove grooves[] = {
        {1e300, 1, 1, 60, 0.5},
        {1e-300, 1e-300, 1e-300, 60, 5e-301},
        {10, 1e300, 1e300, 60, 1e299},
        {10, 1, 1e300, 60, 0.5},
        {10, 1, 1e-300, 60, 0.5},
        {10, 1, 1, 1e-10, 1e-3},
        {10, 1, 1, 179.999999, 1e-3},
    };
    const auto start = std::chrono::steady_clock::now();
    for (const Groove& g : grooves)
        if (const auto m = overWire(g)) {
            EXPECT_TRUE(std::isfinite(m->exact));
            EXPECT_GE(m->correction(), -1e-9 * std::abs(m->exact));
        }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

// Each tab's M value fields, from the calculator's own input and result.
TEST(LeadAngle, EveryTabCorrectsItsOwnMValues)
{
    struct Case {
        const char* name;
        std::vector<Correction> got;
        double shownM;     // the tab's M value of the first field
        double leadAngle;  // degrees, of the first field
        double deltaM;     // mm, to 0.1 µm, of the first field
    };
    const trapezoidal::Input tr{40, 7, 3.580, trapezoidal::External::e7, trapezoidal::Internal::H7};
    const metric::Input m12{12, 1.75f, metric::External::g6, metric::Internal::H6};
    const unified::Input un{0, 1, 4, 20, unified::Class::AB2, 0.724};
    const acme::Input ac{1, 0, 0, 5, acme::Class::G2, 2.595};
    const inch55::Input i55{0, 1, 2, 12, 1.157};
    const worm::Input w2{22.4f, 2, 1};
    const auto trR = *trapezoidal::compute(tr);
    const auto m12R = *metric::compute(m12);
    const auto unR = *unified::compute(un);
    const auto acR = *acme::compute(ac);
    const auto i55R = *inch55::compute(i55);
    const auto w2R = *worm::compute(w2);
    const Case cases[] = {
        {"Tr40x7 over 3.580", corrections(tr, trR), trR.m, 3.493, 0.0236},
        {"M12x1.75 over 1.008", corrections(m12, m12R), m12R.mPreferred, 2.935, 0.0019},
        {"1/4-20 UNC over 0.724", corrections(un, unR), unR.m, 4.185, 0.0027},
        {"ACME 1-5 over 2.595", corrections(ac, acR), acR.m, 4.046, 0.0238},
        {"inch 55 1/2-12 over 1.157", corrections(i55, i55R), i55R.m, 3.399, 0.0034},
        {"worm 22.4/2/1 over 3.468", corrections(w2, w2R), w2R.m, 5.102, 0.0328},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.got.empty());
        ASSERT_TRUE(c.got[0].figures);
        const Figures& f = *c.got[0].figures;
        EXPECT_NEAR(f.leadAngle, c.leadAngle, 0.0005);
        EXPECT_NEAR(f.deltaM, c.deltaM, 0.0001);
        EXPECT_EQ(f.corrected, c.shownM + f.deltaM);
    }

    // Which M value each entry corrects, one entry per M value of the calculation.
    EXPECT_EQ(corrections(tr, trR)[0].of, MValue::OverWire);
    const auto metricFields = corrections(m12, m12R);
    ASSERT_EQ(metricFields.size(), 2u);
    EXPECT_EQ(metricFields[0].of, MValue::OverPreferredWire);
    EXPECT_EQ(metricFields[1].of, MValue::OverSecondWire);
    ASSERT_TRUE(metricFields[1].figures);  // over the second-choice wire 1.047
    EXPECT_NEAR(metricFields[1].figures->deltaM, 0.0019, 0.0001);
    EXPECT_EQ(metricFields[1].figures->corrected, m12R.mSecond + metricFields[1].figures->deltaM);
    EXPECT_EQ(corrections(un, unR)[0].of, MValue::OverWire);
    EXPECT_EQ(corrections(ac, acR)[0].of, MValue::OverWire);
    EXPECT_EQ(corrections(i55, i55R)[0].of, MValue::OverWire);
    EXPECT_EQ(corrections(w2, w2R)[0].of, MValue::OverWire);
}

TEST(LeadAngle, NoCorrectionWhereTheMValueMeansNothing)
{
    struct Case {
        const char* name;
        std::vector<Correction> got;
        std::size_t fields;
    };
    using trapezoidal::External, trapezoidal::Internal;
    const trapezoidal::Input trNoWire{40, 7, 0, External::e7, Internal::H7};
    const trapezoidal::Input trWireTooLarge{20, 2, 4.773, External::e7, Internal::H7};
    const metric::Input m045{3, 0.45f, metric::External::g6, metric::Internal::H6};
    const unified::Input unNoWire{0, 1, 4, 20, unified::Class::AB2, 0};
    const acme::Input acNoWire{1, 0, 0, 5, acme::Class::G2, 0};
    const inch55::Input i55NoWire{0, 1, 2, 12, 0};
    const worm::Input w8{80, 8, 4};    // no three-wire size for module 8
    const worm::Input w2none{22.4f, 2, 0};  // no starts
    const Case cases[] = {
        {"trapezoidal, no wire", corrections(trNoWire, *trapezoidal::compute(trNoWire)), 1},
        {"trapezoidal, wire over the crests",
         corrections(trWireTooLarge, *trapezoidal::compute(trWireTooLarge)), 1},
        {"metric pitch 0.45 has no table wires", corrections(m045, *metric::compute(m045)), 2},
        {"unified, no wire", corrections(unNoWire, *unified::compute(unNoWire)), 1},
        {"ACME, no wire", corrections(acNoWire, *acme::compute(acNoWire)), 1},
        {"inch 55, no wire", corrections(i55NoWire, *inch55::compute(i55NoWire)), 1},
        {"worm module 8", corrections(w8, *worm::compute(w8)), 1},
        {"worm without starts", corrections(w2none, *worm::compute(w2none)), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.got.size(), c.fields);
        for (const Correction& correction : c.got)
            EXPECT_FALSE(correction.figures) << int(correction.of);
    }

    // M3x0.5 has a preferred wire and no second-choice one.
    const metric::Input m3{3, 0.5f, metric::External::g6, metric::Internal::H6};
    const auto m3Fields = corrections(m3, *metric::compute(m3));
    EXPECT_TRUE(m3Fields[0].figures);
    EXPECT_FALSE(m3Fields[1].figures);
}


// A seat is solved once per groove and then kept: grooves that differ in one figure by a
// millionth each get their own seat, the same in whatever order they are asked for, to the last bit, and the same
// as a groove first met afterwards.
TEST(LeadAngle, AKeptSeatIsTheSolvedOneForThatGrooveOnly)
{
    const Groove base{10.863, 1.75, 1.75, 60, 1.008};
    std::vector<Groove> grooves = {base};
    for (int field = 0; field < 5; ++field) {
        Groove g = base;
        double* figures[] = {&g.pitchDiameter, &g.pitch, &g.lead, &g.flankAngle, &g.wire};
        *figures[field] += 1e-6;
        grooves.push_back(g);
    }
    const auto bits = [](const std::optional<Measurement>& m) {
        EXPECT_TRUE(m.has_value());
        return m ? std::array<double, 3>{m->leadAngle, m->exact, m->plane} : std::array<double, 3>{};
    };
    std::vector<std::array<double, 3>> first;
    for (const Groove& g : grooves)
        first.push_back(bits(overWire(g)));
    for (std::size_t i = grooves.size(); i-- > 0;)
        EXPECT_EQ(bits(overWire(grooves[i])), first[i]) << i;
    // The wire, the pitch diameter and the lead each move the seat.
    EXPECT_NE(first[0][1], first[1][1]);
    EXPECT_NE(first[0][1], first[3][1]);
    EXPECT_NE(first[0][1], first[5][1]);
    // Many grooves later, past what is kept, the seat is solved again to the same bits.
    for (int i = 0; i < 5000; ++i)
        overWire({10 + i * 0.01, 1.75, 1.75, 60, 1.008});
    EXPECT_EQ(bits(overWire(base)), first[0]);
}

}  // namespace
}  // namespace tarnwick::threads::lead
