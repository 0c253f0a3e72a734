// Readings on the command line: the inspection's keys, batch columns and the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tarnwick/cli/app.h"

namespace {

// Exit status and captured standard output and error of one in-process run.
struct Ran {
    int status;
    std::string out, err;
};

// Prepends the program name as argv[0] and feeds `input` as standard input, so batch tests can
// pass "-" for their file.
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

// Takes `args` by value and returns the extended copy, so shared bases such as kTr40 stay the same
// across cases.
std::vector<const char*> with(std::vector<const char*> args, std::initializer_list<const char*> more)
{
    args.insert(args.end(), more);
    return args;
}

// Each case appends --format json. A reading within its limits gives status 0, and one over or
// under them gives 1.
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
        // Verdicts are compared exactly. Numbers only need to be within 5e-4, so "36.226" matches
        // 36.2262.
        if (inspection[c.key].is_string())
            EXPECT_EQ(inspection[c.key].get<std::string>(), c.text);
        else
            EXPECT_NEAR(inspection[c.key].get<double>(), std::stod(c.text), 5e-4);
        // A worm reading yields a read pitch diameter but never a verdict key.
        if (std::string_view(c.args[0]) == "worm") {
            EXPECT_FALSE(inspection.contains("m_verdict"));
        }
    }
}

// A day's readings judged in one run: the same keys as columns, one row each, status 1 when any is out.
TEST(Inspection, ReadingsAsBatchColumns)
{
    // The batch comes from standard input. Its rows are within, over and a ball reading alone, and
    // the over row alone makes the status 1.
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
    // Leading and trailing commas keep a key from matching inside a longer column name. The last
    // key has no trailing comma.
    for (const char* key : {",reading,", ",m_wire_used,", ",m_gauge_min,", ",m_gauge_max,", ",m_read_pitch,",
                            ",m_read_deviation,", ",m_verdict,", ",m_beyond,", ",best_ball,", ",ball_used,",
                            ",balls_basic,", ",balls_gauge_min,", ",balls_gauge_max,", ",balls_read_pitch,",
                            ",balls_verdict,", ",balls_beyond"})
        EXPECT_NE(header.find(key), std::string::npos) << key;
    EXPECT_NE(within.find(",36.2262,"), std::string::npos) << within;
    EXPECT_NE(within.find(",within,"), std::string::npos) << within;
    EXPECT_NE(over.find(",over,"), std::string::npos) << over;
    // The ball row ends in its verdict followed by one empty cell.
    EXPECT_TRUE(std::string_view(balls).ends_with(",within,")) << balls;

    // Without readings nothing changes: no inspection columns.
    const Ran plain = run({"trapezoidal", "--batch", "-", "--format", "csv"}, "diameter,pitch,wire\n40,7,3.58\n");
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out.find("reading"), std::string::npos);
}

// The wire of a reading by its size, or by name: the best size for the groove, (P/2)/cos(α/2), or
// the tab's listed size nearest it. Over it the comparator's limits are a real measurement even
// where the tab's wire list has none (M64×6), and the wire used is stated.
TEST(Inspection, WiresChosenBySizeBestOrNearest)
{
    // The worked numbers follow (P/2)/cos(α/2). M64x6 gives 3/cos 30° = 3.4641, M12x1.75 gives
    // 0.875/cos 30° = 1.0104, and the module-4 worm, with P = 4π, gives 6.2832/cos 20° = 6.6864.
    const std::vector<const char*> m64{"metric", "--diameter", "64", "--pitch", "6"};
    const std::vector<const char*> m12{"metric", "--diameter", "12", "--pitch", "1.75", "--external", "6g"};
    const std::vector<const char*> worm4{"worm", "--diameter", "40", "--module", "4", "--starts", "1"};
    struct Case {
        const char* name;
        std::vector<const char*> args;
        const char* key;
        double value;
    } cases[] = {
        {"M64x6 best", with(m64, {"--wire", "best"}), "m_preferred_wire_used", 3.4641},
        {"M64x6 best, limits", with(m64, {"--wire", "best"}), "m_preferred_gauge_min", 64.9253},
        {"M64x6 best, at basic", with(m64, {"--wire", "BEST"}), "m_preferred_basic", 65.3016},
        {"M64x6 nearest listed", with(m64, {"--wire", "nearest"}), "m_preferred_wire_used", 3.287},
        {"M64x6 nearest, limits", with(m64, {"--wire", "nearest"}), "m_preferred_gauge_max", 64.6742},
        {"second-choice by size", with(m12, {"--wire-second", "1.1"}), "m_second_wire_used", 1.1},
        {"second-choice best", with(m12, {"--wire-second", "best"}), "m_second_wire_used", 1.0104},
        {"second-choice read over it", with(m12, {"--wire-second", "1.1", "--reading-second", "12.55"}),
         "m_second_read_pitch", 10.7635},
        {"the preferred keeps its own", with(m12, {"--wire-second", "1.1"}), "m_preferred_wire_used", 1.008},
        {"worm best", with(worm4, {"--wire", "best"}), "m_wire_used", 6.6864},
        {"worm nearest", with(worm4, {"--wire", "nearest"}), "m_wire_used", 5.176},
        {"worm at basic", with(worm4, {"--wire", "nearest"}), "m_basic", 43.1244},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran ran = run(with(c.args, {"--format", "json"}));
        EXPECT_EQ(ran.status, 0) << ran.err;
        // A missing "inspection" yields an empty object, so the ASSERT below fails cleanly instead
        // of throwing.
        const auto inspection = nlohmann::json::parse(ran.out).value("inspection", nlohmann::json::object());
        ASSERT_TRUE(inspection.contains(c.key)) << ran.out;
        EXPECT_NEAR(inspection[c.key].get<double>(), c.value, 5e-5);
    }

    // As batch columns, and refused naming the option or column and the forms it takes.
    const Ran batch = run({"metric", "--batch", "-", "--format", "csv", "--lang", "en"},
                          "diameter,pitch,wire,wire_second\n64,6,best,nearest\n12,1.75,nearest,0.8mm\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_NE(batch.out.find(",best,nearest,,,3.4641,65.3016,64.9253,65.2056,"), std::string::npos) << batch.out;
    EXPECT_NE(batch.out.find(",nearest,0.8mm,"), std::string::npos) << batch.out;  // the refused row as read
    EXPECT_NE(batch.err.find("line 3: column wire_second: \"0.8mm\" is not a wire; accepted: a positive diameter "
                             "in mm, best or nearest"),
              std::string::npos)
        << batch.err;
    // Option values that are not wires are usage errors with status 2. "near" is not taken for
    // nearest, and 0 and -1 are not positive.
    for (const char* bad : {"abc", "0", "-1", "bestest", "near"}) {
        SCOPED_TRACE(bad);
        const Ran ran = run(with(m64, {"--wire", bad, "--lang", "en"}));
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err, std::string("tarnwick-cli: --wire: \"") + bad +
                               "\" is not a wire; accepted: a positive diameter in mm, best or nearest\n");
    }
    EXPECT_EQ(run(with(m12, {"--wire-second", "x"})).status, 2);
    // The worm has one M value, so it has no --wire-second option at all.
    EXPECT_EQ(run(with(worm4, {"--wire-second", "best"})).status, 2);  // the worm has one M value
}

// A bad option value is a usage error (status 2), while a bad batch cell only refuses its row
// (status 1). Without --lang, the messages checked are the Chinese ones.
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
