#include "tarnwick/catalog/sheet.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace tarnwick::catalog {
namespace {

// A window that shows these texts and has these options selected.
struct Window {
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> selected;

    Shown shown() const
    {
        return {[this](std::string_view field) {
                    const auto it = texts.find(field);
                    return it == texts.end() ? std::string() : it->second;
                },
                [this](std::string_view option) { return selected.count(option) > 0; }};
    }
};

TEST(Sheet, DesignationAsAMachinistWritesIt)
{
    struct Case {
        const Calculation* calculation;
        Window window;
        const char* expected;
    };
    const Case cases[] = {
        {&kTrapezoidal, {{{"txtMD1", "40"}, {"TXTTP1", "7"}}, {"Op7e", "Op7HH"}}, "Tr40×7-7H/7e"},
        {&kMetric, {{{"txtMD", "12"}, {"TXTTP", " 1.75 "}}, {"Op2", "Op5"}}, "M12×1.75-6H/6g"},
        {&kUnified, {{{"txta88", "1"}, {"txta99", "4"}, {"TXTTPn", "20"}}, {"Op2n"}}, "1/4-20 UNC-2B/2A"},
        {&kUnified,
         {{{"txtMDn11", "0"}, {"txta88", "1"}, {"txta99", "4"}, {"TXTTPn", "28"}}, {"Op3n"}},
         "1/4-28 UNF-3B/3A"},
        {&kUnified,
         {{{"txtMDn11", "1"}, {"txta88", "1"}, {"txta99", "2"}, {"TXTTPn", "6"}}, {"Op1n"}},
         "1 1/2-6 UNC-1B/1A"},
        {&kUnified, {{{"txtMDn11", "1"}, {"TXTTPn", "14"}}, {"Op2n"}}, "1-14 UN-2B/2A"},
        {&kUnified, {{{"txta88", "5"}, {"txta99", "8"}, {"TXTTPn", "24"}}, {"Op2n"}}, "5/8-24 UNEF-2B/2A"},

        {&kAcme, {{{"txtmd0a", "1"}, {"TXTTPa", "5"}}, {"Op1a"}}, "1-5 ACME-2G"},
        {&kInch55, {{{"txta8800", "1"}, {"txta9900", "2"}, {"TXTTPn00", "12"}}, {}}, "1/2-12 BSW"},
        {&kInch55, {{{"txta8800", "1"}, {"txta9900", "2"}, {"TXTTPn00", "16"}}, {}}, "1/2-16 BSF"},
        {&kInch55, {{{"txta8800", "1"}, {"txta9900", "2"}, {"TXTTPn00", "20"}}, {}}, "1/2-20 55°"},
        {&kWorm, {{{"txtdf", "22.4"}, {"txtmc", "2"}, {"txtz1", "1"}}, {}}, "ZA m2×22.4 z1=1"},
        // Nothing typed yet, or half a size: no designation rather than a guess.
        {&kMetric, {{}, {"Op1", "Op4"}}, ""},
        {&kTrapezoidal, {{{"txtMD1", "40"}, {"TXTTP1", "  "}}, {}}, ""},
        {&kUnified, {{{"txta88", "1"}, {"TXTTPn", "20"}}, {}}, ""},
        {&kUnified, {{{"txtMDn11", "1"}, {"txta88", "1"}, {"TXTTPn", "8"}}, {"Op2n"}}, ""},
        {&kWorm, {{{"txtmc", "2"}}, {}}, ""},
        {&kInchToMm, {{{"txtText1000", "1.1"}}, {}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(designation(*c.calculation, c.window.shown()), c.expected);
    }
}

// On the metric tab each limit line carries GB/T 197's limits of the classes chosen, in a column
// of their own; a class the table leaves undefined for the size leaves them empty.
TEST(Sheet, MetricLinesCarryTheTableLimits)
{
    struct Case {
        const char* name;
        Window window;
        const char* section;
        const char* line;
        const char* max;
        const char* min;
    } cases[] = {
        {"d of 6g", {{{"txtMD", "12"}, {"TXTTP", "1.75"}}, {"Op2", "Op5"}}, "外螺纹参数", "大径", "11.966", "11.701"},
        {"d2 of 6g", {{{"txtMD", "12"}, {"TXTTP", "1.75"}}, {"Op2", "Op5"}}, "外螺纹参数", "中径", "10.829", "10.679"},
        {"D2 of 6H", {{{"txtMD", "12"}, {"TXTTP", "1.75"}}, {"Op2", "Op5"}}, "内螺纹参数", "中径", "11.063", "10.863"},
        {"D1 of 6H", {{{"txtMD", "12"}, {"TXTTP", "1.75"}}, {"Op2", "Op5"}}, "内螺纹参数", "小径", "10.441", "10.106"},
        {"6f undefined for P 0.25", {{{"txtMD", "1"}, {"TXTTP", "0.25"}}, {"Op1", "Op4"}}, "外螺纹参数", "大径", "", ""},
        {"nothing typed", {{}, {"Op2", "Op5"}}, "外螺纹参数", "大径", "", ""},
    };
    const Calculation* tab[] = {&kMetric};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sheet s = sheet(tab, Language::Chinese, c.window.shown());
        const Line* found = nullptr;
        for (const Section& section : s.sections)
            for (const Line& line : section.lines)
                if (section.title == c.section && line.label == c.line && !found)
                    found = &line;
        ASSERT_TRUE(found);
        EXPECT_EQ(found->tableMax, c.max);
        EXPECT_EQ(found->tableMin, c.min);
    }
    // Other tabs have no table.
    const Calculation* trapezoidal[] = {&kTrapezoidal};
    const Window window{{{"txtMD1", "40"}, {"TXTTP1", "7"}}, {}};
    for (const Section& section : sheet(trapezoidal, Language::Chinese, window.shown()).sections)
        for (const Line& line : section.lines)
            EXPECT_TRUE(line.tableMax.empty() && line.tableMin.empty()) << line.label;
}

// The limits converter: a value and the tolerance beside it share a line though the table
// lists the three values first; and a later calculation of a tab heads its results with its
// inputs.
TEST(Sheet, LinesJoinAValueAndWhatStandsBesideIt)
{
    const Window window{{{"txtwys1", ".5"}, {"txtwys3", "12.70"}, {"txtwys6", ".05"}}, {}};
    const Calculation* tab[] = {&kWorm, &kLimitsToMm};
    const Sheet s = sheet(tab, Language::Chinese, window.shown());
    ASSERT_EQ(s.sections.size(), 3u);
    EXPECT_EQ(s.sections[0].title, "输入");
    EXPECT_EQ(s.sections[1].title, "蜗杆计算结果");
    const Section& limits = s.sections[2];
    EXPECT_EQ(limits.title, "公差换算");
    ASSERT_EQ(limits.lines.size(), 5u);  // two inputs, then lower, mean, upper
    EXPECT_EQ(limits.lines[0].items[0].value, ".5");
    EXPECT_TRUE(limits.lines[0].input);
    EXPECT_FALSE(limits.lines[2].input);
    const Line& lower = limits.lines[2];
    EXPECT_EQ(lower.label, "下极限");
    ASSERT_EQ(lower.items.size(), 2u);
    EXPECT_EQ(lower.items[0].value, "12.70");
    EXPECT_EQ(lower.items[1].label, "下极限 正公差");
    EXPECT_EQ(lower.items[1].part, Part::Plus);
    EXPECT_EQ(lower.items[1].value, ".05");
}

// A further value under the same label (a corrected M value, say) is a line of its own, not
// a range with the first.
TEST(Sheet, ASecondValueUnderOneLabelIsALineOfItsOwn)
{
    static constexpr Row kResults[] = {
        {"m", "m", Group::Wire, "M值", "M", Part::Value},
        {"m_upper", "m_upper", Group::Wire, "M值", "M", Part::Upper},
        {"m2", "m2", Group::Wire, "M值", "M", Part::Value},
    };
    const Calculation c{"x", "x", "x", {}, {}, kResults};
    const Calculation* tab[] = {&c};
    const Window window{{{"m", "40.85"}, {"m_upper", "-.13"}, {"m2", "40.80"}}, {}};
    const Sheet s = sheet(tab, Language::Chinese, window.shown());
    ASSERT_EQ(s.sections.size(), 2u);
    const auto& lines = s.sections[1].lines;
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].items.size(), 2u);
    ASSERT_EQ(lines[1].items.size(), 1u);
    EXPECT_EQ(lines[1].items[0].value, "40.80");
}

