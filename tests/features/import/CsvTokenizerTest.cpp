// The CSV tokenizer: quoting, line ends and whole characters (a quote or comma carrying a mark
// is text), and the check that a file is UTF-8.
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

TEST(CsvTokenizer, Rows)
{
    const struct
    {
        const char *text;
        Table rows;
    } cases[] = {
        {"", {}},
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,2", {{"a", "b"}, {"1", "2"}}},
        {"a,b\r\n1,2\r3,4", {{"a", "b"}, {"1", "2"}, {"3", "4"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"a\n\n", {{"a"}, {""}}},
        {"a,", {{"a", ""}}},
        {",", {{"", ""}}},
        {"\"x,y\",z", {{"x,y", "z"}}},
        {"\"line1\nline2\",z", {{"line1\nline2", "z"}}},
        {"\"line1\r\nline2\rline3\"", {{"line1\nline2\nline3"}}},
        {"\"\"", {{""}}},
        {"a\n\"\"", {{"a"}, {""}}},
        {"\"\"\"\"", {{"\""}}},
        {" a , b ", {{" a ", " b "}}},
        {"x\"y", {{"xy"}}},
        {"x\"y\nz,w\n", {{"xy\nz,w\n"}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {"a\"\"b", {{"ab"}}},
        {"\"say \"\"hi\"\"\"", {{"say \"hi\""}}},
        // Whole characters: a mark after a quote or comma, or a prepended mark before it, makes
        // it text; a line feed ends the row whatever follows it.
        {"\"\u0301a,b", {{"\"\u0301a", "b"}}},
        {"a,\u0301b,c", {{"a,\u0301b", "c"}}},
        {"a,\U0001F3FB", {{"a,\U0001F3FB"}}},
        {"\u0600\"x,y\"", {{"\u0600\"x", "y"}}},
        {"\u0600,x", {{"\u0600,x"}}},
        {"\"a,b\"\u200D,c", {{"a,b\"\u200D,c"}}},
        {"\"x\"\u0903,y", {{"x\"\u0903,y"}}},
        {"\"a\"\"\u0301b\"", {{"a\"\u0301b"}}},
        {"a\n\u0301b", {{"a"}, {"\u0301b"}}},
        {"\u0915\u093E,\u093E", {{"\u0915\u093E,\u093E"}}},
        // The byte-order mark stays in the first cell; the quote after it still opens quoting.
        {"\uFEFF\"Date\",Amount", {{"\uFEFFDate", "Amount"}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(tableOf(tokenizeCSV(c.text)), c.rows) << c.text;
}

// Without the refusal every row after the quote would vanish into one value.
TEST(CsvTokenizer, AQuoteThatNeverClosesIsNamedByItsLine)
{
    const struct
    {
        const char *text;
        int line; // 0: read
    } cases[] = {
        {"Date,Description\n2024-01-01,\"Lunch\n2024-01-02,Dinner\n", 2},
        {"a\n\"b\n\"\"\nc", 2},
        {"x\"y", 1},
        {"a\r\nb\r\nc,\"d\"e\"f\r\n", 3},
        {"\"a\nb\",c\n\"d\"", 0},
        {"a\"\"b\n", 0},
    };
    for (const auto &c : cases) {
        const auto rows = readCSVRows(c.text);
        if (c.line == 0) {
            EXPECT_TRUE(rows) << c.text;
            continue;
        }
        ASSERT_FALSE(rows) << c.text;
        EXPECT_EQ(rows.error().message, QStringLiteral("The quote that opens on line %1 is never closed, so the rest of the file "
                                                       "would be read as one value. Close the quote and choose the file again.")
                                            .arg(c.line))
            << c.text;
    }
}

TEST(CsvTokenizer, RefusesTextThatIsNotUtf8)
{
    for (const char *bytes : {"Date,Amount\n\xff", "caf\xe9", "\xc3", "\xed\xa0\x80"}) {
        const auto rows = readCSVRows(bytes);
        ASSERT_FALSE(rows) << bytes;
        EXPECT_EQ(rows.error().message, "The file is not valid UTF-8 text.");
    }
    const auto rows = readCSVRows("Caf\xc3\xa9,1\n");
    ASSERT_TRUE(rows);
    EXPECT_EQ(tableOf(*rows), (Table{{"Caf\u00e9", "1"}}));
}

} // namespace
} // namespace fenlark::imports::testing
