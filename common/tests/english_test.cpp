// The English a command line gets from a .ts file, and the filling of marked texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/english.h"

namespace common::test {
const English& english();
}

namespace {

using common::test::english;

TEST(English, ComesFromTheTsFileByContextAndSource)
{
    struct Case {
        const char* context;
        const char* source;
        const char* expected;  // nullptr: not translated
    } cases[] = {
        {"Spoken", "螺距", "pitch"},
        {"calc", "“%1”的数值太大。", "The value of “%1” is too large."},
        {"calc", "引号 \"、反斜杠 \\ 与换行\n", "A quote \", a backslash \\ and'a line\n"},
        {"calc", "螺距", nullptr},  // another context's text
        {"calc", "未译", nullptr},  // unfinished
        {"calc", "没有", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const auto found = english().find(c.context, c.source);
        ASSERT_EQ(found.has_value(), c.expected != nullptr);
        if (c.expected) {
            EXPECT_EQ(*found, c.expected);
        }
        EXPECT_EQ(english()(c.context, c.source), c.expected ? c.expected : c.source);
    }
}

TEST(English, FillAndUnfillAreInverse)
{
    struct Case {
        const char* pattern;
        std::vector<std::string_view> arguments;
        const char* filled;
    } cases[] = {
        {"“%1”一栏的“%2”不是一个数。", {"M(KN.M)", "abc"}, "“M(KN.M)”一栏的“abc”不是一个数。"},
        {"“%2” in “%1”", {"L", "%1"}, "“%1” in “L”"},  // one pass: a filled-in marker stays
        {"%1", {""}, ""},
        {"“%1”的数值太大。", {"公称直径”的“直径"}, "“公称直径”的“直径”的数值太大。"},
        {"100%, %3 and %1", {"a"}, "100%, %3 and a"},  // no third argument: the marker stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(common::fill(c.pattern, c.arguments), c.filled);
        if (std::string_view(c.pattern).find("%3") != std::string_view::npos)
            continue;
        const auto back = common::unfill(c.pattern, c.filled);
        ASSERT_TRUE(back.has_value());
        if (std::string_view(c.pattern).find("%2") == std::string_view::npos)
            EXPECT_EQ(common::fill(c.pattern, std::vector<std::string_view>(back->begin(), back->end())), c.filled);
        else
            EXPECT_EQ(back->at(0), c.arguments[0]);
    }
    EXPECT_FALSE(common::unfill("“%1”的数值太大。", "螺距为 0。"));
    EXPECT_FALSE(common::unfill("“%1”的数值太大。", "“螺距”的数值太大。还有"));
}

// A message built from marked texts reads back into English whole: the pattern that accounts
// for most of the text wins, its arguments translated in turn; a label inside comes from the
// table the program's one falls back on.
TEST(English, TranslatesFilledAndNestedTexts)
{
    constexpr common::Translation kLabels[] = {{"Spoken", "公称直径", "nominal diameter"}};
    static const common::English program{kLabels, &english()};
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"螺距", "pitch"},
        {"“螺距”的数值太大。", "The value of “pitch” is too large."},
        {"“公称直径”的数值太大。", "The value of “nominal diameter” is too large."},
        {"第 3 行：“abc”不是一个数；请给一个数，例如 12。", "line 3: \"abc\" is not a number; give one, e.g. 12."},
        // "%1，%2" would cut the refusal in two; "%1：%2" around it accounts for all of it. The
        // value typed stays as it is.
        {"--diameter：“1，5”不是一个数；请给一个数，例如 12。", "--diameter: \"1，5\" is not a number; give one, e.g. 12."},
        {"第 2 行：第 7 行：“x”的数值太大。", "line 2: line 7: The value of “x” is too large."},
        {"“螺距”的数值太大。 “公称直径”的数值太大。", "The value of “pitch” is too large. The value of “nominal diameter” is too large."},
        {"没有这句", "没有这句"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(program.translate(c.text), c.expected);
        EXPECT_EQ(program.in(common::Language::Chinese, c.text), c.text);
    }
    // A text too long to take apart stays as it is; a long argument costs one search.
    const std::string huge(common::English::kLongest, '9');
    EXPECT_EQ(program.translate("第 1 行：" + huge), "第 1 行：" + huge);
    const std::string colons(common::English::kLongest / 8, 'x');
    EXPECT_EQ(program.translate("“" + colons + "”的数值太大。"), "The value of “" + colons + "” is too large.");
    // The template is translated, then filled.
    EXPECT_EQ(program.say(common::Language::English, "第 %1 行：%2", {"4", "第 %1 行"}), "line 4: 第 %1 行");
    EXPECT_EQ(program.say(common::Language::Chinese, "第 %1 行：%2", {"4", "x"}), "第 4 行：x");
}

}  // namespace