TEST(Sheet, CopyKeepsEveryRowInItsCells)
{
    Window window{{{"txtMD", "12"}, {"TXTTP", "1.\t75"}, {"txtmad1", " 12.00"}, {"txtPD1", "<b>"}},
                  {"Op2", "Op5"}};
    const Calculation* tab[] = {&kMetric};
    const std::string text = plainText(sheet(tab, Language::Chinese, window.shown()));
    const std::string head =
        "米制普通螺纹\tM12×1.75-6H/6g\n"
        "输入\n"
        "公称直径\t12\tmm\n"
        "螺距\t1. 75\tmm\n"
        "外螺纹公差带\t6g\t\n"
        "内螺纹公差带\t6H\t\n"
        "外螺纹参数\t\t\tGB/T 197 极限尺寸\n"
        "大径\t12.00\tmm\n"
        "大径 上偏差\t\tmm\t11.966\n";
    EXPECT_EQ(text.substr(0, head.size()), head);
    EXPECT_NE(text.find("\n其次选用三针 M值 下偏差\t\tmm\n"), std::string::npos);

    const std::string table = html(sheet(tab, Language::English, window.shown()));
    EXPECT_NE(table.find("<td>Preferred wire</td><td align=\"right\">&lt;b&gt;</td><td>mm</td>"),
              std::string::npos);
    EXPECT_EQ(table.find("<b>"), std::string::npos);
}

