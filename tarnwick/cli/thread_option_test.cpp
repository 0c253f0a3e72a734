// --thread and the thread column: every form a drawing writes reads into the command's inputs
// and classes, and the designation of what was computed comes back the standards' way.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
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

std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t start = text.find(from);
    if (start == std::string::npos)
        return {};
    const std::size_t end = text.find(to, start + from.size());
    return text.substr(start + from.size(), end - start - from.size());
}

TEST(ThreadOption, EveryFormReadsIntoTheInputsAndIsWrittenBack)
{
    struct Case {
        const char* command;
        const char* thread;
        const char* inputs;       // the JSON inputs object
        const char* designation;  // the designation result
    } cases[] = {
        {"metric", "M12", R"j({"diameter":"12","pitch":"1.75","starts":"1","external":"6f","internal":"5H"})j", "M12×1.75-5H/6f"},
        {"metric", "M12x1.25", R"j({"diameter":"12","pitch":"1.25","starts":"1","external":"6f","internal":"5H"})j", "M12×1.25-5H/6f"},
        {"metric", "M12×1.25-6g", R"j({"diameter":"12","pitch":"1.25","starts":"1","external":"6g","internal":"5H"})j", "M12×1.25-5H/6g"},
        {"metric", "m12 - 6H/6g", R"j({"diameter":"12","pitch":"1.75","starts":"1","external":"6g","internal":"6H"})j", "M12×1.75-6H/6g"},
        {"metric", "M16x1.5-7H", R"j({"diameter":"16","pitch":"1.5","starts":"1","external":"6f","internal":"7H"})j", "M16×1.5-7H/6f"},
        {"metric", "M16×Ph3P1.5-6H", R"j({"diameter":"16","pitch":"1.5","starts":"2","external":"6f","internal":"6H"})j",
         "M16×Ph3P1.5-6H/6f"},
        {"trapezoidal", "Tr40x7-7e", R"j({"diameter":"40","pitch":"7","starts":"1","external":"7e","internal":"7H"})j",
         "Tr40×7-7H/7e"},
        {"trapezoidal", "Tr40x14(P7)LH-7e", R"j({"diameter":"40","pitch":"7","starts":"2","external":"7e","internal":"7H"})j",
         "Tr40×14(P7)LH-7H/7e"},
        {"trapezoidal", "TR 40 X 7 - 8H/8c", R"j({"diameter":"40","pitch":"7","starts":"1","external":"8c","internal":"8H"})j",
         "Tr40×7-8H/8c"},
        {"unified", "1/4-20 UNC-2A", R"j({"whole":"","numerator":"1","denominator":"4","tpi":"20","class":"2A(B)"})j",
         "1/4-20 UNC-2B/2A"},
        {"unified", "1/2-13UNC-2B", R"j({"whole":"","numerator":"1","denominator":"2","tpi":"13","class":"2A(B)"})j",
         "1/2-13 UNC-2B/2A"},
        {"unified", "1/2 UNC-3A", R"j({"whole":"","numerator":"1","denominator":"2","tpi":"13","class":"3A(B)"})j",
         "1/2-13 UNC-3B/3A"},
        {"unified", "1 1/4-7 unc-1a", R"j({"whole":"1","numerator":"1","denominator":"4","tpi":"7","class":"1A(B)"})j",
         "1 1/4-7 UNC-1B/1A"},
        {"unified", "#10-32 UNF-2A", R"j({"whole":"","numerator":"19","denominator":"100","tpi":"32","class":"2A(B)"})j",
         "#10-32 UNF-2B/2A"},
        {"acme", "1-5 ACME-2G", R"j({"whole":"1","numerator":"","denominator":"","tpi":"5","class":"2G"})j", "1-5 ACME-2G"},
        {"acme", "1/2-10 acme-4g", R"j({"whole":"","numerator":"1","denominator":"2","tpi":"10","class":"4G"})j",
         "1/2-10 ACME-4G"},
        {"inch55", "1/2-12 BSW", R"j({"whole":"","numerator":"1","denominator":"2","tpi":"12"})j", "1/2-12 BSW"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.thread);
        const Ran ran = run({c.command, "--thread", c.thread, "--format", "json"});
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(between(ran.out, "\"inputs\":", ",\"results\""), c.inputs) << ran.out;
        EXPECT_EQ(between(ran.out, "\"designation\":\"", "\""), c.designation) << ran.out;
    }
}

