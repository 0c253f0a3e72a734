#include "report/outputs.h"
#include "report/report.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tarnwick::report {
namespace {

// The fields a calculation's outputs write, for one computed example of each.
std::set<std::string> writtenFields(const Calculation& c)
{
    std::vector<Output> out;
    const std::string command = c.command;
    if (command == "trapezoidal")
        out = outputs(*threads::trapezoidal::compute({40, 7, 3.58, {}, {}}));
    else if (command == "metric")
        out = outputs(*threads::metric::compute({12, 1.75, {}, {}}));
    else if (command == "unified")
        out = outputs(*threads::unified::compute({0, 1, 4, 20, {}, 0.724}));
    else if (command == "acme")
        out = outputs(*threads::acme::compute({1, 0, 0, 5, {}, 2.595}));
    else if (command == "inch55")
        out = outputs(*threads::inch55::compute({0, 1, 2, 12, 1.157}));
    else if (command == "worm")
        out = outputs(*threads::worm::compute({22.4f, 2, 1}));
    else if (command == "inch-mm")
        out = outputs(*tools::convertSize({1.1f}));
    else if (command == "limits-mm")
        out = outputs(*tools::convertLimits({0.5f, 0.502f}));
    std::set<std::string> fields;
    for (const Output& o : out)
        EXPECT_TRUE(fields.insert(o.field).second) << o.field << " written twice";
    return fields;
}

TEST(Report, EveryResultRowIsWrittenAndEveryWrittenFieldHasARow)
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

TEST(Report, KeysAreUniqueWithinACalculationAndLabelledInBothLanguages)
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

TEST(Report, ShownTextIsTheFieldsDisplayPattern)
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

TEST(Report, LabelsJoinTheLineAndThePart)
{
    EXPECT_EQ(label(kTrapezoidal.results[3], Language::Chinese), "中径 上偏差");
    EXPECT_EQ(label(kTrapezoidal.results[3], Language::English), "Pitch dia. upper dev.");
    EXPECT_EQ(label(kUnified.results[0], Language::Chinese), "大径 最大");
    EXPECT_EQ(label(kTrapezoidal.results[0], Language::English), "Major dia.");
}

}  // namespace
}  // namespace tarnwick::report