// The copy gives GB/T 197's limits in a fourth column, headed where a section has them, each
// limit on the line of the field it bounds; a tab without table limits copies three columns.
TEST(Sheet, CopyGivesTheTableLimitsInAColumnOfTheirOwn)
{
    const Window window{{{"txtMD", "12"}, {"TXTTP", "1.75"}, {"txtmad1", "12.00"}, {"txtMad3", "-.03"},
                         {"txtMad4", "-.29"}, {"txtinst1", "10.86"}, {"txtinst4", "+.20"}},
                        {"Op2", "Op5"}};
    const Calculation* metric[] = {&kMetric};
    struct Case {
        Language language;
        std::vector<std::string> lines;
    } cases[] = {
        {Language::Chinese,
         {"输入\n公称直径\t12\tmm\n", "\n外螺纹参数\t\t\tGB/T 197 极限尺寸\n大径\t12.00\tmm\n大径 上偏差\t-.03\tmm\t11.966\n"
                                     "大径 下偏差\t-.29\tmm\t11.701\n中径\t\tmm\n中径 上偏差\t\tmm\t10.829\n"
                                     "中径 下偏差\t\tmm\t10.679\n牙形实际高度\t\tmm\n",
          "\n内螺纹参数\t\t\tGB/T 197 极限尺寸\n中径\t10.86\tmm\t10.863\n中径 上偏差\t+.20\tmm\t11.063\n"
          "小径\t\tmm\t10.106\n小径 上偏差\t\tmm\t10.441\n"}},
        {Language::English,
         {"\nExternal thread\t\t\tGB/T 197 limits of size\nMajor dia.\t12.00\tmm\n"
          "Major dia. upper dev.\t-.03\tmm\t11.966\n",
          "\nInternal thread\t\t\tGB/T 197 limits of size\nPitch dia.\t10.86\tmm\t10.863\n"}},
    };
    for (const Case& c : cases) {
        const std::string text = plainText(sheet(metric, c.language, window.shown()));
        for (const std::string& lines : c.lines)
            EXPECT_NE(text.find(lines), std::string::npos) << lines << "\nin\n" << text;
    }
    const std::string table = html(sheet(metric, Language::Chinese, window.shown()));
    for (const char* cells :
         {"<tr><th colspan=\"4\">米制普通螺纹 M12×1.75-6H/6g</th></tr>", "<tr><th colspan=\"4\" align=\"left\">输入</th></tr>",
          "<tr><th colspan=\"3\" align=\"left\">外螺纹参数</th><th>GB/T 197 极限尺寸</th></tr>",
          "<tr><td>大径 上偏差</td><td align=\"right\">-.03</td><td>mm</td><td align=\"right\">11.966</td></tr>",
          "<tr><td>大径</td><td align=\"right\">12.00</td><td>mm</td><td align=\"right\"></td></tr>"})
        EXPECT_NE(table.find(cells), std::string::npos) << cells << "\nin\n" << table;

    // Another tab, or a class the table does not define for the size: three columns as before.
    const Calculation* trapezoidal[] = {&kTrapezoidal};
    const Window tr40{{{"txtMD1", "40"}, {"TXTTP1", "7"}}, {"Op7e", "Op7HH"}};
    const Window m1{{{"txtMD", "1"}, {"TXTTP", "0.25"}}, {"Op1", "Op5"}};  // 6f, 6H
    for (const std::string& copied :
         {plainText(sheet(trapezoidal, Language::Chinese, tr40.shown())), plainText(sheet(metric, Language::Chinese, m1.shown())),
          html(sheet(trapezoidal, Language::Chinese, tr40.shown())), html(sheet(metric, Language::Chinese, m1.shown()))}) {
        EXPECT_EQ(copied.find("GB/T 197"), std::string::npos) << copied;
        EXPECT_EQ(copied.find("colspan=\"4\""), std::string::npos) << copied;
    }
}

}  // namespace
}  // namespace tarnwick::catalog
