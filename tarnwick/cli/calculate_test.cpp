// Sizes and classes as users write them, and which results need a wire.
#include <gtest/gtest.h>

#include "tarnwick/catalog/designation.h"
#include "tarnwick/cli/calculate.h"

using namespace tarnwick;

namespace {

TEST(ParseSize, FillsTheThreeFieldsAsAUserWould)
{
    struct Case {
        const char* text;
        const char *whole, *numerator, *denominator;
    } cases[] = {
        {"1", "1", "", ""},          {"1/4", "", "1", "4"},        {"1-1/4", "1", "1", "4"},
        {"1 1/4", "1", "1", "4"},    {" 2  3/8 ", "2", "3", "8"},  {"0.5", "0.5", "", ""},
        {"-1/4", "", "-1", "4"},     {"1-3/16", "1", "3", "16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto size = cli::parseSize(c.text);
        ASSERT_TRUE(size);
        EXPECT_EQ(size->whole, c.whole);
        EXPECT_EQ(size->numerator, c.numerator);
        EXPECT_EQ(size->denominator, c.denominator);
    }
    for (const char* wrong : {"", " ", "1/4/2", "1/", "/4", "1 1", "1-/4", "1 2 1/4"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(cli::parseSize(wrong));
    }
}

TEST(ParseChoice, TakesCaptionsAndShortFormsExactly)
{
    const catalog::Choice& unified = catalog::kUnified.choices[0];
    EXPECT_EQ(cli::parseChoice(unified, "2A(B)"), 1);
    EXPECT_EQ(cli::parseChoice(unified, "3A"), 2);
    EXPECT_FALSE(cli::parseChoice(unified, "2a"));
    EXPECT_FALSE(cli::parseChoice(unified, "2B"));
    EXPECT_EQ(cli::acceptedChoices(unified), "1A, 2A, 3A, 1A(B), 2A(B), 3A(B)");
    // A bolt class and a nut class differ only by case.
    const catalog::Choice& external = catalog::kTrapezoidal.choices[0];
    EXPECT_EQ(cli::parseChoice(external, "7h"), 0);
    EXPECT_FALSE(cli::parseChoice(external, "7H"));
    EXPECT_EQ(cli::acceptedChoices(external), "7h, 7e, 8e, 8c");
}

TEST(Calculate, LeavesTheMeasurementOutWithoutAWireOnly)
{
    cli::Request request(catalog::kTrapezoidal);
    request.texts = {"40", "7", ""};
    const auto without = cli::calculate(request);
    ASSERT_TRUE(without.error.empty());
    for (const cli::Shown& shown : without.results)
        EXPECT_FALSE(std::string_view(shown.row->key).starts_with("m")) << shown.row->key;
    // The best wire, raw as the window writes it, then the designation beside the tab's results.
    EXPECT_EQ(without.results[without.results.size() - 2].text, " 3.626");
    EXPECT_EQ(without.results.back().text, "Tr40×7-7H/7h");

    request.texts[2] = "3.580";
    request.choices = {1, 0};  // 7e, 7H
    request.wire = true;
    const auto with = cli::calculate(request);
    EXPECT_EQ(with.results.size(), catalog::kTrapezoidal.results.size() + 1);
    // The M value's lower deviation, then the three figures of its lead-angle correction.
    EXPECT_EQ(with.results[with.results.size() - 5].text, "-.47");
    EXPECT_EQ(with.results[with.results.size() - 2].text, "40.875");

    // The metric tab gives both wires and their M values at once, wire or not.
    cli::Request metric(catalog::kMetric);
    metric.texts = {"12", "1.75"};
    EXPECT_EQ(cli::calculate(metric).results.size(),
              catalog::kMetric.results.size() + catalog::extraResults(catalog::kMetric).size());
}

// A batch asks into one answer row after row: what a row leaves is what a fresh answer holds,
// whatever the row before left (a refusal, empty fields and their notes, other classes). The
// writers put a figure's text out unquoted: it holds nothing a CSV cell quotes or JSON escapes.
TEST(Calculate, ARowReusingTheAnswerGetsWhatAFreshAnswerGets)
{
    struct Case {
        const catalog::Calculation* calculation;
        std::vector<std::string> texts;
        std::vector<int> choices;
    } cases[] = {
        {&catalog::kMetric, {"12", "1.75", "1"}, {1, 1}},
        {&catalog::kMetric, {"3", "0.5", "1"}, {0, 0}},      // no wire for the pitch, class undefined
        {&catalog::kMetric, {"12", "abc", "1"}, {1, 1}},     // refused
        {&catalog::kMetric, {"1e30", "1e-30", "1"}, {2, 2}},  // figures in exponent form
        {&catalog::kMetric, {"64", "6", "2"}, {2, 2}},
        {&catalog::kTrapezoidal, {"40", "7", "3.58"}, {1, 0}},
    };
    cli::Answer reused;
    for (const Case& c : cases) {
        cli::Request request(*c.calculation);
        request.texts = c.texts;
        request.choices = c.choices;
        request.wire = true;
        SCOPED_TRACE(c.texts[0] + " " + c.texts[1]);
        cli::calculate(request, reused);
        const cli::Answer fresh = cli::calculate(request);
        EXPECT_EQ(reused.error, fresh.error);
        EXPECT_EQ(reused.note, fresh.note);
        EXPECT_EQ(reused.blanks, fresh.blanks);
        ASSERT_EQ(reused.results.size(), fresh.results.size());
        for (std::size_t i = 0; i < fresh.results.size(); ++i) {
            const cli::Shown& shown = reused.results[i];
            EXPECT_EQ(shown.row, fresh.results[i].row);
            EXPECT_EQ(shown.text, fresh.results[i].text);
            EXPECT_EQ(shown.figure.has_value(), fresh.results[i].figure.has_value());
            if (shown.figure) {
                EXPECT_EQ(shown.text.find_first_not_of(" 0123456789.+-ENaIf"), std::string::npos) << shown.text;
            }
        }
    }
}

}  // namespace

#include "tarnwick/cli/glossary_lookup.h"
#include "tarnwick/tools/glossary.h"

namespace {

TEST(GlossaryText, ConvertsBetweenTheFieldsUnitsAndUtf8)
{
    const std::string text = "螺母 nuts \xF0\x9F\x94\xA9";  // a character beyond the BMP: a surrogate pair
    const std::u16string units = tools::toUtf16(text);
    EXPECT_EQ(units.size(), 10u);
    EXPECT_EQ(tools::toUtf8(units), text);
    // A stray byte, an overlong form and an encoded surrogate: a replacement character a byte.
    EXPECT_EQ(tools::toUtf16("a\xFF" "b\xC0\xAF" "\xED\xA0\x80"), u"a\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
    EXPECT_EQ(tools::toUtf8(u"\xD800x"), "\xEF\xBF\xBDx");
}

TEST(GlossaryText, StopsCarryTheirContext)
{
    const auto stops = cli::glossaryStops("螺母", 5);
    ASSERT_FALSE(stops.empty());
    for (const cli::Stop& stop : stops) {
        EXPECT_EQ(stop.match, "螺母");
        EXPECT_LE(tools::toUtf16(stop.before).size(), 5u);
        EXPECT_LE(tools::toUtf16(stop.after).size(), 5u);
        EXPECT_EQ(stop.before.find('\n'), std::string::npos);
    }
    for (std::size_t i = 1; i < stops.size(); ++i)
        EXPECT_LT(stops[i - 1].position, stops[i].position);
}

}  // namespace