TEST(ThreadOption, OptionsGivenBesideTheThreadOverrideIt)
{
    const Ran ran = run({"metric", "--thread", "M12-6H/6g", "--internal", "7H", "--format", "csv"});
    EXPECT_NE(ran.out.find("\n12,1.75,1,6g,7H,"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find(",M12×1.75-7H/6g,"), std::string::npos) << ran.out;
}

TEST(ThreadOption, RefusesAnotherKindAClassTheTabLacksAndMalformedText)
{
    struct Case {
        const char* command;
        const char* thread;
        const char* says;
    } cases[] = {
        {"metric", "Tr40x7-7e", "M12×1.75-6H/6g"},
        {"trapezoidal", "M12-6g", "Tr40×7-7H/7e"},
        {"unified", "1-5 ACME-2G", "1/4-20 UNC-2A"},
        {"inch55", "1/4-20 UNC-2A", "1/2-12 BSW"},
        {"metric", "M12-5g6g", "6f, 6g, 6h"},
        {"metric", "M12-4H", "5H, 6H, 7H"},
        {"trapezoidal", "Tr40x7-9c", "9c"},
        {"metric", "M", "M"},
        {"metric", "", ""},
        {"metric", "M12x", "M12"},
        {"metric", "M7.3", "7.3"},
        {"unified", "1/4-0 UNC", "1/4"},
        {"unified", "1/4 UNS", "UNS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.thread);
        const Ran ran = run({c.command, "--thread", c.thread});
        EXPECT_EQ(ran.status, 2);
        EXPECT_EQ(ran.err.rfind("tarnwick-cli: --thread：", 0), 0u) << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
        EXPECT_EQ(ran.out, "");
    }
}

TEST(ThreadOption, ABatchTakesAThreadColumnAndMetricRowsShowTheTableLimitsBesideTheTabs)
{
    const Ran ran = run({"metric", "--batch", "-", "--format", "csv"},
                        "thread,internal\nM12x1.75-6g,6H\nM1-6f,\nM12-6x,\n");
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.out.find("\n2,12,1.75,1,6g,6H,12.00,-.03,-.29,"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find(",M12×1.75-6H/6g,11.966,11.701,10.829,10.679,10.863,11.063,10.106,10.441,12.000,,\n"),
              std::string::npos)
        << ran.out;
    // M1 has no 6f nor 6H in the table: those cells stay empty, the row is computed, stderr and
    // the row's note say why.
    EXPECT_NE(ran.out.find(",M1×0.25-5H/6f,,,,,"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("公差带 6f 对此螺距不存在。\"\n"), std::string::npos) << ran.out;
    EXPECT_NE(ran.err.find("第 3 行："), std::string::npos) << ran.err;
    EXPECT_NE(ran.err.find("第 4 行：thread 列："), std::string::npos) << ran.err;
}

// A multi-start thread (Tr40×14(P7), M16×Ph3P1.5) is computed with its pitch; its starts give
// the helix a lead of starts × pitch, which only the lead-angle figures and the nut's balls see.
TEST(ThreadOption, AMultiStartThreadHasTheLeadOfItsStarts)
{
    // How a command measures: over its wires and between two balls in its nut, all at the
    // basic pitch diameter of its tab.
    struct Thread {
        const char* command;
        const char* singleStart;             // the same size and pitch with one start
        std::vector<const char*> measuring;  // the wire and ball options
        double d2, pitch, flankAngle, ball;  // mm, mm, degrees, mm
        std::vector<std::string> mValues;    // the keys of its M values
    };
    const Thread trapezoidal{"trapezoidal", "Tr40x7-7e", {"--wire", "3.58", "--ball", "3.58"}, 36.5, 7, 30, 3.58, {"m"}};
    // The metric tab's d2 = d - 0.64952 P, a Single; its two table wires of pitch 1.5.
    const Thread metric{"metric", "M16x1.5-6H", {"--ball", "0.866"}, double(float(16 - 0.64952 * 1.5)), 1.5, 60, 0.866,
                        {"m_preferred", "m_second"}};
    struct Case {
        const char* name;
        const Thread* thread;
        std::vector<const char*> args;
        double lead;              // mm
        const char* correction;   // ΔM over the wire of each M value, as shown
        double ballsCorrection;   // the nut over two balls against the plane formula, mm
        const char* designation;
    } cases[] = {
        {"single start", &trapezoidal, {"--thread", "Tr40x7-7e"}, 7, "+0.024", -0.0245, "Tr40×7-7H/7e"},
        {"P7, two starts", &trapezoidal, {"--thread", "Tr40x14(P7)-7e"}, 14, "+0.094", -0.0980, "Tr40×14(P7)-7H/7e"},
        {"left hand", &trapezoidal, {"--thread", "tr40x14(p7)lh-7e"}, 14, "+0.094", -0.0980, "Tr40×14(P7)LH-7H/7e"},
        {"starts as an option", &trapezoidal, {"--diameter", "40", "--pitch", "7", "--external", "7e", "--starts", "2"}, 14,
         "+0.094", -0.0980, "Tr40×14(P7)-7H/7e"},
        {"starts over the thread", &trapezoidal, {"--thread", "Tr40x7-7e", "--starts", "3"}, 21, "+0.209", -0.2212,
         "Tr40×21(P7)-7H/7e"},
        {"metric, single start", &metric, {"--thread", "M16x1.5-6H"}, 1.5, "+0.001", -0.00068, "M16×1.5-6H/6f"},
        {"metric Ph3P1.5, two starts", &metric, {"--thread", "M16×Ph3P1.5-6H"}, 3, "+0.003", -0.00270, "M16×Ph3P1.5-6H/6f"},
        {"metric, starts over the thread", &metric, {"--thread", "M16x1.5-6H", "--starts", "2"}, 3, "+0.003", -0.00270,
         "M16×Ph3P1.5-6H/6f"},
    };
    const auto json = [](const Thread& thread, std::vector<const char*> args) {
        args.insert(args.begin(), thread.command);
        args.insert(args.end(), thread.measuring.begin(), thread.measuring.end());
        args.insert(args.end(), {"--format", "json"});
        const Ran ran = run(args);
        EXPECT_EQ(ran.status, 0) << ran.err;
        return nlohmann::json::parse(ran.out);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Thread& t = *c.thread;
        const nlohmann::json line = json(t, c.args);
        const nlohmann::json& results = line["results"];
        EXPECT_EQ(results["designation"], c.designation);
        // λ = atan(L / (π d2)) at the basic pitch diameter, for every M value.
        const double lambda = std::atan(c.lead / (std::numbers::pi * t.d2)) * 180 / std::numbers::pi;
        for (const std::string& m : t.mValues) {
            SCOPED_TRACE(m);
            EXPECT_NEAR(results[m + "_lead_angle"]["value"].get<double>(), lambda, 1e-9);
            EXPECT_EQ(results[m + "_lead_correction"]["text"], c.correction);
            EXPECT_NEAR(results[m + "_corrected"]["value"].get<double>(),
                        results[m]["value"].get<double>() + results[m + "_lead_correction"]["value"].get<double>(), 1e-5);
        }
        // D2 + (P/2) cot(α/2) - W (1 + 1/sin(α/2)), less what the helix lets the balls rise.
        const double half = t.flankAngle / 2 * std::numbers::pi / 180;
        const double plane = t.d2 + t.pitch / 2 / std::tan(half) - t.ball * (1 + 1 / std::sin(half));
        EXPECT_NEAR(line["inspection"]["balls_basic"].get<double>() - plane, c.ballsCorrection, 0.0002);
        // The tab's own figures do not see the lead.
        const nlohmann::json single = json(t, {"--thread", t.singleStart});
        for (const auto& [key, result] : single["results"].items())
            if (key.find("lead") == std::string::npos && key.find("corrected") == std::string::npos && key != "designation") {
                EXPECT_EQ(results[key], result) << key;
            }
    }
    // A batch takes starts as a column, and refuses what is no whole number of 1 or more.
    struct Batch {
        const char* command;
        const char* rows;
        const char* computed;     // the start of the row computed
        const char* designation;  // its designation
    } batches[] = {
        {"trapezoidal", "diameter,pitch,starts\n40,7,2\n40,7,1.5\n", "\n2,40,7,2,7h,7H,", ",Tr40×14(P7)-7H/7h,"},
        {"metric", "diameter,pitch,starts\n16,1.5,2\n16,1.5,1.5\n", "\n2,16,1.5,2,6f,5H,", ",M16×Ph3P1.5-5H/6f,"},
    };
    for (const Batch& b : batches) {
        SCOPED_TRACE(b.command);
        const Ran batch = run({b.command, "--batch", "-", "--format", "csv", "--lang", "en"}, b.rows);
        EXPECT_EQ(batch.status, 1);
        EXPECT_NE(batch.out.find(b.computed), std::string::npos) << batch.out;
        EXPECT_NE(batch.out.find(b.designation), std::string::npos) << batch.out;
        EXPECT_NE(batch.err.find("line 3: column starts: \"1.5\" is not a whole number of 1 or more"), std::string::npos)
            << batch.err;
    }
}

}  // namespace
