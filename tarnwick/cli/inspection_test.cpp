// Readings on the command line: the inspection's keys, batch columns and the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarnwick/cli/app.h"

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran run(std::vector<const char*> args, const std::string& input = {})
{
    args.insert(args.begin(), "tarnwick-cli");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tarnwick::cli::run(static_cast<int>(args.size()), args.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// Tr40x7-7e/7H over 3.58 mm wires, the tab's worked example.
const std::vector<const char*> kTr40{"trapezoidal", "--diameter", "40", "--pitch", "7", "--external", "7e", "--wire", "3.58"};

std::vector<const char*> with(std::vector<const char*> args, std::initializer_list<const char*> more)
{
    args.insert(args.end(), more);
    return args;
}

TEST(Inspection, AReadingGivesThePitchDiameterItsVerdictAndTheExitStatus)
{
    struct Case {
        const char* name;
        std::vector<const char*> args;
        int status;
        const char* key;
        const char* text;
    } cases[] = {
        {"within", with(kTr40, {"--reading", "40.600"}), 0, "m_read_pitch", "36.226"},
        {"within, verdict", with(kTr40, {"--reading", "40.600"}), 0, "m_verdict", "within"},
        {"over", with(kTr40, {"--reading", "40.850"}), 1, "m_verdict", "over"},
        {"nut over best balls, at basic", with(kTr40, {"--ball-reading", "31.914"}), 0, "balls_read_pitch", "36.5"},
        {"nut over best balls, under 7H", with(kTr40, {"--ball-reading", "31.9"}), 1, "balls_verdict", "under"},
        {"metric second-choice wire", {"metric", "--diameter", "12", "--pitch", "1.75", "--reading-second", "11.5"}, 1, "m_second_verdict", "under"},
        {"worm has no verdict", {"worm", "--diameter", "22.4", "--module", "2", "--starts", "1", "--reading", "26"}, 0, "m_read_pitch", "20.9865"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(with(c.args, {"--format", "json"}));
        EXPECT_EQ(ran.status, c.status) << ran.err;
        const auto object = nlohmann::json::parse(ran.out);
        ASSERT_TRUE(object.contains("inspection")) << ran.out;
        const auto& inspection = object["inspection"];
        ASSERT_TRUE(inspection.contains(c.key)) << ran.out;
        if (inspection[c.key].is_string())
            EXPECT_EQ(inspection[c.key].get<std::string>(), c.text);
        else
            EXPECT_NEAR(inspection[c.key].get<double>(), std::stod(c.text), 5e-4);
        if (std::string_view(c.args[0]) == "worm") {
            EXPECT_FALSE(inspection.contains("m_verdict"));
        }
    }
}

// A day's readings judged in one run: the same keys as columns, one row each, status 1 when any is out.
TEST(Inspection, ReadingsAsBatchColumns)
{
    const Ran ran = run({"trapezoidal", "--batch", "-", "--format", "csv"},
                        "diameter,pitch,external,wire,reading,ball_reading\n"
                        "40,7,7e,3.58,40.600,\n"
                        "40,7,7e,3.58,40.850,\n"
                        "40,7,7e,3.58,,31.914\n");
    EXPECT_EQ(ran.status, 1);
    std::istringstream lines(ran.out);
    std::string header, within, over, balls;
    std::getline(lines, header);
    std::getline(lines, within);
    std::getline(lines, over);
    std::getline(lines, balls);
    for (const char* key : {",reading,", ",m_wire_used,", ",m_gauge_min,", ",m_gauge_max,", ",m_read_pitch,",
                            ",m_read_deviation,", ",m_verdict,", ",m_beyond,", ",best_ball,", ",ball_used,",
                            ",balls_basic,", ",balls_gauge_min,", ",balls_gauge_max,", ",balls_read_pitch,",
                            ",balls_verdict,", ",balls_beyond"})
        EXPECT_NE(header.find(key), std::string::npos) << key;
    EXPECT_NE(within.find(",36.2262,"), std::string::npos) << within;
    EXPECT_NE(within.find(",within,"), std::string::npos) << within;
    EXPECT_NE(over.find(",over,"), std::string::npos) << over;
    EXPECT_TRUE(std::string_view(balls).ends_with(",within,")) << balls;

    // Without readings nothing changes: no inspection columns.
    const Ran plain = run({"trapezoidal", "--batch", "-", "--format", "csv"}, "diameter,pitch,wire\n40,7,3.58\n");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.find("reading"), std::string::npos);
}

TEST(Inspection, BadReadingsAreUsageErrorsOrRefusedRows)
{
    EXPECT_EQ(run(with(kTr40, {"--reading", "abc"})).status, 2);
    EXPECT_NE(run(with(kTr40, {"--reading", "-1"})).err.find("--reading：“-1”不是读数"), std::string::npos);
    // Reading options only where the tab has what they read.
    EXPECT_EQ(run({"worm", "--ball-reading", "20"}).status, 2);
    EXPECT_EQ(run({"inch-mm", "--reading", "20"}).status, 2);
    const Ran refused = run({"trapezoidal", "--batch", "-", "--format", "csv"}, "diameter,pitch,reading\n40,7,zero\n");
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("reading 列：“zero”不是读数"), std::string::npos) << refused.err;
}

}  // namespace
