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
    // Just the rows below the header count; the summary lines are neither rows nor errors.
    EXPECT_EQ(preview.totalRows, 3);
    // The opening-balance line has a figure under "Running Bal." alone, which must not stand in
    // for the missing amount.
    EXPECT_EQ(preview.errors, QStringList{"Row 8: amount is invalid"});
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2024-01-15", "Everyday", "Expense", -4.5, "Uncategorized", "BLUE BOTTLE 01/15 PURCHASE"),
                           transaction("2024-01-16", "Everyday", "Income", 1200, "Uncategorized", "ACME DES:PAYROLL")}));
}

// Two tools describe the same two purchases in different columns, and both files must come out as
// the same transactions.
TEST(ImportRealExports, BudgetingTools)
{
    // With two accounts that take transactions there is no account to fall back on, so the result
    // proves that the file's account column was read.
    const std::vector<records::BudgetAccount> household{account("Everyday", "Checking"), account("Savings", "Savings")};
    const std::vector expected{
        transaction("2024-01-15", "Everyday", "Expense", -4.5, "Coffee", "Blue Bottle", "oat latte"),
        transaction("2024-01-16", "Everyday", "Income", 1200, "Paycheck", "Employer")};
    // Mint gives unsigned amounts, so "debit" has to turn 4.50 into -4.5 and "credit" keeps 1200
    // positive. YNAB gives $0.00 less $4.50, also -4.5. Its category comes from the Category
    // column, "Coffee", and not from the combined "Everyday Expenses: Coffee". The ynab text also
    // starts with a byte order mark, which must not hide its first column.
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
        // The tool's name goes into the output, as both entries share these checks.
        EXPECT_TRUE(preview.errors.isEmpty()) << c.tool << preview.errors.join(u'\n').toStdString();
        EXPECT_EQ(preview.transactions, expected) << c.tool;
    }
}

// A card's download names the bank's own types: a sale, a fee or an adjustment follows its
// sign; a payment into the card is the card's payment, a transfer where the other account is
// named, never spending.
TEST(ImportRealExports, CardActivityWithTheBanksOwnTypes)
{
    // The Type column is translated row by row: Sale and Fee become Expense, Return becomes
    // Refund/Return, and the Adjustment of 2.10 becomes Income because it is positive. Payment
    // depends on the sign: 500 into the card is a Credit Card Payment, while the reversal of -500
    // is an Expense.
    const ImportPreview preview = previewOf("Transaction Date,Post Date,Description,Category,Type,Amount,Memo\n"
                                            "01/02/2026,01/03/2026,COFFEE SHOP,Food & Drink,Sale,-4.50,\n"
                                            "01/03/2026,01/04/2026,SHOP REFUND,Shopping,Return,12.00,\n"
                                            "01/05/2026,01/05/2026,Payment Thank You-Mobile,,Payment,500.00,\n"
                                            "01/06/2026,01/06/2026,LATE FEE,Fees & Adjustments,Fee,-39.00,\n"
                                            "01/07/2026,01/07/2026,INTEREST ADJUSTMENT,Fees & Adjustments,Adjustment,2.10,\n"
                                            "01/08/2026,01/08/2026,PAYMENT REVERSAL,,Payment,-500.00,\n"
                                            "01/09/2026,01/09/2026,OLD LOAN,,Loan Payment,-10,\n",
                                            ImportKind::Transactions, {account("Sapphire", "Credit Card")});
    // "Loan Payment" contains the word payment but is no recognised type, so it is refused and not
    // taken for a card payment.
    EXPECT_EQ(preview.errors, QStringList{"Row 8: invalid transaction type"});
    // The dates are those of Transaction Date: the first row reads 2026-01-02 although it was
    // posted on the 3rd. The bank's own category names are kept, and empty ones become
    // "Uncategorized".
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2026-01-02", "Sapphire", "Expense", -4.5, "Food & Drink", "COFFEE SHOP"),
                           transaction("2026-01-03", "Sapphire", "Refund/Return", 12, "Shopping", "SHOP REFUND"),
                           transaction("2026-01-05", "Sapphire", "Credit Card Payment", 500, "Uncategorized", "Payment Thank You-Mobile"),
                           transaction("2026-01-06", "Sapphire", "Expense", -39, "Fees & Adjustments", "LATE FEE"),
                           transaction("2026-01-07", "Sapphire", "Income", 2.1, "Fees & Adjustments", "INTEREST ADJUSTMENT"),
                           transaction("2026-01-08", "Sapphire", "Expense", -500, "Uncategorized", "PAYMENT REVERSAL")}));

    // The other side named: the payment carries it, and the backend books it as a transfer.
    const ImportPreview named = previewOf("Date,Account,Type,Amount,Description,Transfer Account\n"
                                          "2026-01-05,Sapphire,Payment,500,Card payment,Everyday\n"
                                          "2026-01-05,Everyday,Payment,-500,Electric bill,\n",
                                          ImportKind::Transactions, {account("Sapphire", "Credit Card"), account("Everyday", "Checking")});
    // The second row leaves its transfer account empty and is still accepted.
    EXPECT_TRUE(named.errors.isEmpty()) << named.errors.join(u'\n').toStdString();
    // The same word "Payment" gives two results: into the credit card it is a Credit Card Payment
    // that carries "Everyday" as the other account, and out of the checking account it is an
    // ordinary Expense.
    EXPECT_EQ(named.transactions,
              (std::vector{transaction("2026-01-05", "Sapphire", "Credit Card Payment", 500, "Uncategorized", "Card payment",
                                       std::nullopt, "Everyday"),
                           transaction("2026-01-05", "Everyday", "Expense", -500, "Uncategorized", "Electric bill")}));
}

