// What both command lines write alike: formats, languages, CSV cells and display widths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "common/cli/format.h"
#include "common/cli/json.h"
#include "common/cli/messages.h"
#include "common/cli/number.h"
#include "common/cli/output.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

using namespace common::cli;

TEST(Format, TakesTheFourNamesAndTheTwoLanguagesExactly)
{
    EXPECT_EQ(formatOf("table"), Format::Table);
    EXPECT_EQ(formatOf("csv"), Format::Csv);
    EXPECT_EQ(formatOf("tsv"), Format::Tsv);
    EXPECT_EQ(formatOf("json"), Format::Json);
    EXPECT_EQ(languageOf("zh"), common::Language::Chinese);
    EXPECT_EQ(languageOf("en"), common::Language::English);
    for (const char* wrong : {"CSV", "xml", ""}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(parseFormat(wrong));
        try {
            formatOf(wrong);
            ADD_FAILURE() << "taken";
        } catch (const UsageError& e) {
            // The marked Chinese text; the program puts it into the user's language where it writes it.
            EXPECT_EQ(e.message, std::string("--format：“") + wrong + "”不是输出格式；可选：table, csv, tsv, json");
            EXPECT_EQ(english().translate(e.message),
                      std::string("--format: \"") + wrong + "\" is not a format; accepted: table, csv, tsv, json");
        }
    }
    EXPECT_THROW(languageOf("EN"), UsageError);
}

TEST(Format, QuotesACellOnlyWhenItMust)
{
    struct Case {
        const char* text;
        char delimiter;
        const char* cell;
    } cases[] = {
        {"12.37", ',', "12.37"},
        {"1,5", ',', "\"1,5\""},
        {"1,5", '\t', "1,5"},
        {"a\tb", '\t', "\"a\tb\""},
        {"say \"M\"", ',', "\"say \"\"M\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"cr\r", '\t', "\"cr\r\""},
        {"", ',', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string row = "x";
        appendCell(row, c.text, c.delimiter);
        EXPECT_EQ(row, std::string("x") + c.cell);
        std::ostringstream out;
        writeCell(out, c.text, c.delimiter);
        EXPECT_EQ(out.str(), c.cell);
    }
}

TEST(Format, WideAndFullwidthCharactersTakeTwoColumns)
{
    struct Case {
        const char* text;
        int columns;
    } cases[] = {
        {"", 0},
        {"Pitch dia.", 10},
        {"公称直径", 8},
        {"M值 导程角", 10},
        {"（mm）", 6},              // full-width parentheses
        {"Ｍ12", 4},                 // full-width letter
        {"한글", 4},                 // Hangul
        {"カナ", 4},                 // katakana
        {"°±×·—€é", 7},              // narrow and ambiguous: one each
        {"〿", 1},                   // ideographic half fill space: neutral
        {"🔩", 2},                   // emoji, wide
        {"\xF0\xA0\x80\x80", 2},     // U+20000, an ideograph beyond the BMP
        {"\x80\x80", 2},             // stray continuation bytes count one each
        {"\xE4\xB8", 1},             // a sequence cut short counts as one narrow character
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(displayWidth(c.text), c.columns);
    }
}

TEST(Format, ParseOptionsAnswersHelpVersionAndMistakes)
{
    struct Case {
        std::vector<const char*> args;
        std::optional<int> status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"tool", "--size", "3"}, std::nullopt, "", ""},
        {{"tool", "--version"}, kExitOk, "1.2\n", ""},
        {{"tool", "--sise", "3"}, kExitUsage, "", "tool: The following arguments were not expected: 3 --sise\n运行 tool --help 查看选项。\n"},
    };
    // The pointer to --help is in the locale's language, Chinese for C.
    ::setenv("LC_ALL", "C.UTF-8", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        CLI::App app{"A tool", "tool"};
        app.set_version_flag("--version", "1.2");
        int size = 0;
        app.add_option("--size", size);
        std::ostringstream out, err;
        EXPECT_EQ(parseOptions(app, int(c.args.size()), c.args.data(), out, err, kOptionsText), c.status);
        EXPECT_EQ(out.str(), c.out);
        EXPECT_EQ(err.str(), c.err);
    }
}

