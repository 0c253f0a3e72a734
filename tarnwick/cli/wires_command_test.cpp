// `tarnwick-cli wires`: each tab's wire set from the tables the calculators look their wires up in.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tarnwick/cli/app.h"

namespace {

struct Ran {
    int status;
    std::string out, err;
};

Ran run(std::vector<const char*> args)
{
    args.insert(args.begin(), "tarnwick-cli");
    std::istringstream in;
    std::ostringstream out, err;
    const int status = tarnwick::cli::run(static_cast<int>(args.size()), args.data(), in, out, err);
    return {status, out.str(), err.str()};
}

// A few rows of each set, in every format: the metric pitch 0.5 has no second-choice wire, 1.25
// takes 0.794; the worm's module 3 takes 5.176; the ACME list ends at 4.733, the others at 4.773.
TEST(WiresCommand, ListsEachTabsWireSet)
{
    struct Case {
        std::vector<const char*> args;
        std::vector<const char*> lines;  // lines the output holds, from their start
        const char* absent = nullptr;    // a text it does not
    } cases[] = {
        {{"wires", "--format", "csv"},
         {"command,pitch,module,preferred,second,wire", "metric,0.5,,0.291,,", "metric,1.25,,0.724,0.794,",
          "worm,,3,,,5.176", "trapezoidal,,,,,0.511", "acme,,,,,4.733", "inch55,,,,,4.773", "unified,,,,,2.020"},
         "inch-mm"},
        {{"wires", "metric", "--format", "tsv"}, {"metric\t5.5\t\t3.177\t3.287\t"}, "worm"},
        {{"wires", "worm", "--format", "json"},
         {"{\"command\":\"worm\",\"module\":0.3,\"wire\":0.511}", "{\"command\":\"worm\",\"module\":2.0,\"wire\":3.468}"}},
        {{"wires", "metric", "--format", "json"},
         {"{\"command\":\"metric\",\"pitch\":0.5,\"preferred\":0.291}",
          "{\"command\":\"metric\",\"pitch\":0.6,\"preferred\":0.343,\"second\":0.402}"}},
        {{"wires", "metric", "--lang", "en"},
         {"Metric (metric), mm", "  Pitch  Preferred wire  Second-choice wire", "    0.5           0.291",
          "   1.25           0.724               0.794"}},
        {{"wires", "acme", "--lang", "zh"}, {"ACME螺纹 (acme), mm", "  选择三针", "  0.866  1.008  1.047"}, "0.511"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.status, 0) << ran.err;
        for (const char* line : c.lines)  // at the start of a line
            EXPECT_NE(("\n" + ran.out).find("\n" + std::string(line)), std::string::npos) << line << " in\n" << ran.out;
        if (c.absent) {
            EXPECT_EQ(ran.out.find(c.absent), std::string::npos) << ran.out;
        }
    }
    const Ran bad = run({"wires", "inch-mm", "--lang", "en"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.err, "tarnwick-cli: wires: \"inch-mm\" is not a thread command; accepted: trapezoidal, metric, "
                       "unified, acme, worm, inch55\n");
}

}  // namespace