// Card downloads that give charges as positive amounts and payments as negative ones (the
// other way round from the one above): a charge is still spending and a payment the card's,
// whether the household's account or the file's own columns say it is a card. A type that
// sets the sign itself (a return) keeps it.
TEST(ImportRealExports, CardActivityWithChargesPositive)
{
    // Being a card can't alone decide that signs are turned: the Sapphire card above has its
    // charges negative already, and they stay as they are.
    const std::vector<records::BudgetAccount> card{account("Rewards", "Credit Card")};
    // In the turned files 4.50 becomes -4.5 and -500.00 becomes 500. Without a type column a
    // payment into the card is merely Income, as nothing in the row calls it a payment; with the
    // type "Payment" it is a Credit Card Payment. In the third case the household knows a checking
    // account, and it is the file's "Card No." column that marks a card.
    const struct
    {
        const char *what;
        const char *csv;
        // The household differs by case because the account's kind is part of what is tested.
        std::vector<records::BudgetAccount> household;
        std::vector<ImportTransactionRow> rows;
    } cases[] = {
        {"the bank's own types",
         "Date,Description,Amount,Type\n"
         "01/02/2026,COFFEE SHOP,4.50,Purchase\n"
         "01/03/2026,SHOP REFUND,-12.00,Return\n"
         "01/05/2026,PAYMENT THANK YOU,-500.00,Payment\n"
         "01/06/2026,LATE FEE,39.00,Fee\n",
         card,
         {transaction("2026-01-02", "Rewards", "Expense", -4.5, "Uncategorized", "COFFEE SHOP"),
          transaction("2026-01-03", "Rewards", "Refund/Return", 12, "Uncategorized", "SHOP REFUND"),
          transaction("2026-01-05", "Rewards", "Credit Card Payment", 500, "Uncategorized", "PAYMENT THANK YOU"),
          transaction("2026-01-06", "Rewards", "Expense", -39, "Uncategorized", "LATE FEE")}},
        {"no type column",
         "Date,Description,Amount\n"
         "01/02/2026,COFFEE SHOP,4.50\n"
         "01/04/2026,GROCER,60.25\n"
         "01/05/2026,PAYMENT THANK YOU,-500.00\n",
         card,
         {transaction("2026-01-02", "Rewards", "Expense", -4.5, "Uncategorized", "COFFEE SHOP"),
          transaction("2026-01-04", "Rewards", "Expense", -60.25, "Uncategorized", "GROCER"),
          transaction("2026-01-05", "Rewards", "Income", 500, "Uncategorized", "PAYMENT THANK YOU")}},
        {"a card's columns, into an account kept as another kind",
         "Transaction Date,Posted Date,Card No.,Description,Amount\n"
         "01/02/2026,01/03/2026,5210,COFFEE SHOP,4.50\n"
         "01/04/2026,01/05/2026,5210,GROCER,60.25\n"
         "01/05/2026,01/05/2026,5210,PAYMENT THANK YOU,-500.00\n",
         {account("Everyday", "Checking")},
         {transaction("2026-01-02", "Everyday", "Expense", -4.5, "Uncategorized", "COFFEE SHOP"),
          transaction("2026-01-04", "Everyday", "Expense", -60.25, "Uncategorized", "GROCER"),
          transaction("2026-01-05", "Everyday", "Income", 500, "Uncategorized", "PAYMENT THANK YOU")}},
        // A checking account's export is read as it stands.
        {"not a card",
         "Date,Description,Amount\n"
         "01/02/2026,COFFEE SHOP,4.50\n"
         "01/04/2026,GROCER,60.25\n",
         {account("Everyday", "Checking")},
         {transaction("2026-01-02", "Everyday", "Income", 4.5, "Uncategorized", "COFFEE SHOP"),
          transaction("2026-01-04", "Everyday", "Income", 60.25, "Uncategorized", "GROCER")}},
    };
    // The errors are checked first, since a refused row would otherwise show up just as a shorter
    // list.
    for (const auto &c : cases) {
        const ImportPreview preview = previewOf(c.csv, ImportKind::Transactions, c.household);
        EXPECT_TRUE(preview.errors.isEmpty()) << c.what << preview.errors.join(u'\n').toStdString();
        EXPECT_EQ(preview.transactions, c.rows) << c.what;
    }
}

