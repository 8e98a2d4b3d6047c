// Header keys, reading a row through them, where a file's header row stands, and which source
// a header tells.
#include "ImportTestSupport.h"

#include "features/import/rules/ImportHeader.h"
#include "features/import/rules/ImportHeaderSearch.h"
#include "features/import/rules/ImportSourceFormats.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// Follows a header from raw cell to decision: cells are normalized into keys, row values are
// looked up by those keys, and the same keys tell where the header stands and which source wrote
// the file. ImportHeader is built from tokenized rows and the index of the header row, and
// ImportRowMap pairs one data row with the header's width. The tests are mostly tables of inputs
// and expected results, so a new spelling or layout is one more entry.
TEST(ImportHeader, Keys)
{
    // Letters, numbers and combining marks stay, lower-cased; spaces, punctuation and invisible
    // characters go, so "Opening Balance ($)" becomes "openingbalance". An accent given as its own
    // code point stays separate, and a cell of punctuation alone gives an empty key.
    const struct
    {
        const char *cell;
        const char *key;
    } cases[] = {
        {"Transaction Date", "transactiondate"}, {"Post_Date", "postdate"}, {"Trans. Date", "transdate"},
        {"Opening Balance ($)", "openingbalance"}, {"Last 4", "last4"}, {"Running Balance", "runningbalance"},
        {"DATE", "date"}, {"", ""}, {"--- ! ---", ""}, {"\uFEFFDate", "date"}, {"\u00dc-Konto", "\u00fckonto"},
        {"Betrag \u00bd \u00b2", "betrag\u00bd\u00b2"}, {"\u65e5\u4ed8", "\u65e5\u4ed8"}, {"Cafe\u0301 Bill", "cafe\u0301bill"},
        {"Line\nBreak\u200B", "linebreak"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeImportHeader(c.cell), c.key) << c.cell;
}

TEST(ImportHeader, ColumnValueIsTheFirstFilledCellInAliasOrder)
{
    // Row 1 has two cells under four columns, so both date columns are missing there; row 2 is
    // full. The spaces and tabs around the values must be trimmed.
    const ImportRows rows = tokenizeCSV("Description,Memo,Date,date\n,  coffee beans \n\tlunch\t,x, 2024-01-02 ,2025-09-09\n");
    const ImportHeader header(rows, 0);
    const ImportRowMap shortRow(rows, 1, header.keys().size());
    const ImportRowMap fullRow(rows, 2, header.keys().size());
    // The description cell is empty, so the next alias, memo, supplies the value; in the full row
    // description is filled and the memo "x" is ignored.
    EXPECT_EQ(importColumnValue(header, shortRow, {"description", "memo"}), "coffee beans");
    EXPECT_EQ(importColumnValue(header, fullRow, {"description", "memo"}), "lunch");
    EXPECT_EQ(importColumnValue(header, fullRow, {"Payee", "Notes"}), "");
    // A missing cell is empty; of two columns with one key, the first is read even when empty.
    EXPECT_EQ(importColumnValue(header, shortRow, {"date"}), "");
    EXPECT_EQ(importColumnValue(header, fullRow, {"date"}), "2024-01-02");
}

TEST(ImportHeader, HeaderRowSearch)
{
    // The first line holds "Description" and must still not pass for the header. The blank line
    // counts as a row, which puts the real header at index 4.
    const std::string bankSummary = "Description,,Summary Amt.\nBeginning balance as of 01/01/2024,,\"1,000.00\"\n"
                                    "Ending balance as of 01/31/2024,,\"900.00\"\n\nDate,Description,Amount,Running Bal.\n";
    std::string lateHeader;
    // Nineteen lines put the header at index 19, the last place where it is found; with one line
    // more it is missed.
    for (int line = 0; line < 19; ++line)
        lateHeader += "Statement line\n";
    const struct
    {
        std::string text;
        ImportKind kind;
        std::size_t header;
    } cases[] = {
        {bankSummary, ImportKind::Transactions, 4},
        {"Account,Flag,Date,Payee,Outflow,Inflow\n", ImportKind::Transactions, 0},
        {"Export of 2024\n\"Date\",Details,Inflow,Outflow\n", ImportKind::Transactions, 1},
        {"Export of 2024\nPosting Date,Details,Inflow,Outflow\n", ImportKind::Transactions, 1},
        {"Export\nPost Date,Description,Amount\n", ImportKind::Transactions, 1},
        {lateHeader + "Date,Amount\n", ImportKind::Transactions, 19},
        {lateHeader + "more\nDate,Amount\n", ImportKind::Transactions, 0},
        {"Summary\nDate,Description\nTotal,Amount\n", ImportKind::Transactions, 0},
        {"Accounts\nDate,Amount\nAccount Name,Account Type,Bank\n", ImportKind::Accounts, 2},
        {"Name,Issuer\n", ImportKind::Accounts, 0},
    };
    // value_or(0) gives a failed search the same 0 as a header on the first row.
    // "Date,Description" above "Total,Amount" is such a case: the needed columns must stand in one
    // row.
    for (const auto &c : cases)
        EXPECT_EQ(findImportHeaderRow(tokenizeCSV(c.text), c.kind).value_or(0), c.header) << c.text;
}

TEST(ImportHeader, SourceFormats)
{
    // Part of a layout is not enough: Original Description without Transaction Type, or Outflow
    // without Inflow, stays Standard. Column order doesn't matter for Mint or YNAB.
    const struct
    {
        const char *header;
        ImportSourceFormat format;
    } cases[] = {
        {"Trans Date,Post Date,Description,Amount,Running Balance", ImportSourceFormat::Chase},
        {"Date,Description,Amount,Running Balance", ImportSourceFormat::Bofa},
        {"Date,Original Description,Amount,Transaction Type", ImportSourceFormat::Mint},
        {"Original Description,Date,Amount", ImportSourceFormat::Standard},
        {"Date,Payee,Outflow,Inflow,Memo", ImportSourceFormat::Ynab},
        // A YNAB 4 register has a running balance too; inflow and outflow decide first.
        {"Account,Date,Payee,Category,Memo,Outflow,Inflow,Cleared,Running Balance", ImportSourceFormat::Ynab},
        {"Date,Outflow,Inflow", ImportSourceFormat::Ynab},
        {"Date,Payee,Outflow,Amount", ImportSourceFormat::Standard},
        {"Transaction Date,Post Date,Description,Amount", ImportSourceFormat::Standard},
        {"date,description,amount", ImportSourceFormat::Standard},
    };
    for (const auto &c : cases)
        EXPECT_EQ(detectImportSourceFormat(ImportHeader(tokenizeCSV(c.header), 0)), c.format) << c.header;
}

} // namespace
} // namespace fenlark::imports::testing
