// tarnwick-cli end to end: options, batches, formats and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "common/cli/format.h"
#include "common/cli/output.h"
#include "tarnwick/cli/app.h"
#include "version.h"

namespace {

using namespace tarnwick::cli;

// The messages these tests expect are the Chinese ones a C locale gets.
const bool kCLocale = ::setenv("LC_ALL", "C.UTF-8", 1) == 0;

// While alive, the locale is an English one, for the tests that read the messages in English.
struct EnglishLocale {
    EnglishLocale() { ::setenv("LC_ALL", "en_US.UTF-8", 1); }
    ~EnglishLocale() { ::setenv("LC_ALL", "C.UTF-8", 1); }
    EnglishLocale(const EnglishLocale&) = delete;
    EnglishLocale& operator=(const EnglishLocale&) = delete;
};

struct Ran {
    int status;
    std::string out, err;
};

Ran run(const std::vector<const char*>& args, const std::string& input = {})
{
    std::vector<const char*> argv{"tarnwick-cli"};
    argv.insert(argv.end(), args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = tarnwick::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
    return {status, out.str(), err.str()};
}

TEST(App, UsageErrorsNameTheOptionOrColumnAndWhatIsAccepted)
{
    const EnglishLocale english;
    struct Case {
        const char* name;
        std::vector<const char*> args;
        std::string input;
        const char* says;
    } cases[] = {
        {"no command", {}, "", "A subcommand is required"},
        {"unknown command", {"bolt"}, "", "bolt"},
        {"unknown option", {"metric", "--pich", "1"}, "", "tarnwick-cli: unknown option --pich\n"},
        {"unknown option before a command", {"--bogus", "metric"}, "", "tarnwick-cli: unknown option --bogus\n"},
        {"given twice", {"metric", "--diameter", "1", "--diameter", "2"}, "", "tarnwick-cli: --diameter given twice\n"},
        {"no value", {"metric", "--diameter"}, "", "tarnwick-cli: --diameter needs a value\n"},
        {"stray argument", {"metric", "12"}, "", "tarnwick-cli: unexpected argument \"12\"\n"},
        {"bad class", {"metric", "--external", "6G"}, "", "--external: \"6G\" is not a class; accepted: 6f, 6g, 6h"},
        {"bad format", {"metric", "--format", "xml"}, "", "accepted: table, csv, tsv, json"},
        {"bad language", {"metric", "--lang", "fr"}, "", "accepted: zh, en"},
        {"bad size", {"unified", "--size", "1/4/2"}, "", "--size: \"1/4/2\" is not a size; accepted: 1, 1/4"},
        {"size and whole", {"unified", "--size", "1", "--whole", "1"}, "", "excludes"},
        {"wire not positive", {"unified", "--wire", "0"}, "", "--wire: \"0\" is not a wire; accepted: a positive"},
        {"missing file", {"metric", "--batch", "/nonexistent/rows.csv"}, "", "cannot read \"/nonexistent/rows.csv\": No such file or directory\n"},
        {"a folder", {"metric", "--batch", "/"}, "", "cannot read \"/\": it is a folder\n"},
        {"no header", {"metric", "--batch", "-"}, "\n\n", "has no header row"},
        {"twice", {"metric", "--batch", "-"}, "pitch,pitch\n", "column \"pitch\" appears twice"},
        {"size and parts", {"inch55", "--batch", "-"}, "size,whole\n", "exclude each other"},
        {"empty query", {"glossary", ""}, "", "QUERY is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<const char*> argv{"tarnwick-cli"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::istringstream in(c.input);
        std::ostringstream out, err;
        EXPECT_EQ(tarnwick::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err), kExitUsage);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

TEST(App, HelpAndVersion)
{
    const Ran version = run({"--version"});
    EXPECT_EQ(version.status, kExitOk);
    EXPECT_EQ(version.out, "tarnwick-cli " PROJECT_VERSION_TEXT "\n");
    const Ran help = run({"unified", "--help"});
    EXPECT_EQ(help.status, kExitOk);
    for (const char* part : {"--size", "--tpi", "--class", "--wire", "--batch", "--format", "Example:", "1A(B)"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
}

TEST(App, OneCalculationInEachFormat)
{
    const Ran csv = run({"metric", "--diameter", "12", "--pitch", "1.75", "--external", "6g", "--format", "csv"});
    EXPECT_EQ(csv.status, kExitOk);
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n')),
              "diameter,pitch,starts,external,internal,ext_major,ext_major_upper,ext_major_lower,ext_pitch,ext_pitch_upper,"
              "ext_pitch_lower,ext_depth,ext_tip,int_pitch,int_pitch_upper,int_minor,int_minor_upper,int_depth,"
              "int_tip,preferred_wire,m_preferred,m_preferred_upper,m_preferred_lower,m_preferred_lead_angle,"
              "m_preferred_lead_correction,m_preferred_corrected,second_wire,m_second,m_second_upper,"
              "m_second_lower,m_second_lead_angle,m_second_lead_correction,m_second_corrected,designation,d_max,d_min,"
              "d2_max,d2_min,D2_min,D2_max,D1_min,D1_max,D_min,error,note");
    EXPECT_NE(csv.out.find("\n12,1.75,1,6g,5H,12.00,-.03,-.29,10.86,"), std::string::npos) << csv.out;

    // JSON keeps the leading blank the field shows; table and CSV may drop it.
    const Ran json = run({"inch-mm", "--inches", "1.1", "--format", "json"});
    EXPECT_EQ(json.out, "{\"command\":\"inch-mm\",\"inputs\":{\"inches\":\"1.1\"},"
                        "\"results\":{\"mm\":{\"text\":\" 27.94\",\"value\":27.94}}}\n");
    const Ran table = run({"inch-mm", "--inches", "1.1", "--lang", "en"});
    EXPECT_NE(table.out.find("Millimeters  27.94 mm"), std::string::npos) << table.out;

    const Ran refused = run({"metric", "--diameter", "12", "--pitch", "0", "--format", "json"});
    EXPECT_EQ(refused.status, kExitRefused);
    EXPECT_EQ(refused.err, "螺距必须大于 0。\n");
    EXPECT_EQ(refused.out, "{\"command\":\"metric\",\"inputs\":{\"diameter\":\"12\",\"pitch\":\"0\","
                           "\"starts\":\"1\",\"external\":\"6f\",\"internal\":\"5H\"},\"error\":\"螺距必须大于 0。\"}\n");
    const Ran refusedTable = run({"metric", "--diameter", "12", "--pitch", "0"});
    EXPECT_EQ(refusedTable.out, "");
}

// --lang en gives the window's English refusal, from the same .ts file: a calculator's own
// message, and the too-large refusal with the input's spoken name; zh keeps the source text.
TEST(App, RefusalsSpeakTheLanguageAsked)
{
    struct Case {
        std::vector<const char*> args;
        const char* err;
    } cases[] = {
        {{"metric", "--diameter", "12", "--pitch", "0", "--lang", "en"}, "The pitch must be greater than 0.\n"},
        {{"metric", "--diameter", "12", "--pitch", "0", "--lang", "zh"}, "螺距必须大于 0。\n"},
        {{"worm", "--diameter", "22.4", "--module", "1e39", "--lang", "en"},
         "The value of “module” is too large to compute with. Enter a number whose magnitude is below 3.4E+38.\n"},
        {{"worm", "--diameter", "22.4", "--module", "1e39"},
         "“模数”的数值太大,无法计算。请输入绝对值小于 3.4E+38 的数。\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, kExitRefused);
        EXPECT_EQ(r.err, c.err);
    }
    const Ran batch = run({"metric", "--batch", "-", "--format", "csv", "--lang", "en"}, "diameter,pitch\n12,0\n");
    EXPECT_EQ(batch.err, "line 2: The pitch must be greater than 0.\n1 row read, 0 computed, 1 refused\n");
    EXPECT_NE(batch.out.find(",The pitch must be greater than 0.,\n"), std::string::npos) << batch.out;
}

// A batch's messages go out some kilobytes at a time: every row's line, in the rows' order,
// however many writes they take, then the summary.
TEST(App, BatchMessagesComeInTheRowsOrderAndAllOfThem)
{
    std::string rows = "diameter,pitch\n", expected;
    for (int line = 2; line < 502; ++line) {
        rows += line % 2 ? "12,0\n" : "12,1.75\n";
        if (line % 2)
            expected += "line " + std::to_string(line) + ": The pitch must be greater than 0.\n";
    }
    const Ran r = run({"metric", "--batch", "-", "--format", "csv", "--lang", "en"}, rows);
    EXPECT_EQ(r.err, expected + "500 rows read, 250 computed, 250 refused\n");
}

TEST(App, BatchGoesOnPastRefusedRowsInOrder)
{
    const std::string rows = "size,tpi,class,wire\r\n"
                             "1/4,20,2A,0.724\r\n"
                             "\r\n"
                             "1/4,0,,\r\n"
                             "\"1-1/4\",7,3A(B),\r\n"
                             "1/2,13,4A,\r\n"
                             "1,8,1A,-1\r\n";
    const Ran r = run({"unified", "--batch", "-", "--format", "tsv", "--lang", "en"}, rows);
    EXPECT_EQ(r.status, kExitRefused);
    std::istringstream lines(r.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    ASSERT_EQ(out.size(), 6u) << r.out;
    EXPECT_EQ(out[0].substr(0, 45), "line\twhole\tnumerator\tdenominator\ttpi\twire\tcla");
    EXPECT_TRUE(out[1].starts_with("2\t\t1\t4\t20\t0.724\t2A(B)\t.2488\t.2407\t6.32\t.21\t")) << out[1];
    EXPECT_TRUE(out[1].ends_with("\t.733\t6.57\t.10\t4.18\t+0.003\t6.570\t1/4-20 UNC-2B/2A\t\t")) << out[1];
    EXPECT_EQ(out[2].substr(0, 9), "4\t\t1\t4\t0\t");
    EXPECT_TRUE(out[2].ends_with("The pitch (threads per inch) cannot be 0. Enter the number of threads per inch, for example 20.\t"))
        << out[2];
    // A row without a wire computes, and leaves the measurement over the wire empty.
    EXPECT_TRUE(out[3].starts_with("5\t1\t1\t4\t7\t\t3A(B)\t")) << out[3];
    EXPECT_TRUE(out[3].ends_with("\t\t\t1 1/4-7 UNC-3B/3A\t\t")) << out[3];
    // The message quotes the cell, so the error cell itself is quoted, its quotes doubled.
    EXPECT_TRUE(out[4].ends_with("\t\"column class: \"\"4A\"\" is not a class; accepted: 1A, 2A, 3A, 1A(B), 2A(B), 3A(B)\"\t"));
    EXPECT_TRUE(out[5].ends_with("\t\"column wire: \"\"-1\"\" is not a wire; accepted: a positive diameter in mm, e.g. 3.58\"\t"));
    EXPECT_EQ(r.err.substr(0, r.err.find('\n')),
              "line 4: The pitch (threads per inch) cannot be 0. Enter the number of threads per inch, for example 20.");
    EXPECT_NE(r.err.find("\nline 6: column class"), std::string::npos);
    EXPECT_NE(r.err.find("\nline 7: column wire"), std::string::npos);
}

TEST(App, BatchTakesOptionsForMissingColumnsAndEmptyCells)
{
    const Ran r = run({"metric", "--batch", "-", "--external", "6h", "--pitch", "1.75", "--format", "json"},
                      "diameter,pitch\n12,\n20,2.5\n");
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_NE(r.out.find("{\"line\":2,\"command\":\"metric\",\"inputs\":{\"diameter\":\"12\",\"pitch\":\"1.75\","
                         "\"starts\":\"1\",\"external\":\"6h\",\"internal\":\"5H\"},\"results\":{\"ext_major\":{\"text\":\"12.00\""),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\n{\"line\":3,"), std::string::npos);
    // Malformed rows are refused by line number; the batch goes on.
    const Ran bad = run({"worm", "--batch", "-", "--format", "csv", "--lang", "en"},
                        "diameter,module,starts\n1,2,3,4\n\"22.4,2,1\n");
    EXPECT_EQ(bad.status, kExitRefused);
    EXPECT_EQ(bad.err, "line 2: 4 fields, but the header has 3\nline 3: unclosed quote\n2 rows read, 0 computed, 2 refused\n");
}

// Each hit is its entry, the Chinese term and the English name; -i ignores the case of Latin
// letters, and --lang speaks the message of a text not found.
TEST(App, GlossaryPrintsEntries)
{
    struct Case {
        std::vector<const char*> args;
        int status;
        const char* out;  // the first line written
        const char* err;
    } cases[] = {
        {{"glossary", "螺母", "--format", "json"}, kExitOk, "{\"zh\":\"螺母\",\"en\":\"nuts\"}", ""},
        {{"glossary", "carriage bolts", "--format", "csv"}, kExitOk, "zh,en", ""},
        {{"glossary", "BOLTS", "--lang", "zh"}, kExitRefused, "", "找不到 \"BOLTS\"\n"},
        {{"glossary", "BOLTS", "--lang", "en"}, kExitRefused, "", "Cannot find \"BOLTS\"\n"},
        {{"glossary", "-i", "CARRIAGE BOLTS"}, kExitOk, "马车螺丝  carriage bolts", ""},
        {{"glossary", "Hexagon head bolts - product grade C"}, kExitOk,
         "GB/T 5780-2000 六角头螺栓 C级  Hexagon head bolts - product grade C", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[1]);
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.out);
        EXPECT_EQ(r.err, c.err);
    }
    EXPECT_EQ(run({"glossary", "carriage bolts", "--format", "csv"}).out, "zh,en\n马车螺丝,carriage bolts\n");
}

// Data that cannot be written is never passed off as written: a full disk or a folder that takes
// no file ends the run with a write error and leaves nothing under the name asked for.
TEST(App, WriteErrorsAreToldAndNothingHalfWrittenStays)
{
    const EnglishLocale english;
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("tarnwick-cli-output-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder / "read-only");
    fs::permissions(folder / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    // The superuser writes into a read-only folder anyway; the case then proves nothing.
    const bool readOnlyHolds = ::access((folder / "read-only").c_str(), W_OK) != 0;
    const std::string rows = "diameter,pitch\n" + [] {
        std::string many;
        for (int i = 0; i < 20000; ++i)
            many += "12,1.75\n";
        return many;
    }();
    struct Case {
        const char* name;
        const char* standardOutput;  // a file standard output is opened on, or null for a string
        std::string output;          // --output, or ""
        const char* says;
    } cases[] = {
        {"one row to a full disk", "/dev/full", "", "tarnwick-cli: write error: No space left on device\n"},
        {"a batch to a full disk", "/dev/full", "", "tarnwick-cli: write error: No space left on device\n"},
        {"a folder that does not exist", nullptr, (folder / "missing" / "out.csv").string(),
         "tarnwick-cli: write error: cannot create a file in"},
        {"a read-only folder", nullptr, (folder / "read-only" / "out.csv").string(),
         "tarnwick-cli: write error: cannot create a file in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string_view(c.name) == "a read-only folder" && !readOnlyHolds)
            continue;
        const bool batch = std::string_view(c.name).find("batch") != std::string_view::npos;
        std::vector<const char*> argv{"tarnwick-cli", "metric", "--diameter", "12", "--pitch", "1.75", "--format", "csv"};
        if (batch)
            argv.insert(argv.end(), {"--batch", "-"});
        if (!c.output.empty())
            argv.insert(argv.end(), {"--output", c.output.c_str()});
        std::istringstream in(rows);
        std::ostringstream text, err;
        int status = 0;
        if (c.standardOutput) {
            const int fd = ::open(c.standardOutput, O_WRONLY);
            ASSERT_GE(fd, 0);
            {
                common::cli::FdBuffer buffer(fd);
                std::ostream out(&buffer);
                status = tarnwick::cli::run(static_cast<int>(argv.size()), argv.data(), in, out, err);
            }
            ::close(fd);
        } else {
            status = tarnwick::cli::run(static_cast<int>(argv.size()), argv.data(), in, text, err);
        }
        EXPECT_EQ(status, kExitWrite);
        EXPECT_NE(err.str().find(c.says), std::string::npos) << err.str();
        EXPECT_EQ(text.str(), "");
        if (!c.output.empty()) {
            EXPECT_FALSE(fs::exists(c.output));
        }
    }
    fs::permissions(folder / "read-only", fs::perms::owner_all);
    // Written in full, the file appears under its name with no temporary file beside it; a usage
    // error leaves no file at all.
    const std::string done = (folder / "done.csv").string(), never = (folder / "never.csv").string();
    const Ran ok = run({"metric", "--diameter", "12", "--pitch", "1.75", "--format", "csv", "--output", done.c_str()});
    EXPECT_EQ(ok.status, kExitOk);
    EXPECT_EQ(ok.out, "");
    std::ifstream file(done);
    std::string header;
    std::getline(file, header);
    EXPECT_TRUE(header.starts_with("diameter,pitch,starts,external")) << header;
    const Ran usage = run({"metric", "--format", "xml", "--output", never.c_str()});
    EXPECT_EQ(usage.status, kExitUsage);
    EXPECT_FALSE(fs::exists(never));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++files;
    EXPECT_EQ(files, 2u);  // the read-only folder and done.csv
    fs::remove_all(folder);
}

// The command line reads a value as one number or refuses it, naming the option or column and
// the text: the window's field rule would compute M0 from "abc" or 1 inch from "1,5".
TEST(App, ValuesThatAreNotOneNumberAreRefused)
{
    const EnglishLocale english;
    struct Case {
        std::vector<const char*> args;
        const char* says;
    } cases[] = {
        {{"metric", "--diameter", "abc", "--pitch", "1"}, "--diameter: \"abc\" is not a number"},
        {{"metric", "--diameter", " 1 2 ", "--pitch", "1"}, "--diameter: \" 1 2 \" is not a number"},
        {{"metric", "--diameter", "12", "--pitch", "1.75mm"}, "--pitch: \"1.75mm\" is not a number"},
        {{"inch-mm", "--inches", "1,5"}, "--inches: \"1,5\" is not a number"},
        {{"inch-mm", "--inches", "&H10"}, "--inches: \"&H10\" is not a number"},
        {{"inch-mm", "--inches", "inf"}, "--inches: \"inf\" is not a number"},
        {{"unified", "--size", "3/8-16", "--tpi", "20"}, "--size: \"3/8-16\" is not a size"},
        {{"unified", "--size", "4-Jan", "--tpi", "20"}, "--size: \"4-Jan\" is not a size"},
        {{"unified", "--size", "1/4", "--tpi", "20x"}, "--tpi: \"20x\" is not a number"},
        {{"unified", "--numerator", "1.5", "--denominator", "4", "--tpi", "20"}, "--numerator: \"1.5\" is not a whole number"},
        {{"worm", "--diameter", "", "--module", "2"}, "--diameter: is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Ran r = run(c.args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.err, std::string("tarnwick-cli: ") + c.says + (r.err.size() > 14 ? r.err.substr(14 + std::strlen(c.says)) : ""));
        EXPECT_EQ(r.out, "");
    }
    // Blanks around one number are no fault, and an exponent is a number.
    for (const std::vector<const char*>& good : {std::vector<const char*>{"inch-mm", "--inches", " 1.5 "},
                                                 std::vector<const char*>{"inch-mm", "--inches", "1e-1"}})
        EXPECT_EQ(run(good).status, kExitOk) << good[2];
}

// Geometry no thread has is refused by the input it names where the calculator would compute
// it, and the calculator's own refusal stays where it has one.
TEST(App, ImpossibleGeometryIsRefused)
{
    const EnglishLocale english;
    struct Case {
        std::vector<const char*> args;
        const char* err;
    } cases[] = {
        {{"metric", "--diameter", "-12", "--pitch", "1"}, "--diameter: \"-12\" must be greater than 0\n"},
        {{"metric", "--diameter", "12", "--pitch", "13"}, "--pitch: \"13\" is larger than the diameter \"12\"\n"},
        {{"worm", "--diameter", "22.4", "--module", "-2", "--starts", "1"}, "--module: \"-2\" must be greater than 0\n"},
        {{"worm", "--diameter", "22.4", "--module", "2", "--starts", "1.5"}, "--starts: \"1.5\" is not a whole number of 1 or more\n"},
        {{"worm", "--diameter", "22.4", "--module", "2", "--starts", "0"}, "--starts: \"0\" is not a whole number of 1 or more\n"},
        {{"worm", "--diameter", "-22.4", "--module", "2", "--starts", "1"}, "--diameter: \"-22.4\" must be greater than 0\n"},
        {{"trapezoidal", "--diameter", "40", "--pitch", "7", "--starts", "0"}, "--starts: \"0\" is not a whole number of 1 or more\n"},
        {{"trapezoidal", "--thread", "Tr40x14(P7)", "--starts", "1.5"}, "--starts: \"1.5\" is not a whole number of 1 or more\n"},
        {{"unified", "--numerator", "3", "--tpi", "16"}, "--denominator: the fraction \"3\" has no denominator\n"},
        {{"unified", "--size", "1/16", "--tpi", "8"}, "--tpi: a pitch of 1/8 inch is larger than the size\n"},
        {{"inch55", "--size", "1/2", "--tpi", "-12"}, "--tpi: \"-12\" must be greater than 0\n"},
        {{"metric", "--diameter", "12", "--pitch", "0"}, "The pitch must be greater than 0.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<const char*> args = c.args;
        args.insert(args.end(), {"--format", "json"});
        const Ran r = run(args);
        EXPECT_EQ(r.status, kExitRefused);
        EXPECT_EQ(r.err, c.err);
        // The row is written with its inputs and the refusal, and no results.
        EXPECT_NE(r.out.find("},\"error\":\""), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("\"results\""), std::string::npos) << r.out;
    }
}

// A refused batch row is written with its own inputs as read, classes included; an empty cell
// takes the option, and without one a number is refused by its column while a class keeps the
// start class.
TEST(App, RefusedRowsKeepTheirInputsAndEmptyCellsNeedAnOption)
{
    const EnglishLocale english;
    struct Case {
        std::vector<const char*> options;
        std::string rows;
        const char* line;  // the row written, without its results
        const char* err;
    } cases[] = {
        {{}, "diameter,pitch,external,internal\n12,abc,6h,7H\n", "2,12,abc,1,6h,7H,", "line 2: column pitch: \"abc\" is not a number"},
        {{}, "diameter,pitch,external,internal\n12,1.75,6x,7H\n", "2,12,1.75,1,6x,7H,", "line 2: column external: \"6x\" is not a class"},
        {{}, "diameter,pitch,external,internal\n12,13,6h,7H\n", "2,12,13,1,6h,7H,", "line 2: column pitch: \"13\" is larger than the diameter \"12\""},
        {{}, "diameter,pitch,internal\n12,,7H\n", "2,12,,1,6f,7H,", "line 2: column pitch: is empty, and no option gives it"},
        {{"--pitch", "1.75"}, "diameter,pitch,internal\n12,,\n", "2,12,1.75,1,6f,5H,", ""},
        {{}, "diameter,pitch\n12,1.75\n", "2,12,1.75,1,6f,5H,", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<const char*> args{"metric", "--batch", "-", "--format", "csv"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const Ran r = run(args, c.rows);
        EXPECT_EQ(r.status, *c.err ? kExitRefused : kExitOk);
        EXPECT_NE(r.out.find(std::string("\n") + c.line), std::string::npos) << r.out;
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
    }
}

// A batch people keep their own columns in: an item number comes back in front, a note at the
// end; the program's own output reads back in; header names match without regard to case,
// empty header cells at the end are no columns, a semicolon file is read as such.
TEST(App, BatchCarriesUnknownColumnsAndReadsItsOwnOutput)
{
    const EnglishLocale english;
    struct Case {
        const char* name;
        std::string rows;
        const char* header;  // the output's header, up to the first result column
        const char* row;     // the start of the first row written
        const char* tail;    // the end of that row
    } cases[] = {
        {"item in front, note at the end", "item,diameter,pitch,note\nA-17,12,1.75,\"bore, left\"\n",
         "line,item,diameter,pitch,starts,external,internal,ext_major", "2,A-17,12,1.75,1,6f,5H,12.00,", ",\"bore, left\""},
        {"names in any case", "Diameter,PITCH,External\n12,1.75,6g\n", "line,diameter,pitch,starts,external,internal,",
         "2,12,1.75,1,6g,5H,12.00,", ","},
        {"empty header cells at the end", "diameter,pitch,,\n12,1.75,,\n", "line,diameter,pitch,starts,external,",
         "2,12,1.75,1,6f,5H,12.00,", ","},
        {"semicolons", "item;diameter;pitch\nA-1;12;1.75\n", "line,item,diameter,pitch,starts,external",
         "2,A-1,12,1.75,1,6f,5H,12.00,", ","},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ran r = run({"metric", "--batch", "-", "--format", "csv"}, c.rows);
        EXPECT_EQ(r.status, kExitOk) << r.err;
        EXPECT_TRUE(r.out.starts_with(c.header)) << r.out;
        const std::string first = r.out.substr(r.out.find('\n') + 1);
        EXPECT_TRUE(first.starts_with(c.row)) << first;
        EXPECT_TRUE(first.ends_with(std::string(c.tail) + "\n")) << first;
        EXPECT_EQ(r.err, "1 row read, 1 computed, 0 refused\n");
    }

    // The output fed back, with the results and error columns it carries, gives itself again.
    const Ran once = run({"unified", "--batch", "-", "--format", "csv"},
                         "item,size,tpi,class,wire\nP-1,1/4,20,2A,0.724\nP-2,1/2,13,3A,\n");
    ASSERT_EQ(once.status, kExitOk) << once.err;
    const std::string again = once.out.substr(once.out.find("\n") + 1);
    const Ran twice = run({"unified", "--batch", "-", "--format", "csv"}, "line," + once.out.substr(0, once.out.find('\n')).substr(5) + "\n" + again);
    EXPECT_EQ(twice.status, kExitOk) << twice.err;
    EXPECT_EQ(twice.out, once.out);
    EXPECT_EQ(twice.err, "2 rows read, 2 computed, 0 refused\n");

    // The same with notes, in CSV and TSV: the note after the error is the program's own and is
    // read back as such; a note column of the user's elsewhere is carried.
    for (const char* format : {"csv", "tsv"}) {
        SCOPED_TRACE(format);
        const char delimiter = std::string_view(format) == "csv" ? ',' : '\t';
        std::string rows = "item,diameter,pitch,note\nP-1,64,6,re-check\nP-2,12,1.75,\n";
        std::replace(rows.begin(), rows.end(), ',', delimiter);
        const Ran first = run({"metric", "--batch", "-", "--format", format}, rows);
        ASSERT_EQ(first.status, kExitOk) << first.err;
        const std::string header = first.out.substr(0, first.out.find('\n'));
        EXPECT_NE(header.find(std::string("error") + delimiter + "note" + delimiter + "note"), std::string::npos)
            << header;
        EXPECT_NE(first.out.find(std::string("No standard wire exists for this pitch; the M value is not a measurement over "
                                             "wires.") + delimiter + "re-check\n"),
                  std::string::npos)
            << first.out;
        const Ran second = run({"metric", "--batch", "-", "--format", format}, first.out);
        EXPECT_EQ(second.status, kExitOk) << second.err;
        EXPECT_EQ(second.out, first.out);
    }
}

// Every message family the command line writes itself, and the refusals of the standards
// library, in the language of --lang: Chinese and English from the same marked text.
TEST(App, MessagesSpeakTheLanguageAsked)
{
    struct Case {
        std::vector<const char*> args;
        std::string input;
        const char* says;
    } cases[] = {
        // Usage errors, ours and CLI11's rephrased.
        {{"metric", "--bogus", "--lang", "zh"}, "", "tarnwick-cli: 未知选项 --bogus\n运行 tarnwick-cli --help 查看命令和选项。\n"},
        {{"metric", "--bogus", "--lang", "en"}, "", "tarnwick-cli: unknown option --bogus\nRun tarnwick-cli --help for the commands and options.\n"},
        {{"metric", "--diameter", "1", "--diameter", "2", "--lang", "zh"}, "", "--diameter 重复给出"},
        {{"metric", "--lang", "en", "--diameter"}, "", "--diameter needs a value"},
        {{"bolt", "--lang", "zh"}, "", "未知命令“bolt”；命令有：trapezoidal metric"},
        // Strict numbers and impossible geometry.
        {{"metric", "--diameter", "abc", "--pitch", "1", "--lang", "zh"}, "", "--diameter：“abc”不是一个数；请给一个数，例如 12 或 1.75"},
        {{"metric", "--diameter", "abc", "--pitch", "1", "--lang", "en"}, "", "--diameter: \"abc\" is not a number; give one number, e.g. 12 or 1.75"},
        {{"metric", "--diameter", "1", "--pitch", "2", "--lang", "zh"}, "", "--pitch：“2”大于直径“1”\n"},
        {{"metric", "--diameter", "1", "--pitch", "2", "--lang", "en"}, "", "--pitch: \"2\" is larger than the diameter \"1\"\n"},
        // Reading a batch: the file, the CSV, the rows and the summary.
        {{"metric", "--batch", "/nonexistent/rows.csv", "--lang", "zh"}, "", "--batch：无法读取“/nonexistent/rows.csv”：没有这个文件\n"},
        {{"metric", "--batch", "/nonexistent/rows.csv", "--lang", "en"}, "", "--batch: cannot read \"/nonexistent/rows.csv\": No such file or directory\n"},
        {{"metric", "--batch", "-", "--lang", "zh"}, "diameter,\"pitch\n", "第 1 行：标题行：引号没有闭合"},
        {{"metric", "--batch", "-", "--format", "csv", "--lang", "zh"}, "diameter,pitch\n12,1.75\n12,abc\n,1\n",
         "第 3 行：pitch 列：“abc”不是一个数；请给一个数，例如 12 或 1.75\n第 4 行：diameter 列：为空，也没有选项给出\n"
         "读入 3 行，算出 1 行，拒绝 2 行\n"},
        {{"metric", "--batch", "-", "--format", "csv", "--lang", "en"}, "diameter,pitch\n12,1.75\n12,abc\n,1\n",
         "line 3: column pitch: \"abc\" is not a number; give one number, e.g. 12 or 1.75\n"
         "line 4: column diameter: is empty, and no option gives it\n3 rows read, 1 computed, 2 refused\n"},
        {{"metric", "--batch", "-", "--format", "csv", "--lang", "zh"}, "diameter,pitch\n-12,1\n",
         "第 2 行：diameter 列：“-12”必须大于 0\n读入 1 行，算出 0 行，拒绝 1 行\n"},
        {{"metric", "--batch", "-", "--format", "csv", "--lang", "en"}, "diameter,pitch\n-12,1\n",
         "line 2: column diameter: \"-12\" must be greater than 0\n1 row read, 0 computed, 1 refused\n"},
        // Writing: our words around the system's reason.
        {{"metric", "--diameter", "12", "--pitch", "1.75", "--output", "/nonexistent/out.csv", "--lang", "zh"}, "",
         "tarnwick-cli: 写入出错：无法在“/nonexistent”里建立文件：No such file or directory\n"},
        {{"metric", "--diameter", "12", "--pitch", "1.75", "--output", "/nonexistent/out.csv", "--lang", "en"}, "",
         "tarnwick-cli: write error: cannot create a file in \"/nonexistent\": No such file or directory\n"},
        // The standards: designations, table limits and series.
        {{"metric", "--thread", "X12", "--lang", "en"}, "", "--thread: Cannot read the designation “X12”. Write it as M12,"},
        {{"limits", "M12x1.75-3h", "--lang", "zh"}, "", "GB/T 197 没有规定螺距 1.75 mm 的 3 级外螺纹大径公差 Td,公差带 3h 对此螺距不存在。\n"},
        {{"limits", "M12x1.75-3h", "--lang", "en"}, "",
         "GB/T 197 gives no grade 3 of the major diameter tolerance Td for a pitch of 1.75 mm: class 3h is not defined for this pitch.\n"},
        {{"limits", "Tr40x7-7e", "--lang", "en"}, "", "“Tr40x7-7e” is not a metric thread; the tables of limits are for M threads only"},
        {{"limits", "--batch", "-", "--lang", "en"}, "thread\nM12-6g,x\n", "line 2: 2 fields, but the header has 1\n"},
        {{"series", "bolts", "--lang", "zh"}, "", "series：“bolts”不是螺纹系列；可选：metric, unified"},
        {{"series", "bolts", "--lang", "en"}, "", "series: \"bolts\" is not a series; accepted: metric, unified"},
    };
    for (const Case& c : cases) {
        std::string name;
        for (const char* arg : c.args)
            name += std::string(arg) + ' ';
        SCOPED_TRACE(name);
        const Ran ran = run(c.args, c.input);
        EXPECT_NE(ran.status, kExitOk);
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
    }
}

// The language follows the locale as the windows do: Chinese for a Chinese, C or unset
// locale, English for any other.
TEST(App, LanguageFollowsTheLocale)
{
    ASSERT_TRUE(kCLocale);
    struct Case {
        const char *lcAll, *lang, *language;
        common::Language expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, common::Language::Chinese},
        {nullptr, "C.UTF-8", nullptr, common::Language::Chinese},
        {nullptr, "POSIX", "en", common::Language::Chinese},
        {nullptr, "zh_CN.UTF-8", nullptr, common::Language::Chinese},
        {nullptr, "en_US.UTF-8", nullptr, common::Language::English},
        {"de_DE.UTF-8", "zh_CN.UTF-8", nullptr, common::Language::English},
        {nullptr, "en_US.UTF-8", "zh_TW:en", common::Language::Chinese},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "unset");
        const auto variable = [&](const char* name) -> const char* {
            const std::string_view n = name;
            return n == "LC_ALL" ? c.lcAll : n == "LANG" ? c.lang : n == "LANGUAGE" ? c.language : nullptr;
        };
        EXPECT_EQ(common::cli::localeLanguage(variable), c.expected);
    }
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    const Ran english = run({"metric", "--diameter", "12", "--pitch", "0"});
    const Ran chinese = run({"metric", "--diameter", "12", "--pitch", "0", "--lang", "zh"});
    ::setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(english.err, "The pitch must be greater than 0.\n");
    EXPECT_EQ(chinese.err, "螺距必须大于 0。\n");
}

}  // namespace

// Where a table has no entry (the wire list for the pitch or module, the ACME tip widths for the
// tpi, the inch 55° tap drills for the size) the calculator's 0 is no figure: it, and an M value
// and deviations over a wire of 0, are written empty, with the note on standard error and in the
// row, and the row is computed all the same. A pitch that has a wire keeps its M values.
TEST(App, FiguresWithoutATableEntryAreLeftEmptyWithTheNote)
{
    const std::string pitchNote = "此螺距没有标准量针，M值不是三针测量值";
    const std::string moduleNote = "此模数没有标准量针，M值不是三针测量值";
    const std::string tipNote = "刀尖宽度表中没有此牙数，该数值不是刀尖宽度";
    const std::string drillNote = "钻底孔钻头直径表中没有此尺寸，该数值不是钻头直径";
    struct Case {
        std::vector<const char*> args;
        std::vector<const char*> empty;     // columns left empty
        std::vector<const char*> filled;    // columns that keep a figure
        std::string note;                   // "" where every figure is one
    } cases[] = {
        {{"metric", "--diameter", "64", "--pitch", "6"},
         {"preferred_wire", "m_preferred", "m_preferred_upper", "m_preferred_lower", "second_wire", "m_second",
          "m_second_upper", "m_second_lower"},
         {"ext_pitch", "ext_tip"}, pitchNote},
        {{"metric", "--diameter", "3", "--pitch", "0.35"},
         {"preferred_wire", "m_preferred", "m_preferred_upper", "m_preferred_lower"}, {"ext_pitch"}, pitchNote},
        {{"metric", "--diameter", "3", "--pitch", "0.5"},
         {"second_wire", "m_second", "m_second_upper", "m_second_lower"}, {"preferred_wire", "m_preferred"}, pitchNote},
        {{"worm", "--diameter", "40", "--module", "4", "--starts", "1"}, {"wire", "m"}, {"tip_diameter"}, moduleNote},
        {{"acme", "--size", "1", "--tpi", "7"}, {"ext_tip", "int_tip"}, {"ext_depth", "best_wire"}, tipNote},
        {{"inch55", "--size", "9/16", "--tpi", "12"}, {"tap_drill"}, {"ext_tip", "int_minor"}, drillNote},
        {{"metric", "--diameter", "12", "--pitch", "1.75"}, {},
         {"preferred_wire", "m_preferred", "m_preferred_upper", "m_preferred_lower", "second_wire", "m_second"}, ""},
        {{"worm", "--diameter", "22.4", "--module", "2", "--starts", "1"}, {}, {"wire", "m", "m_lead_angle"}, ""},
        {{"acme", "--size", "1", "--tpi", "5"}, {}, {"ext_tip", "int_tip"}, ""},
        {{"inch55", "--size", "1/2", "--tpi", "12"}, {}, {"tap_drill"}, ""},
    };
    const auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::istringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        return cells;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]) + " " + c.args[2] + " " + c.args[4]);
        std::vector<const char*> args = c.args;
        args.insert(args.end(), {"--format", "csv"});
        const Ran csv = run(args);
        EXPECT_EQ(csv.status, kExitOk);
        EXPECT_EQ(csv.err, c.note.empty() ? std::string() : c.note + "\n");
        std::istringstream lines(csv.out);
        std::string header, row;
        std::getline(lines, header);
        std::getline(lines, row);
        const std::vector<std::string> names = split(header), cells = split(row + ",");
        const auto cell = [&](const char* name) {
            const auto at = std::find(names.begin(), names.end(), name);
            EXPECT_NE(at, names.end()) << name;
            return at == names.end() || std::size_t(at - names.begin()) >= cells.size() ? std::string("?")
                                                                                        : cells[at - names.begin()];
        };
        for (const char* name : c.empty)
            EXPECT_EQ(cell(name), "") << name;
        for (const char* name : c.filled)
            EXPECT_NE(cell(name), "") << name;
        // The row carries the note in the column after the error.
        EXPECT_NE(header.find(",error,note"), std::string::npos) << header;
        EXPECT_EQ(cell("note"), c.note);

        args.back() = "json";
        const Ran json = run(args);
        EXPECT_EQ(json.status, kExitOk);
        for (const char* name : c.empty)
            EXPECT_NE(json.out.find("\"" + std::string(name) + "\":\"\""), std::string::npos) << name << json.out;
        if (c.note.empty())
            EXPECT_EQ(json.out.find("\"note\""), std::string::npos) << json.out;
        else
            EXPECT_TRUE(json.out.ends_with(",\"note\":\"" + c.note + "\"}\n")) << json.out;

        args.back() = "table";
        const Ran table = run(args);
        EXPECT_EQ(table.status, kExitOk);
        if (!c.note.empty()) {
            EXPECT_TRUE(table.out.ends_with(c.note + "\n")) << table.out;
        }
        for (const std::string& note : {pitchNote, moduleNote, tipNote, drillNote}) {
            if (note != c.note) {
                EXPECT_EQ(table.out.find(note), std::string::npos) << table.out;
            }
        }
    }
    // In English when asked.
    const Ran english = run({"metric", "--diameter", "64", "--pitch", "6", "--format", "csv", "--lang", "en"});
    EXPECT_EQ(english.err, "No standard wire exists for this pitch; the M value is not a measurement over wires.\n");
}