// A file whose only date column is its posting date.
TEST(ImportRealExports, PostingDateAsTheOnlyDate)
{
    // Three headings times three layouts make nine files. The line above the header means that the
    // header search, too, must accept a posting date as the file's date.
    for (const char *header : {"Post Date", "Posted Date", "Posting Date"}) {
        // These are a plain layout, one with a running balance and a YNAB one, so the date is
        // found whichever source format is chosen.
        for (const char *rest : {",Description,Amount\n", ",Description,Amount,Running Balance\n", ",Payee,Outflow,Inflow\n"}) {
            const std::string csv = std::string("Checking export\n") + header + rest;
            // The layout decides how the same spending is written: 4.50 under Outflow with Inflow
            // left empty, or -4.50 under Amount. Both must give -4.5.
            const bool ynab = std::string(rest).find("Outflow") != std::string::npos;
            // In the running-balance layout the row has three cells under four columns; the
            // missing balance is no error.
            const ImportPreview preview =
                previewOf(csv + (ynab ? "01/15/2026,Cafe,4.50,\n" : "01/15/2026,Cafe,-4.50\n"), ImportKind::Transactions,
                          {account("Everyday", "Checking")});
            EXPECT_TRUE(preview.errors.isEmpty()) << csv << preview.errors.join(u'\n').toStdString();
            EXPECT_EQ(preview.transactions, std::vector{transaction("2026-01-15", "Everyday", "Expense", -4.5, "Uncategorized", "Cafe")})
                << csv;
        }
    }
}

// Day-first files are read day first; a file whose dates read either way says how it was read.
TEST(ImportRealExports, DayFirstDates)
{
    // The order is chosen for the file as a whole. 15/01/2026 can only be day first, so 01/10/2026
    // beside it is 1 October; beside 01/15/2026 the same text is 10 January. 05/05/2026 reads the
    // same either way, so it raises no doubt by itself.
    const struct
    {
        // Separated by spaces; each date becomes one row of the file.
        const char *dates;
        std::vector<std::string> read; // empty: refused
        // Set when the dates allow both orders with different results. It gives the text from the
        // file and the date it was read as: 03/04/2026 was taken month first, as 4 March.
        std::optional<ImportDateReading> ambiguous;
    } cases[] = {
        {"15/01/2026 01/10/2026", {"2026-01-15", "2026-10-01"}, std::nullopt},
        {"01/10/2026 01/15/2026", {"2026-01-10", "2026-01-15"}, std::nullopt},
        {"03/04/2026 05/05/2026", {"2026-03-04", "2026-05-05"}, ImportDateReading{"03/04/2026", "2026-03-04"}},
        {"05/05/2026 2026-07-08", {"2026-05-05", "2026-07-08"}, std::nullopt},
        // Both numbers above twelve somewhere: no reading fits every date, so month first.
        {"15/01/2026 01/15/2026", {"", "2026-01-15"}, std::nullopt},
        {"31/12/25 2026/01/05", {"2025-12-31", "2026-01-05"}, std::nullopt},
    };
    for (const auto &c : cases) {
        std::string csv = "Date,Description,Amount\n";
        for (QString date : QString::fromLatin1(c.dates).split(u' '))
            csv += date.toStdString() + ",Tea,-1\n";
        const ImportPreview preview = previewOf(csv, ImportKind::Transactions, {account("Everyday", "Checking")});
        std::vector<std::string> read;
        // The preview holds ready rows alone, so a refused date leaves no gap there. This index
        // moves on just for the dates expected to be read, while i walks all the expected ones.
        std::size_t next = 0;
        // For 15/01/2026 and 01/15/2026 the first entry is expected empty and adds an empty
        // string, and the second takes transactions[0]. If the preview runs out of rows, an empty
        // string is added as well, so a missing row fails the comparison below instead of reading
        // past the end.
        for (std::size_t i = 0; i < c.read.size(); ++i)
            read.push_back(c.read[i].empty() || next >= preview.transactions.size() ? std::string()
                                                                                     : preview.transactions[next++].date.str());
        EXPECT_EQ(read, c.read) << c.dates;
        // Compared in each case, so a warning where the order is certain fails too.
        EXPECT_EQ(preview.ambiguousDates, c.ambiguous) << c.dates;
    }
}