// The JSON written straight into a line is the library's own dump, byte for byte.
TEST(Json, WritesWhatTheLibraryDumps)
{
    for (const std::string& text :
         {std::string(""), std::string("12.00"), std::string(" 27.94"), std::string("say \"hi\"\\ \t\n\r\b\f"),
          std::string("\x01\x1f\x7f"), std::string("螺距必须大于 0。"), std::string("“M(KN.M)”"),
          std::string("\xff\xfe bad"), std::string("\xe8\x9e"), std::string("\xed\xa0\x80"), std::string("\xf4\x90\x80\x80"),
          std::string("\xc0\xaf"), std::string("😀"), std::string(1, '\0'), std::string("螺距 \"M\"\t。\\")}) {
        std::string written;
        appendJsonString(written, text);
        EXPECT_EQ(written, nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    for (const double value : {0.0, 12.0, 27.94, -0.03, 1e-7, 3.4e38, 154.239957994224}) {
        std::string written;
        appendJsonNumber(written, value);
        EXPECT_EQ(written, nlohmann::json(value).dump());
    }
    // A figure written again, after thousands of others that push it out of what is kept or
    // share its place there, and -0 beside 0: always the library's text of that double.
    std::vector<double> values = {-0.0, 0.0, 1.7976931348623157e308, -2.2250738585072014e-308, 5e-324};
    for (int i = 0; i < 20000; ++i)
        values.push_back(i * 0.0137 - 50);
    for (int round = 0; round < 2; ++round)
        for (const double value : values) {
            std::string written = "x";
            appendJsonNumber(written, value);
            ASSERT_EQ(written, "x" + nlohmann::json(value).dump()) << value;
        }
}

// One number as a whole, or not a number at all.
TEST(Number, OneNumberAsAWhole)
{
    for (const char* good : {"12", " 12 ", "-1.75", "+3", ".5", "5.", "1e3", "1E-2", "\t7\t"})
        EXPECT_TRUE(isNumber(good)) << good;
    for (const char* bad : {"", " ", "abc", "1,5", "1 2", "1.75mm", "&H10", "inf", "nan", "0x10", "1e", ".", "-",
                            "3/8", "4-Jan", "1..2", "1e3.5"})
        EXPECT_FALSE(isNumber(bad)) << bad;
    EXPECT_TRUE(isDigits(" 16 "));
    for (const char* bad : {"", "1.5", "-3", "+3", "1e2"})
        EXPECT_FALSE(isDigits(bad)) << bad;
}


// Messages go out in whole lines: nothing of a line before it ends, then, a line at a time, the
// line in one write, whether it ends in a string or in a character; gathered, the finished lines
// once more than a block of them waits. What is left goes at a flush and at the end.
TEST(LineBuffer, WritesWholeLinesALineOrABlockAtATime)
{
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    const auto available = [&] {
        char text[256];
        const ssize_t got = ::read(ends[0], text, sizeof text);
        return got > 0 ? std::string(text, static_cast<std::size_t>(got)) : std::string();
    };
    {
        LineBuffer messages(ends[1], 0);
        std::ostream err(&messages);
        err << "line " << 7 << ": ";
        EXPECT_EQ(available(), "");
        err << "refused" << '\n';
        EXPECT_EQ(available(), "line 7: refused\n");
        err << "two\nlines\nand a piece";
        EXPECT_EQ(available(), "two\nlines\n");
        err << std::flush;
        EXPECT_EQ(available(), "and a piece");
        err << "unfinished";
    }
    EXPECT_EQ(available(), "unfinished");
    {
        LineBuffer messages(ends[1], 16);
        std::ostream err(&messages);
        err << "line 2: short\n";  // 14 bytes wait
        EXPECT_EQ(available(), "");
        err << "line 3: more" << '\n' << "line 4";
        EXPECT_EQ(available(), "line 2: short\nline 3: more\n");
        err << ": last\n";
        EXPECT_EQ(available(), "");
    }
    EXPECT_EQ(available(), "line 4: last\n");
    ::close(ends[0]);
}

}  // namespace
