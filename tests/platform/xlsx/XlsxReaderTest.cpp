#include "platform/xlsx/XlsxCells.h"
#include "platform/xlsx/XlsxReader.h"

#include "platform/xlsx/XlsxFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace fenlark::xlsx {
namespace {

using test::fixture;
using Rows = XlsxRows;

struct Readable
{
    const char *file;
    std::vector<std::string> preferred;
    Rows rows;
};

TEST(XlsxReaderTest, ReadsCellTextsPerTypeAndPlacesThemInColumns)
{
    const Readable cases[] = {
        // Built-in date format 14 and custom 164; the general and 0.00 formats and a time-only
        // code keep the number; a date-styled text keeps its text. A "d" cell's ISO 8601 text is
        // its calendar day as written, with or without a time; one that is no day keeps its text.
        {"dates.xlsx", {"Transactions"},
            {{"Date", "Other"}, {"2024-01-15"}, {"2024-01-15"}, {"1900-03-01"}, {"1900-02-28"}, {"1899-12-31"},
                {"1899-12-30"}, {"45306", "45306"}, {"2024-01-15", "0.5"}, {"soon", "2024-01-15"},
                {"2026-01-15", "2026-01-15", "2026-01-31"}, {"2026-02-30", "T10:30:00", "2026-1-5"}}},
        // The 1904 date system: serial 0 is 1904-01-01, for styled and "d" cells alike.
        {"dates1904.xlsx", {"Transactions"}, {{"2024-01-15", "1904-01-01", "2024-01-15"}}},
        // Shared strings (runs joined, phonetic readings left out), inline strings, booleans,
        // numbers as stored, an error, a formula's text.
        {"cells.xlsx", {"Transactions"},
            {{"Payee", "Coffee & cake", "東京"}, {"Inline", "Inruns", "TRUE", "FALSE"},
                {"1234.5", "1.5E-3", "#DIV/0!", "Total"}}},
        // B2 and D2 alone; A3 with a styled empty C3; a row of spaces and tabs and an empty row
        // dropped, one with a line break kept; a cell out of column order lands after the others.
        {"gaps.xlsx", {"Transactions"},
            {{"h"}, {"", "b", "", "d"}, {"a", "", ""}, {"", "line\nbreak"}, {"", "", "late", "early"}, {"unnumbered"}}},
        // The wanted sheet behind another, matched without letter case; else the first sheet.
        {"sheets.xlsx", {"Transactions"}, {{"wanted"}}},
        {"sheets.xlsx", {"Accounts"}, {{"summary"}}},
        {"zip64.xlsx", {"Transactions"}, {{"wide"}}},
        {"prefixed.xlsx", {"Transactions"}, {{"", "prefixed"}}},
        // A broken style sheet gives no dates; a broken table that no cell uses harms nothing.
        {"broken-styles.xlsx", {"Transactions"}, {{"kept", "45306"}}},
        {"damaged-strings-unused.xlsx", {"Transactions"}, {{"Date"}}},
    };
    for (const Readable &readable : cases) {
        SCOPED_TRACE(readable.file);
        XlsxReadOptions options;
        options.preferredSheetNames = readable.preferred;
        const auto rows = readXLSXRows(fixture(readable.file), options);
        ASSERT_TRUE(rows) << rows.error().errorDescription().toStdString();
        EXPECT_EQ(rows.value(), readable.rows);
    }
}

struct Refused
{
    const char *file;
    const char *text;
    std::function<void(XlsxLimits &)> limit = {};
};

TEST(XlsxReaderTest, EveryRefusedFileSaysWhyInItsOwnWords)
{
    constexpr const char *Unreadable = "The Excel file could not be read.";
    constexpr const char *TooLarge = "The file is too large to import.";
    constexpr const char *Damaged = "The Excel file is damaged: the text of its cells could not be read. Open it in "
                                    "your spreadsheet program, save it again and choose it again.";
    const Refused cases[] = {
        {"empty.xlsx", "The \"Budget\" sheet is empty."},
        {"empty-unnamed.xlsx", "The \"first\" sheet is empty."},
        {"no-sheets.xlsx", "The Excel file has no worksheets."},
        {"plain.xlsx", Unreadable},
        {"column-past-xfd.xlsx", TooLarge},
        {"dates.xlsx", TooLarge, [](XlsxLimits &l) { l.maxFileBytes = 1000; }},
        {"gaps.xlsx", TooLarge, [](XlsxLimits &l) { l.maxRows = 4; }},
        {"cells.xlsx", TooLarge, [](XlsxLimits &l) { l.maxCells = 10; }},
        // Gap fillers count as cells: B2 and D2 make four.
        {"gaps.xlsx", TooLarge, [](XlsxLimits &l) { l.maxCells = 4; }},
        {"cells.xlsx", Unreadable, [](XlsxLimits &l) { l.zip.maxEntries = 5; }},
        {"cells.xlsx", Unreadable, [](XlsxLimits &l) { l.zip.maxInflatedBytes = 1500; }},
        {"bomb.xlsx", Unreadable},
        {"bomb-undeclared.xlsx", Unreadable},
        {"beyond-declared.xlsx", Unreadable},
        {"bad-crc.xlsx", Unreadable},
        {"overlap.xlsx", Unreadable},
        {"headers-disagree.xlsx", Unreadable},
        {"encrypted.xlsx", Unreadable},
        {"unknown-method.xlsx", Unreadable},
        {"name-absolute.xlsx", Unreadable},
        {"name-dotdot.xlsx", Unreadable},
        {"name-backslash.xlsx", Unreadable},
        {"name-nul.xlsx", Unreadable},
        {"name-repeated.xlsx", Unreadable},
        {"relationship-external.xlsx", Unreadable},
        {"relationship-outside.xlsx", Unreadable},
        {"doctype.xlsx", Unreadable},
        // Not read as an absent table: a declaration refuses the whole file.
        {"entity-in-shared-strings.xlsx", Unreadable},
        // Cells whose text the table does not hold (it is malformed or missing, the index is past
        // its end or no index): the file is damaged, said once, not read as empty cells.
        {"broken-parts.xlsx", Damaged},
        {"damaged-strings.xlsx", Damaged},
        {"strings-index-past.xlsx", Damaged},
        {"strings-not-an-index.xlsx", Damaged},
        {"strings-without-table.xlsx", Damaged},
    };
    for (const Refused &refused : cases) {
        SCOPED_TRACE(refused.file);
        XlsxReadOptions options;
        options.preferredSheetNames = {"Transactions"};
        if (refused.limit)
            refused.limit(options.limits);
        const auto rows = readXLSXRows(fixture(refused.file), options);
        EXPECT_FALSE(rows);
        if (rows)
            continue;
        EXPECT_EQ(rows.error().errorDescription().toStdString(), refused.text);
    }
}

// Rows carry the sheet's own row numbers, so that a message about a row names the line a
// person sees in the spreadsheet: blank rows dropped leave their numbers out.
TEST(XlsxReaderTest, RowsCarryTheSheetsRowNumbers)
{
    XlsxReadOptions options;
    options.preferredSheetNames = {"Transactions"};
    std::vector<std::uint64_t> numbers;
    const auto error = readXLSXRows(fixture("gaps.xlsx"), options,
        [&](std::uint64_t number, std::span<const std::string>) { numbers.push_back(number); });
    EXPECT_FALSE(error);
    EXPECT_EQ(numbers, (std::vector<std::uint64_t>{1, 2, 3, 5, 7, 8}));
}

TEST(XlsxReaderTest, ColumnLettersFoldInBaseTwentySix)
{
    const std::pair<const char *, std::int64_t> cases[] = {
        {"A1", 1}, {"Z9", 26}, {"AA3", 27}, {"b7", 2}, {"$C$3", 3}, {"XFD1", 16384}, {"", 1}, {"12", 1},
        {"XFE1", XlsxMaxColumn + 1}, {"ZZZZZZZZZZZZZZZZZZZZ1", XlsxMaxColumn + 1},
    };
    for (const auto &[reference, column] : cases)
        EXPECT_EQ(xlsxColumnNumber(reference), column) << reference;
}

TEST(XlsxReaderTest, DateFormatsAreTheCodesWithAYearOrADayAndAMonth)
{
    const std::pair<const char *, bool> cases[] = {
        {"yyyy-mm-dd", true}, {"mm/dd", true}, {"d-mmm", true}, {"[$-409]mmmm d", true}, {"DD/MM/YYYY", true},
        {"h:mm:ss", false}, {"[h]:mm", false}, {"dd", false}, {"mmm", false}, {"mm \"day\"", false},
        {"0.00", false}, {"\"[y]\" 0", false}, {"\"[\" yyyy", true},
    };
    for (const auto &[code, isDate] : cases)
        EXPECT_EQ(isXLSXDateFormat(code), isDate) << code;
}

TEST(XlsxReaderTest, SerialDatesOutsideTheCalendarKeepTheirText)
{
    EXPECT_EQ(xlsxSerialDate("2958465", XlsxDateSystem::Date1900), "9999-12-31");
    for (const char *serial : {"1e300", "nan", "inf", " 45306", "45306 ", "+1", "0x10", ""})
        EXPECT_EQ(xlsxSerialDate(serial, XlsxDateSystem::Date1900), std::nullopt) << serial;
}

} // namespace
} // namespace fenlark::xlsx
