// The value normalisers: money texts, type synonyms, signs and dates. Rows marked "mended" are
// the readings that a plain filter of characters got wrong.
#include "features/import/rules/ImportValues.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace fenlark::imports::testing {
namespace {

// With both separators present the last one is the decimal mark, so "1.234,56" is 1234.56. A lone
// comma groups thousands before three digits, as in "1,234", and marks decimals before one or two,
// as in "12,5". Parentheses and a minus on either side make the amount negative.
TEST(ImportValues, Amounts)
{
    const struct
    {
        const char *text;
        // No value means that the text is not an amount, which must stay distinct from zero.
        std::optional<double> amount;
    } cases[] = {
        {"$1,234.56", 1234.56}, {"(45.00)", -45}, {"(-45)", -45}, {"-$5", -5}, {"+7", 7}, {"USD 12", 12},
        {"12,5 EUR", 12.5}, {" 12\t\n", 12}, {"12.", 12}, {".5", 0.5}, {"1,234", 1234}, {"1 234,5", 1234.5},
        {"", std::nullopt}, {"abc", std::nullopt}, {"1.2.3", std::nullopt}, {"--5", std::nullopt},
        {"-5-", std::nullopt}, {"1-2", std::nullopt}, {"-", std::nullopt}, {"$", std::nullopt},
        // mended
        {"12,50", 12.5}, {"1.234,56", 1234.56}, {"1.234.567,89", 1234567.89}, {"\u22125", -5}, {"5-", -5},
        {"12.00 -", -12}, {"1e3", std::nullopt}, {"12O5", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseImportAmount(c.text), c.amount) << c.text;
}

// Case and outer blanks do not matter. An empty type counts as Expense, while "Sale" passes
// through unchanged.
TEST(ImportValues, TransactionTypes)
{
    const struct
    {
        const char *text;
        const char *type;
    } cases[] = {
        {" INCOME ", "Income"}, {"Xfer", "Transfer"}, {"", "Expense"}, {"Payment", "Expense"}, {"debit", "Expense"},
        {"Deposit", "Income"}, {"Return", "Refund/Return"}, {"cc payment", "Credit Card Payment"},
        {"Loan Payment", "Loan Payment"}, {"Sale", "Sale"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeImportTransactionType(c.text), c.type) << c.text;
}

// Expenses are forced negative; income, refunds and card payments are forced positive. Transfer
// and Sale keep the sign they came with.
TEST(ImportValues, SignsByType)
{
    EXPECT_EQ(signedImportAmount("Expense", 20), -20);
    EXPECT_EQ(signedImportAmount("Income", -20), 20);
    EXPECT_EQ(signedImportAmount("Refund/Return", -3), 3);
    EXPECT_EQ(signedImportAmount("Credit Card Payment", -3), 3);
    EXPECT_EQ(signedImportAmount("Transfer", -20), -20);
    EXPECT_EQ(signedImportAmount("Sale", -1), -1);
}

// Slashed dates are read month first unless the first piece has four digits. Two-digit years turn
// at 50: "12/31/50" is 2050 and "1/2/51" is 1951. Empty pieces between slashes are skipped, but
// dashed dates need the full padded form.
TEST(ImportValues, Dates)
{
    const struct
    {
        const char *text;
        std::optional<std::string> date;
    } cases[] = {
        {"2024-03-05", "2024-03-05"}, {"3/5/2024", "2024-03-05"}, {"03/05/24", "2024-03-05"}, {"1/2/51", "1951-01-02"},
        {"12/31/50", "2050-12-31"}, {"1//2/2024", "2024-01-02"}, {"+3/5/2024", "2024-03-05"}, {"2/29/2024", "2024-02-29"},
        {"3-5-2024", std::nullopt}, {"2024-3-5", std::nullopt}, {"5.3.2024", std::nullopt},
        {"2024-03-05T10:00", std::nullopt}, {"1/2", std::nullopt}, {"1/ 2/2024", std::nullopt},
        {"1/2/99999999999", std::nullopt}, {"", std::nullopt},
        // mended: the month and the day must exist; a four-digit first piece is the year
        {"2024-13-45", std::nullopt}, {"0000-01-01", std::nullopt}, {"2/30/2024", std::nullopt},
        {"2/29/2023", std::nullopt}, {"13/1/2024", std::nullopt}, {"2024/01/15", "2024-01-15"},
        {"2024/1/5", "2024-01-05"}, {"2024/15/01", std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(normalizeImportDate(c.text), c.date) << c.text;
}

} // namespace
} // namespace fenlark::imports::testing
