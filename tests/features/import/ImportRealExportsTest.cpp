// Files laid out as the recognised sources export them today, and the app's own samples read
// back whole.
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// A checking account's download opens with its balances; its running-balance column is headed
// "Running Bal.", so it reads as a standard file. The opening-balance line has no amount.
TEST(ImportRealExports, BankStatementWithSummaryLines)
{
    const ImportPreview preview = previewOf("Description,,Summary Amt.\r\n"
                                            "Beginning balance as of 01/01/2024,,\"1,000.00\"\r\n"
                                            "Total credits,,\"1,200.00\"\r\n"
                                            "Total debits,,\"-4.50\"\r\n"
                                            "Ending balance as of 01/31/2024,,\"2,195.50\"\r\n"
                                            "\r\n"
                                            "Date,Description,Amount,Running Bal.\r\n"
                                            "01/01/2024,Beginning balance as of 01/01/2024,,\"1,000.00\"\r\n"
                                            "01/15/2024,\"BLUE BOTTLE 01/15 PURCHASE\",\"-4.50\",\"995.50\"\r\n"
                                            "01/16/2024,\"ACME DES:PAYROLL\",\"1,200.00\",\"2,195.50\"\r\n",
                                            ImportKind::Transactions, {account("Everyday", "Checking")});
    EXPECT_EQ(preview.totalRows, 3);
    EXPECT_EQ(preview.errors, QStringList{"Row 2: amount is invalid"});
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2024-01-15", "Everyday", "Expense", -4.5, "Uncategorized", "BLUE BOTTLE 01/15 PURCHASE"),
                           transaction("2024-01-16", "Everyday", "Income", 1200, "Uncategorized", "ACME DES:PAYROLL")}));
}

TEST(ImportRealExports, BudgetingTools)
{
    const std::vector<records::BudgetAccount> household{account("Everyday", "Checking"), account("Savings", "Savings")};
    const std::vector expected{
        transaction("2024-01-15", "Everyday", "Expense", -4.5, "Coffee", "Blue Bottle", "oat latte"),
        transaction("2024-01-16", "Everyday", "Income", 1200, "Paycheck", "Employer")};
    const struct
    {
        const char *tool;
        const char *csv;
    } cases[] = {
        {"mint", "\"Date\",\"Description\",\"Original Description\",\"Amount\",\"Transaction Type\",\"Category\","
                 "\"Account Name\",\"Labels\",\"Notes\"\n"
                 "\"1/15/2024\",\"Blue Bottle\",\"BLUE BOTTLE COFFEE #12\",\"4.50\",\"debit\",\"Coffee\",\"Everyday\",\"\","
                 "\"oat latte\"\n"
                 "\"1/16/2024\",\"Employer\",\"ACME PAYROLL\",\"1200.00\",\"credit\",\"Paycheck\",\"Everyday\",\"\",\"\"\n"},
        {"ynab", "\uFEFF\"Account\",\"Flag\",\"Date\",\"Payee\",\"Category Group/Category\",\"Category Group\",\"Category\","
                 "\"Memo\",\"Outflow\",\"Inflow\",\"Cleared\"\r\n"
                 "\"Everyday\",\"\",\"01/15/2024\",\"Blue Bottle\",\"Everyday Expenses: Coffee\",\"Everyday Expenses\","
                 "\"Coffee\",\"oat latte\",$4.50,$0.00,\"Cleared\"\r\n"
                 "\"Everyday\",\"\",\"01/16/2024\",\"Employer\",\"Inflow: Paycheck\",\"Inflow\",\"Paycheck\",\"\",$0.00,"
                 "\"$1,200.00\",\"Uncleared\"\r\n"},
    };
    for (const auto &c : cases) {
        const ImportPreview preview = previewOf(c.csv, ImportKind::Transactions, household);
        EXPECT_TRUE(preview.errors.isEmpty()) << c.tool << preview.errors.join(u'\n').toStdString();
        EXPECT_EQ(preview.transactions, expected) << c.tool;
    }
}

TEST(ImportRealExports, OwnSamples)
{
    const ImportPreview accounts = previewOf("Name,Type,Issuer,Last4,OpeningBalance,CreditLimit\n"
                                             "Chase Checking,Checking,Chase,1234,2500.50,\n"
                                             "Everyday Savings,Savings,Chase,9876,7800.00,\n"
                                             "Rewards Card,Credit Card,Chase,5210,0,6000",
                                             ImportKind::Accounts);
    EXPECT_TRUE(accounts.errors.isEmpty());
    EXPECT_EQ(accounts.accounts.size(), 3u);
    EXPECT_EQ(accounts.accounts.back(), (ImportAccountRow{"Rewards Card", "Credit Card", "Chase", "5210", 0, 6000}));

    const ImportPreview transactions =
        previewOf("Date,Account,Type,Amount,Category,Description,Note,TransferAccount\n"
                  "2026-01-08,\"Joint, Main\",Expense,-54.23,Groceries,Weekly groceries,Coupon used,\n"
                  "2026-01-09,\"Joint, Main\",Income,3200.00,Paychecks,Paycheck,January payroll,\n"
                  "2026-01-10,\"Joint, Main\",Transfer,-500.00,Transfer,Move to savings,Monthly reserve,\"The \"\"Big\"\" One\"",
                  ImportKind::Transactions, {account("Joint, Main", "Checking"), account("The \"Big\" One", "Savings")},
                  {category("Groceries", "Expense"), category("Paychecks", "Income")});
    EXPECT_TRUE(transactions.errors.isEmpty());
    EXPECT_TRUE(transactions.newCategories.empty());
    EXPECT_EQ(transactions.transactions,
              (std::vector{transaction("2026-01-08", "Joint, Main", "Expense", -54.23, "Groceries", "Weekly groceries", "Coupon used"),
                           transaction("2026-01-09", "Joint, Main", "Income", 3200, "Paychecks", "Paycheck", "January payroll"),
                           transaction("2026-01-10", "Joint, Main", "Transfer", -500, "Transfer", "Move to savings",
                                       "Monthly reserve", "The \"Big\" One")}));
}

} // namespace
} // namespace fenlark::imports::testing
