// The batch reader on what spreadsheets and hand-edited files contain.
#include <gtest/gtest.h>

#include <sstream>

#include "common/cli/records.h"

using common::cli::Record;
using common::cli::RecordReader;

namespace {

// Every row of `text`, as "line:field|field" or "line:!error".
std::vector<std::string> rows(const std::string& text, char delimiter = 0)
{
    std::istringstream in(text);
    RecordReader reader(in, delimiter);
    std::vector<std::string> out;
    Record record;
    while (reader.next(record)) {
        std::string row = std::to_string(record.line) + ":";
        if (!record.error.empty()) {
            out.push_back(row + "!" + record.error);
            continue;
        }
        for (std::size_t i = 0; i < record.fields.size(); ++i)
            row += (i ? "|" : "") + record.fields[i];
        out.push_back(row);
    }
    return out;
}

using Rows = std::vector<std::string>;

TEST(RecordReader, ReadsWhatSpreadsheetsWrite)
{
    struct Case {
        const char* name;
        std::string text;
        Rows expected;
    } cases[] = {
        {"plain LF", "a,b\n1,2\n", {"1:a|b", "2:1|2"}},
        {"CRLF and BOM", "\xEF\xBB\xBF" "a,b\r\n1,2\r\n", {"1:a|b", "2:1|2"}},
        {"no final line break", "a,b\n1,2", {"1:a|b", "2:1|2"}},
        {"blank lines skipped, numbers kept", "a\n\n\r\n1\n\n2\n", {"1:a", "4:1", "6:2"}},
        {"quoted comma and doubled quote", "a,b\n\"1,5\",\"say \"\"hi\"\"\"\n", {"1:a|b", "2:1,5|say \"hi\""}},
        {"line break inside quotes", "a,b\n\"x\ny\",2\n3,4\n", {"1:a|b", "2:x\ny|2", "4:3|4"}},
        {"empty cells", "a,b,c\n,,\n1,,3\n", {"1:a|b|c", "2:||", "3:1||3"}},
        {"blanks around cells", "a , b\n 1 ,2 \n", {"1:a|b", "2:1|2"}},
        {"tab-separated sniffed", "a\tb\n1,5\t2\n", {"1:a|b", "2:1,5|2"}},
        {"semicolon-separated sniffed", "a;b\n1,5;\"x;y\"\n", {"1:a|b", "2:1,5|x;y"}},
        {"a comma in the header keeps commas", "a;b,c\n1;2,3\n", {"1:a;b|c", "2:1;2|3"}},
        {"a BOM alone", "\xEF\xBB\xBF", {}},
        {"empty input", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rows(c.text), c.expected);
    }
}

TEST(RecordReader, ReportsMalformedRowsByLineAndGoesOn)
{
    EXPECT_EQ(rows("a,b\n1,\"2\n"), (Rows{"1:a|b", "2:!引号没有闭合"}));
    EXPECT_EQ(rows("a,b\n1,\"2\nmore\n\nstill"), (Rows{"1:a|b", "2:!引号没有闭合"}));
    const Rows stray = rows("a,b\n1\"x,2\n3,4\n\"q\"z,5\n6,7\n");
    ASSERT_EQ(stray.size(), 5u);
    EXPECT_EQ(stray[1].substr(0, 3), "2:!");
    EXPECT_EQ(stray[2], "3:3|4");
    EXPECT_EQ(stray[3].substr(0, 3), "4:!");
    EXPECT_EQ(stray[4], "5:6|7");
}

TEST(RecordReader, AnOpenQuoteDoesNotHoldTheRestOfALargeFile)
{
    std::string text = "a\n\"open\n";
    const std::string line(1000, 'x');
    while (text.size() < RecordReader::kMaxRowBytes + 10 * line.size())
        text += line + "\n";
    text += "after\n";
    EXPECT_EQ(rows(text), (Rows{"1:a", "2:!引号没有闭合"}));
}

TEST(RecordReader, ALineWithoutEndIsCutAndRefused)
{
    const std::string text = "a\n" + std::string(RecordReader::kMaxRowBytes + 100, 'x') + "\n5\n";
    EXPECT_EQ(rows(text), (Rows{"1:a", "2:!一行超过 1 MiB", "3:5"}));
}

}  // namespace
