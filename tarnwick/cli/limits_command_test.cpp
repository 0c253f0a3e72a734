// tarnwick-cli limits and series end to end: designations to table limits, the formats, batches
// and refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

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

TEST(LimitsCommand, DesignationFormsGiveTheLimitsOfTheirClassesOnly)
{
    struct Case {
        const char* thread;
        const char* csv;  // header and row, as written
    } cases[] = {
        {"M12x1.75-6H/6g",
         "thread,designation,d_max,d_min,d2_max,d2_min,D2_min,D2_max,D1_min,D1_max,D_min,error\n"
         "M12x1.75-6H/6g,M12×1.75-6H/6g,11.966,11.701,10.829,10.679,10.863,11.063,10.106,10.441,12.000,\n"},
        {"M12-6g",  // the coarse pitch implied
         "thread,designation,d_max,d_min,d2_max,d2_min,error\nM12-6g,M12×1.75-6g,11.966,11.701,10.829,10.679,\n"},
        {"m 6 - 6g", "thread,designation,d_max,d_min,d2_max,d2_min,error\nm 6 - 6g,M6×1-6g,5.974,5.794,5.324,5.212,\n"},
        {"M16-6H", "thread,designation,D2_min,D2_max,D1_min,D1_max,D_min,error\n"
                   "M16-6H,M16×2-6H,14.701,14.913,13.835,14.210,16.000,\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.thread);
        const Ran ran = run({"limits", c.thread, "--format", "csv"});
        EXPECT_EQ(ran.status, 0) << ran.err;
        EXPECT_EQ(ran.out, c.csv);
    }
    const Ran json = run({"limits", "M12×1.25-4h6h", "--format", "json"});
    EXPECT_EQ(json.out, "{\"command\":\"limits\",\"thread\":\"M12×1.25-4h6h\",\"designation\":\"M12×1.25-4h6h\","
                        "\"limits\":{\"d_max\":12.0,\"d_min\":11.788,\"d2_max\":11.188,\"d2_min\":11.103}}\n");
    const Ran table = run({"limits", "M12x1.75-6g", "--lang", "en"});
    EXPECT_NE(table.out.find("Pitch dia. d2 max.    10.829 mm"), std::string::npos) << table.out;
    // Without --lang, the locale's language, as every command speaks.
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    const Ran byLocale = run({"limits", "M12x1.75-6g"});
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(byLocale.out, table.out);
}

TEST(LimitsCommand, RefusesWhatTheTablesDoNotDefine)
{
    struct Case {
        std::vector<const char*> args;
        int status;
        const char* says;
    } cases[] = {
        {{"limits", "M12"}, 1, "没有公差带"},
        {{"limits", "Tr40x7-7e"}, 1, "不是米制普通螺纹"},
        {{"limits", "M12x1.75-3h"}, 1, "3h"},
        {{"limits", "M12x1.75-6x"}, 1, "6x"},
        {{"limits", "bolt"}, 1, "bolt"},
        {{"limits"}, 2, "缺少 THREAD"},
        {{"limits", "M12-6g", "--batch", "-"}, 2, "不能同时给出"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Ran ran = run(c.args);
        EXPECT_EQ(ran.status, c.status);
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
    }
}

TEST(LimitsCommand, BatchWritesEveryKeyAndGoesOnPastARefusedRow)
{
    const Ran ran = run({"limits", "--batch", "-", "--format", "csv"}, "thread\nM6-6g\nM8x1.25-3h\nM8x1.25-6H/6g\n");
    EXPECT_EQ(ran.status, 1);
    EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')),
              "line,thread,designation,d_max,d_min,d2_max,d2_min,D2_min,D2_max,D1_min,D1_max,D_min,error");
    EXPECT_NE(ran.out.find("\n2,M6-6g,M6×1-6g,5.974,5.794,5.324,5.212,,,,,,\n"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("\n4,M8x1.25-6H/6g,M8×1.25-6H/6g,7.972,7.760,7.160,7.042,7.188,7.348,6.647,6.912,8.000,\n"),
              std::string::npos) << ran.out;
    EXPECT_NE(ran.err.find("第 3 行："), std::string::npos) << ran.err;
    EXPECT_EQ(run({"limits", "--batch", "-"}, "diameter\n12\n").status, 2);
}

TEST(SeriesCommand, ListsEachSeriesFromItsTable)
{
    struct Case {
        const char* series;
        const char* line;  // one line of the CSV
    } cases[] = {
        {"metric", "M,M12,12,mm,1.75 1.5 1.25\n"},
        {"unified", "UNC,1/4,0.25,in,20\n"},
        {"unified", "UNC,#10,0.19,in,24\n"},
        {"trapezoidal", "Tr,Tr10,10,mm,2 1.5\n"},
        {"acme", "ACME,1/2,0.5,in,10\n"},
        {"whitworth", "BSW,1/2,0.5,in,12\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const Ran ran = run({"series", c.series, "--format", "csv"});
        EXPECT_EQ(ran.status, 0);
        EXPECT_EQ(ran.out.rfind("series,size,diameter,unit,pitches\n", 0), 0u);
        EXPECT_NE(ran.out.find(std::string("\n") + c.line), std::string::npos) << ran.out;
    }
    EXPECT_EQ(run({"series", "sae"}).status, 2);
}

}  // namespace
