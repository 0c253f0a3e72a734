#include "tarnwick/catalog/catalog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "tarnwick/catalog/designation.h"
#include "tarnwick/fields/too_large.h"

namespace tarnwick::catalog {
namespace {

// The worked example of each calculation, as typed into its inputs, and the classes chosen.
struct Example {
    std::vector<std::string> texts;
    std::vector<int> choices;
};
const std::map<std::string, Example> kExamples = {
    {"trapezoidal", {{"40", "7", "3.580"}, {1, 0}}},
    {"metric", {{"12", "1.75"}, {1, 1}}},
    {"unified", {{"", "1", "4", "20", "0.724"}, {1}}},
    {"acme", {{"1", "", "", "5", "2.595"}, {0}}},
    {"inch55", {{"", "1", "2", "12", "1.157"}, {}}},
    {"worm", {{"22.4", "2", "1"}, {}}},
    {"inch-mm", {{"1.1"}, {}}},
    {"limits-mm", {{"0.5", "0.502"}, {}}},
};

Run runExample(const Calculation& c)
{
    const Example& example = kExamples.at(c.command);
    return run(c, example.texts, example.choices);
}

// The fields a calculation's run writes, for its worked example.
std::set<std::string> writtenFields(const Calculation& c)
{
    const catalog::Run out = runExample(c);
    EXPECT_TRUE(out.ok()) << out.refusal;
    std::set<std::string> fields;
    for (const Output& o : out.outputs)
        EXPECT_TRUE(fields.insert(o.field).second) << o.field << " written twice";
    return fields;
}

TEST(Catalog, EveryResultRowIsWrittenAndEveryWrittenFieldHasARow)
{
    for (const Calculation* c : calculations()) {
        SCOPED_TRACE(c->command);
        std::set<std::string> rows;
        std::size_t fieldRows = 0;
        for (const Row& row : c->results)
            if (row.figure == Figure::Field) {
                rows.insert(row.field);
                ++fieldRows;
            }
        EXPECT_EQ(rows.size(), fieldRows);
        EXPECT_EQ(rows, writtenFields(*c));
    }
}

TEST(Catalog, KeysAreUniqueWithinACalculationAndLabelledInBothLanguages)
{
    for (const Calculation* c : calculations()) {
        SCOPED_TRACE(c->command);
        std::set<std::string> keys;
        for (const auto rows : {c->inputs, c->results})
            for (const Row& row : rows) {
                EXPECT_TRUE(keys.insert(row.key).second) << row.key;
                EXPECT_NE(*row.zh, '\0');
                EXPECT_NE(*row.en, '\0');
            }
        for (const Choice& choice : c->choices) {
            EXPECT_TRUE(keys.insert(choice.key).second) << choice.key;
            EXPECT_FALSE(choice.options.empty());
        }
        EXPECT_EQ(find(c->command), c);
    }
    EXPECT_EQ(find("nothing"), nullptr);
}

TEST(Catalog, ShownTextIsTheFieldsDisplayPattern)
{
    const Row& pitch = kTrapezoidal.results[2];     // txtPat1t, "#.00"
    const Row& wire = kTrapezoidal.results[13];     // txtPD1t, kept as written
    const Row& minor = kUnified.results[14];        // txtns1, by class
    ASSERT_STREQ(pitch.field, "txtPat1t");
    ASSERT_STREQ(wire.field, "txtPD1t");
    ASSERT_STREQ(minor.field, "txtns1");
    EXPECT_EQ(shown(pitch, " 36.5"), "36.50");
    EXPECT_EQ(shown(pitch, "-.125"), "-.13");
    EXPECT_EQ(shown(wire, " 3.626"), " 3.626");
    EXPECT_EQ(shown(minor, " .25"), ".250");
    EXPECT_EQ(shown(minor, " .25", true), ".2500");
}

// A result's shown text comes from the digits it was written from, never from reading its text
// back: both ways give the same characters, for every row of every worked example and for
// Singles and doubles at the edges of the patterns (halves, carries, exponent forms, zeros).
TEST(Catalog, ShownFromTheWrittenDigitsIsShownFromTheText)
{
    const auto expectSame = [](const Row& row, const Output& output) {
        for (const bool fourDecimals : {false, true})
            EXPECT_EQ(shown(row, output, fourDecimals), shown(row, output.text, fourDecimals))
                << row.field << " " << output.text;
    };
    for (const Calculation* c : calculations()) {
        SCOPED_TRACE(c->command);
        const catalog::Run out = runExample(*c);
        for (const Row& row : c->results)
            for (const Output& output : out.outputs)
                if (row.figure == Figure::Field && std::string_view(row.field) == output.field)
                    expectSame(row, output);
    }
    const Row& pitch = kTrapezoidal.results[2];  // "#.00"
    const Row& wire = kTrapezoidal.results[13];  // kept as written
    const Row& minor = kUnified.results[14];     // by class
    const float singles[] = {0.0f, -0.0f, 36.5f, -0.125f, 2.675f, 0.995f, -0.004f, 9.9995f, 1e-5f,
                             12345678.0f, -1.234568e7f, 3.4e38f, 1e-38f};
    const double doubles[] = {0.0, 2.675, -0.0049999999999999, 999.9999999999995, 1e15, 1e-16,
                              -1.7976931348623157e308, std::nan(""), -INFINITY};
    for (const Row* row : {&pitch, &wire, &minor}) {
        for (const float v : singles)
            expectSame(*row, Output(row->field, v));
        for (const double v : doubles)
            expectSame(*row, Output(row->field, v));
    }
}

TEST(Catalog, LabelsJoinTheLineAndThePart)
{
    EXPECT_EQ(label(kTrapezoidal.results[3], Language::Chinese), "中径 上偏差");
    EXPECT_EQ(label(kTrapezoidal.results[3], Language::English), "Pitch dia. upper dev.");
    EXPECT_EQ(label(kUnified.results[0], Language::Chinese), "大径 最大");
    EXPECT_EQ(label(kTrapezoidal.results[0], Language::English), "Major dia.");
}

TEST(Catalog, EveryMValueHasItsCorrectionUnderIt)
{
    for (const Calculation* c : calculations()) {
        SCOPED_TRACE(c->command);
        std::set<std::string> leadRows, corrected;
        for (const Row& row : c->results)
            if (row.figure != Figure::Field)
                leadRows.insert(row.field);
        for (const LeadAngle& lead : runExample(*c).leadAngles) {
            EXPECT_TRUE(corrected.insert(lead.field).second) << lead.field;
            EXPECT_TRUE(lead.figures) << lead.field;  // every worked example measures over a wire
        }
        EXPECT_EQ(leadRows, corrected);
    }
}

TEST(Catalog, EachTabHoldsItsCalculationsInOrder)
{
    for (const Calculation* c : calculations()) {
        const auto tab = onTab(c->tab);
        EXPECT_NE(std::find(tab.begin(), tab.end(), c), tab.end()) << c->command;
        EXPECT_NE(*c->button, '\0') << c->command;
    }
    ASSERT_EQ(onTab(4).size(), 3u);
    EXPECT_EQ(onTab(4)[0], &kWorm);
    EXPECT_EQ(onTab(4)[2], &kLimitsToMm);
    EXPECT_TRUE(onTab(6).empty());
}

// The inputs are read as the window's handler reads them: the field rule, then the store; the
// first value too large for its store is refused by its label and nothing after it is read.
TEST(Catalog, ReadsTheInputsAsTheWindowDoes)
{
    struct Case {
        const char* name;
        const Calculation* calculation;
        std::vector<std::string> texts;
        const char* tooLarge;  // the label refused, or nullptr when the run computes
    };
    const Case cases[] = {
        {"the field rule: blanks and a unit", &kMetric, {" 1 2 ", "1.75mm"}, nullptr},
        {"a Single too large", &kMetric, {"1e39", "1"}, "公称直径"},
        {"the first too large is named", &kLimitsToMm, {"4e38", "-5e38"}, "输入英制尺寸(上框)"},
        {"the second after a good first", &kLimitsToMm, {"1", "-5e38"}, "输入英制尺寸(下框)"},
        // The wire is a double: beyond a Single it still reads, beyond a double it is refused.
        {"a wire beyond a Single", &kTrapezoidal, {"40", "7", "1e39"}, nullptr},
        {"a wire beyond a double", &kTrapezoidal, {"40", "7", "1e309"}, "选择三针"},
        {"a pitch too large before the wire", &kTrapezoidal, {"40", "4e38", "1e309"}, "螺距"},
        {"missing texts read the start text", &kUnified, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const catalog::Run out = run(*c.calculation, c.texts, {});
        if (!c.tooLarge) {
            EXPECT_EQ(out.tooLarge, nullptr);
            continue;
        }
        ASSERT_NE(out.tooLarge, nullptr);
        EXPECT_STREQ(out.tooLarge, c.tooLarge);
        EXPECT_EQ(out.refusal, fields::tooLarge(c.tooLarge).message);
        EXPECT_TRUE(out.outputs.empty());
    }
    // What a field shows after the field rule and the Single store.
    const catalog::Run metric = run(kMetric, std::vector<std::string>{" 1 2 ", "1.75mm"}, {});
    ASSERT_TRUE(metric.ok());
    EXPECT_EQ(metric.outputs[3].text, " 12");
    // A calculator's own refusal names no input.
    const catalog::Run zero = run(kMetric, std::vector<std::string>{"12", "0"}, {});
    EXPECT_FALSE(zero.ok());
    EXPECT_EQ(zero.tooLarge, nullptr);
}

// Each option of a choice reaches the calculator as its own class, in the option order; an
// index out of range reads as the start class, as a group with nothing selected does.
TEST(Catalog, ClassesFollowTheOptionOrder)
{
    const std::vector<std::string> texts = {"40", "7", ""};
    auto pitchUpper = [&](std::vector<int> choices) {
        return run(kTrapezoidal, texts, choices).outputs[3].text;  // txtZ: es of the bolt's class
    };
    EXPECT_EQ(pitchUpper({0, 0}), " 0");
    EXPECT_EQ(pitchUpper({1, 0}), "-.1256467");
    EXPECT_NE(pitchUpper({2, 0}), pitchUpper({3, 0}));
    EXPECT_EQ(pitchUpper({9, 0}), pitchUpper({0, 0}));
    EXPECT_EQ(pitchUpper({}), pitchUpper({0, 0}));
    // 3A(B) keeps the nut's minor diameter in inches to four decimals.
    const std::vector<std::string> quarter = {"", "1", "4", "20", ""};
    EXPECT_FALSE(run(kUnified, quarter, std::vector<int>{1}).fourDecimals);
    EXPECT_TRUE(run(kUnified, quarter, std::vector<int>{2}).fourDecimals);
}

TEST(Catalog, DescribesTheLeadAngleInEitherLanguage)
{
    struct Case {
        threads::lead::Figures figures;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {{3.4940, 0.02360, 40.87472},
         "导程角 3.49°，导程角修正 +0.024 mm，修正后 M 值 40.875",
         "Lead angle λ 3.49°, lead-angle correction ΔM +0.024 mm, M corrected for lead angle 40.875"},
        {{21.8014, 2.38862, 85.99581},
         "导程角 21.80°，导程角修正 +2.389 mm，修正后 M 值 85.996",
         "Lead angle λ 21.80°, lead-angle correction ΔM +2.389 mm, M corrected for lead angle 85.996"},
        // A correction that rounds to nothing keeps its plus sign, whatever its last bit.
        {{0.004, -1e-15, 12.0},
         "导程角 0.00°，导程角修正 +0.000 mm，修正后 M 值 12.000",
         "Lead angle λ 0.00°, lead-angle correction ΔM +0.000 mm, M corrected for lead angle 12.000"},
        {{2.936, 0.0019, -0.4996},
         "导程角 2.94°，导程角修正 +0.002 mm，修正后 M 值 -0.500",
         "Lead angle λ 2.94°, lead-angle correction ΔM +0.002 mm, M corrected for lead angle -0.500"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(describe(c.figures, Language::Chinese), c.chinese);
        EXPECT_EQ(describe(c.figures, Language::English), c.english);
    }
}

// The extras kept for a batch are those worked out afresh, on a repeat, for texts that read as
// the same number, and after more distinct threads than are kept have come and gone.
TEST(Catalog, KeptExtrasAreTheExtrasOfTheirInputs)
{
    const auto expectSame = [](const Calculation& c, const std::vector<std::string>& texts,
                               const std::vector<int>& choices) {
        const Extras& kept = keptExtras(c, texts, choices);
        const Extras fresh = extras(c, texts, choices);
        EXPECT_EQ(kept.texts, fresh.texts) << c.command << " " << texts[0] << " " << texts[1];
        EXPECT_EQ(kept.note, fresh.note) << c.command << " " << texts[0] << " " << texts[1];
    };
    const char* diameters[] = {"3", "12", "12.0", "24.01", "45", "64", "180", "0.9", "400", "abc"};
    const char* pitches[] = {"0.2", "0.5", "0.75", "1", "1.25", "1.5", "2", "3", "6", "7", ""};
    for (int pass = 0; pass < 2; ++pass)  // the second after every slot was taken
        for (const char* d : diameters)
            for (const char* p : pitches)
                for (int external = 0; external < 3; ++external)
                    for (int internal = 0; internal < 3; ++internal) {
                        for (const char* starts : {"1", "1", "2"})  // the second "1" is a repeat
                            expectSame(kMetric, {d, p, starts}, {external, internal});
                        expectSame(kTrapezoidal, {d, p, "3.58"}, {external % 2, internal % 2});
                    }
}

}  // namespace
}  // namespace tarnwick::catalog
