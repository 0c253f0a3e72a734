// corvell-cli end to end: defaults, batches, malformed rows and exit statuses.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#include "common/cli/output.h"
#include "corvell/cli/app.h"

namespace {

using namespace corvell::cli;

// The messages these tests expect are the Chinese ones a C locale gets.
const bool kCLocale = ::setenv("LC_ALL", "C.UTF-8", 1) == 0;

struct Ran {
    int status;
    std::string out, err;
};

Ran run(std::vector<const char*> args, const std::string& input = {})
{
    args.insert(args.begin(), "corvell-cli");
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = corvell::cli::run(static_cast<int>(args.size()), args.data(), in, out, err);
    return {status, out.str(), err.str()};
}

TEST(CorvellCli, StartsFromTheWindowsExample)
{
    ASSERT_TRUE(kCLocale);
    const Ran r = run({"--format", "csv"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_EQ(r.out, "M,L,e1,e2,ef,ew,b,Nt,t,error\n500,400,80,80,70,60,300,154.239957994224,22.8900000000008,\n");
}

TEST(CorvellCli, BatchRefusesRowsByLineAndGoesOn)
{
    const Ran r = run({"--batch", "-", "--format", "json", "--b", "250"},
                      "\xEF\xBB\xBFM,e2\r\n500,0\r\n\r\nabc,0\r\n600,1,2\r\n\"700\r\n");
    EXPECT_EQ(r.status, kExitRefused);
    std::istringstream lines(r.out);
    std::vector<std::string> out;
    for (std::string line; std::getline(lines, line);)
        out.push_back(line);
    ASSERT_EQ(out.size(), 4u) << r.out;
    EXPECT_TRUE(out[0].starts_with("{\"line\":2,\"inputs\":{\"M\":\"500\",\"L\":\"400\",\"e1\":\"80\",\"e2\":\"0\","
                                   "\"ef\":\"70\",\"ew\":\"60\",\"b\":\"250\"},\"results\":{\"Nt\":{\"text\":"))
        << out[0];
    EXPECT_NE(out[1].find("\"error\":\"“M(KN.M)”一栏的“abc”不是一个数。"), std::string::npos) << out[1];
    EXPECT_NE(out[2].find("\"error\":\"有 3 个字段，但标题行只有 2 个\""), std::string::npos);
    EXPECT_NE(out[3].find("\"error\":\"引号没有闭合\""), std::string::npos);
    EXPECT_TRUE(r.err.starts_with("第 4 行：“M(KN.M)”一栏的“abc”不是一个数。")) << r.err;
}

TEST(CorvellCli, UsageErrors)
{
    struct Case {
        std::vector<const char*> args;
        std::string input;
        const char* says;
    } cases[] = {
        {{"--m", "5"}, "", "--m"},
        {{"--format", "xml"}, "", "可选：table, csv, tsv, json"},
        {{"--batch", "/nonexistent.csv"}, "", "无法读取"},
        {{"--batch", "-"}, "M,M\n", "出现两次"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        const Ran r = run(c.args, c.input);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

// A full disk is a write error, never a run that went through; so is a batch cut short by one.
TEST(CorvellCli, FullDiskIsAWriteError)
{
    for (const std::vector<const char*>& args :
         {std::vector<const char*>{"corvell-cli", "--format", "csv"},
          std::vector<const char*>{"corvell-cli", "--batch", "-", "--format", "json"}}) {
        SCOPED_TRACE(args.size());
        std::string many = "M\n";
        for (int i = 0; i < 20000; ++i)
            many += "500\n";
        std::istringstream in(many);
        std::ostringstream err;
        const int fd = ::open("/dev/full", O_WRONLY);
        ASSERT_GE(fd, 0);
        int status = 0;
        {
            common::cli::FdBuffer buffer(fd);
            std::ostream out(&buffer);
            status = corvell::cli::run(static_cast<int>(args.size()), args.data(), in, out, err);
        }
        ::close(fd);
        EXPECT_EQ(status, kExitWrite);
        EXPECT_TRUE(err.str().ends_with("corvell-cli: 写入出错：No space left on device\n")) << err.str();
    }
}

// Lengths no plate has are refused by the input they name, and an empty cell with no option to
// fill it is refused by its column instead of taking the window's start value.
TEST(CorvellCli, ImpossibleLengthsAndEmptyCellsAreRefused)
{
    struct Case {
        std::vector<const char*> args;
        std::string input;
        const char* err;  // "" for a row that computes
    } cases[] = {
        {{"--b", "-300"}, "", "--b: \"-300\" must be greater than 0\n"},
        {{"--ew", "0"}, "", "--ew: \"0\" must be greater than 0\n"},
        {{"--e2", "-5"}, "", "--e2: \"-5\" must be 0 or more\n"},
        {{"--e2", "0"}, "", ""},
        {{"--batch", "-"}, "M,L,b\n500,,300\n", "line 2: column L: is empty, and no option gives it\n"},
        {{"--batch", "-"}, "M,L,b\n500,400,-1\n", "line 2: column b: \"-1\" must be greater than 0\n"},
        {{"--batch", "-", "--L", "400"}, "M,L,b\n500,,300\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<const char*> args = c.args;
        args.insert(args.end(), {"--format", "csv", "--lang", "en"});
        const Ran r = run(args, c.input);
        EXPECT_EQ(r.status, *c.err ? kExitRefused : kExitOk);
        EXPECT_TRUE(r.err.starts_with(c.err)) << r.err;
        EXPECT_EQ(r.err.find("refused\n") != std::string::npos, c.input.size() > 0) << r.err;  // a batch's summary
    }
    // The refused row is written with its own inputs, the empty cell empty.
    const Ran empty = run({"--batch", "-", "--format", "csv", "--lang", "en"}, "M,L,b\n500,,300\n");
    EXPECT_NE(empty.out.find("\n2,500,,80,80,70,60,300,,,\"column L: is empty, and no option gives it\"\n"),
              std::string::npos)
        << empty.out;
}

// An item column comes back in its place, and the program's own output reads back in.
TEST(CorvellCli, BatchCarriesItsColumnsAndReadsItsOwnOutput)
{
    const Ran once = run({"--batch", "-", "--format", "csv"}, "item,m,L,note\nE-1,500,400,left\nE-2,600,450,\n");
    ASSERT_EQ(once.status, kExitOk) << once.err;
    EXPECT_TRUE(once.out.starts_with("line,item,M,L,e1,e2,ef,ew,b,Nt,t,error,note\n2,E-1,500,400,80,80,70,60,300,"))
        << once.out;
    EXPECT_NE(once.out.find(",left\n3,E-2,600,450,"), std::string::npos) << once.out;
    EXPECT_EQ(once.err, "读入 2 行，算出 2 行，拒绝 0 行\n");
    const Ran twice = run({"--batch", "-", "--format", "csv"}, once.out);
    EXPECT_EQ(twice.out, once.out);
    EXPECT_EQ(twice.err, once.err);
}

// The command line's own messages in the language of --lang, from the same marked texts.
TEST(CorvellCli, MessagesSpeakTheLanguageAsked)
{
    struct Case {
        std::vector<const char*> args;
        std::string input;
        const char* says;
    } cases[] = {
        {{"--L", "0", "--lang", "zh"}, "", "--L：“0”必须大于 0\n"},
        {{"--L", "0", "--lang", "en"}, "", "--L: \"0\" must be greater than 0\n"},
        {{"--bogus", "--lang", "zh"}, "", "corvell-cli: 未知选项 --bogus\n运行 corvell-cli --help 查看选项。\n"},
        {{"--bogus", "--lang", "en"}, "", "corvell-cli: unknown option --bogus\nRun corvell-cli --help for the options.\n"},
        {{"--batch", "-", "--lang", "zh"}, "M,L\n500,\n", "第 2 行：L 列：为空，也没有选项给出\n读入 1 行，算出 0 行，拒绝 1 行\n"},
        {{"--batch", "-", "--lang", "en"}, "M,L\n500,\n", "line 2: column L: is empty, and no option gives it\n1 row read, 0 computed, 1 refused\n"},
        {{"--batch", "-", "--lang", "en"}, "M,m\n", "line 1: column \"m\" appears twice"},
        {{"--format", "xml", "--lang", "zh"}, "", "--format：“xml”不是输出格式；可选：table, csv, tsv, json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.args[0]) + ' ' + c.args[1]);
        const Ran ran = run(c.args, c.input);
        EXPECT_NE(ran.status, kExitOk);
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
    }
}

}  // namespace