// A YNAB 4 register: Outflow and Inflow decide the layout before its running balance.
TEST(ImportRealExports, YnabFourRegister)
{
    // Both dates are day first, as 15 and 16 can't be months. The header has both "Category", with
    // the group in front, and "Sub Category"; the expected "Coffee" is the latter.
    const ImportPreview preview =
        previewOf("\"Account\",\"Flag\",\"Check Number\",\"Date\",\"Payee\",\"Category\",\"Master Category\","
                  "\"Sub Category\",\"Memo\",\"Outflow\",\"Inflow\",\"Cleared\",\"Running Balance\"\r\n"
                  "\"Everyday\",\"\",\"\",\"15/01/2026\",\"Blue Bottle\",\"Everyday Expenses: Coffee\","
                  "\"Everyday Expenses\",\"Coffee\",\"oat latte\",$4.50,$0.00,\"C\",\"$995.50\"\r\n"
                  "\"Everyday\",\"\",\"\",\"16/01/2026\",\"Employer\",\"Income: Available this month\",\"Income\","
                  "\"Available this month\",\"\",$0.00,\"$1,200.00\",\"U\",\"$2,195.50\"\r\n",
                  ImportKind::Transactions, {account("Everyday", "Checking")});
    EXPECT_TRUE(preview.errors.isEmpty()) << preview.errors.join(u'\n').toStdString();
    // The amounts are inflow less outflow, -4.5 and 1200; the running balances of $995.50 and
    // $2,195.50 must not be read as amounts.
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2026-01-15", "Everyday", "Expense", -4.5, "Coffee", "Blue Bottle", "oat latte"),
                           transaction("2026-01-16", "Everyday", "Income", 1200, "Available this month", "Employer")}));
}

// Headings written without spaces, such as OpeningBalance and TransferAccount, must give the same
// keys as the spaced ones used in other tests.
TEST(ImportRealExports, OwnSamples)
{
    // The text ends without a line break, and the last row must still be read.
    const ImportPreview accounts = previewOf("Name,Type,Issuer,Last4,OpeningBalance,CreditLimit\n"
                                             "Chase Checking,Checking,Chase,1234,2500.50,\n"
                                             "Everyday Savings,Savings,Chase,9876,7800.00,\n"
                                             "Rewards Card,Credit Card,Chase,5210,0,6000",
                                             ImportKind::Accounts);
    EXPECT_TRUE(accounts.errors.isEmpty());
    EXPECT_EQ(accounts.accounts.size(), 3u);
    // The last account is compared in full: it is the one with a credit limit and the one that
    // ends the file.
    EXPECT_EQ(accounts.accounts.back(), (ImportAccountRow{"Rewards Card", "Credit Card", "Chase", "5210", 0, 6000}));

    // Account names with a comma or with doubled quotes must survive the quoting and still match
    // the household: "The ""Big"" One" is the account The "Big" One.
    const ImportPreview transactions =
        previewOf("Date,Account,Type,Amount,Category,Description,Note,TransferAccount\n"
                  "2026-01-08,\"Joint, Main\",Expense,-54.23,Groceries,Weekly groceries,Coupon used,\n"
                  "2026-01-09,\"Joint, Main\",Income,3200.00,Paychecks,Paycheck,January payroll,\n"
                  "2026-01-10,\"Joint, Main\",Transfer,-500.00,Transfer,Move to savings,Monthly reserve,\"The \"\"Big\"\" One\"",
                  ImportKind::Transactions, {account("Joint, Main", "Checking"), account("The \"Big\" One", "Savings")},
                  {category("Groceries", "Expense"), category("Paychecks", "Income")});
    EXPECT_TRUE(transactions.errors.isEmpty());
    // Groceries and Paychecks exist with matching types, and the category "Transfer" on the
    // transfer row is not offered as a new one.
    EXPECT_TRUE(transactions.newCategories.empty());
    // The transfer keeps its negative sign, -500, and carries the other account's name as its last
    // value.
    EXPECT_EQ(transactions.transactions,
              (std::vector{transaction("2026-01-08", "Joint, Main", "Expense", -54.23, "Groceries", "Weekly groceries", "Coupon used"),
                           transaction("2026-01-09", "Joint, Main", "Income", 3200, "Paychecks", "Paycheck", "January payroll"),
                           transaction("2026-01-10", "Joint, Main", "Transfer", -500, "Transfer", "Move to savings",
                                       "Monthly reserve", "The \"Big\" One")}));
}

} // namespace
} // namespace fenlark::imports::testing
