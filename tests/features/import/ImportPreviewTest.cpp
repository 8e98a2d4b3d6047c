// The preview of a file: whole-file failures, the row checks with their messages and row
// numbers, both passes, and the categories an import would create.
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

const std::vector<records::BudgetAccount> kHousehold{account("Everyday", "Checking"), account("Visa", "Credit Card"),
                                                     account("Home", "Asset"), account("home", "Checking")};

TEST(ImportPreview, WholeFileFailures)
{
    const struct
    {
        const char *csv;
        const char *message;
    } cases[] = {
        {"", "The CSV does not contain a header row."},
        {"Date,Amount\n", "The CSV does not contain any data rows."},
        {"Date,Amount\n\n \t\n\u3000,\n", "The CSV does not contain any data rows."},
        {"Date,Amount\n,,\n", "The CSV does not contain any data rows."},
    };
    for (const auto &c : cases)
        for (ImportKind kind : {ImportKind::Transactions, ImportKind::Accounts}) {
            const auto preview = buildImportPreview(tokenizeCSV(c.csv), kind, kHousehold, {});
            ASSERT_FALSE(preview) << c.csv;
            EXPECT_EQ(preview.error().message, c.message) << c.csv;
        }
}

TEST(ImportPreview, TransactionRowChecks)
{
    const ImportPreview preview = previewOf("Date,Account,Type,Amount,Description,Category,Transfer Account,Note\n"
                                            "2024-01-05, everyday ,Expense,12.50,Coffee,Coffee,,\n"
                                            "\n"
                                            "01/06/24,Visa,Income,-20,Refund from shop,Gifts,,thanks\n"
                                            "2024-13-45,Home,Sale,abc,,,,\n"
                                            "1/2,Nowhere,Transfer,5,Move,,,\n"
                                            "2024-01-07,Everyday,Expense,5,Lunch,Dining,Savings,\n"
                                            "2024-01-08,Everyday,Expense,5,Lunch,Dining,HOME,\n"
                                            "2024-01-09,,Expense,5,Lunch,Dining,,\n"
                                            "2024-01-10,Everyday,Credit Card Payment,100,Pay card,,,\n"
                                            "2024-01-11,%1 %2,Expense,1,x,,,\n"
                                            "\"\n\",,,,,,\n",
                                            ImportKind::Transactions, kHousehold);
    EXPECT_EQ(preview.totalRows, 10);
    EXPECT_EQ(preview.errors,
              QStringList({"Row 4: date is invalid, \"Home\" is an asset; update its value instead of importing transactions, "
                           "invalid transaction type, amount is invalid, description is required",
                           "Row 5: date is invalid, account \"Nowhere\" was not found, transfer account is required",
                           "Row 6: transfer account was not found", "Row 7: transfer account is an asset",
                           "Row 8: account is required", "Row 10: account \"%1 %2\" was not found",
                           "Row 11: date is invalid, account is required, amount is invalid, description is required"}));
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2024-01-05", "everyday", "Expense", -12.5, "Coffee", "Coffee"),
                           transaction("2024-01-06", "Visa", "Income", 20, "Gifts", "Refund from shop", "thanks"),
                           transaction("2024-01-10", "Everyday", "Credit Card Payment", 100, "Uncategorized", "Pay card")}));
    EXPECT_TRUE(preview.accounts.empty());
}

TEST(ImportPreview, TheOnlyTransactionAccountTakesRowsWithoutOne)
{
    const std::string csv = "Date,Amount,Description\n2024-02-01,-3,Tea\n";
    EXPECT_EQ(previewOf(csv, ImportKind::Transactions, {account("House", "Asset"), account("Main", "Checking")}).transactions,
              std::vector{transaction("2024-02-01", "Main", "Expense", -3, "Uncategorized", "Tea")});
    EXPECT_EQ(previewOf(csv, ImportKind::Transactions, kHousehold).errors, QStringList{"Row 2: account is required"});
}

// Deposits in a file without types used to become expenses.
TEST(ImportPreview, RowsWithoutATypeFollowTheirSign)
{
    const struct
    {
        const char *format;
        const char *header;
        const char *rows;
    } cases[] = {
        {"standard", "Date,Description,Amount", "2024-03-01,Salary,100\n2024-03-02,Tea,-5\n2024-03-03,Nothing,0\n"},
        {"chase", "Trans Date,Post Date,Description,Amount",
         "03/01/2024,03/02/2024,Salary,100\n03/02/2024,03/03/2024,Tea,-5\n03/03/2024,,Nothing,0\n"},
        {"mint", "Date,Original Description,Transaction Type,Description,Amount",
         "3/1/2024,SAL,,Salary,100\n3/2/2024,TEA,,Tea,-5\n3/3/2024,,,Nothing,0\n"},
        {"bofa", "Date,Description,Amount,Running Balance", "2024-03-01,Salary,100,\n2024-03-02,Tea,-5,\n2024-03-03,Nothing,0,\n"},
    };
    for (const auto &c : cases) {
        const ImportPreview preview =
            previewOf(std::string(c.header) + "\n" + c.rows, ImportKind::Transactions, {account("Main", "Checking")});
        EXPECT_EQ(preview.transactions,
                  (std::vector{transaction("2024-03-01", "Main", "Income", 100, "Uncategorized", "Salary"),
                               transaction("2024-03-02", "Main", "Expense", -5, "Uncategorized", "Tea"),
                               transaction("2024-03-03", "Main", "Income", 0, "Uncategorized", "Nothing")}))
            << c.format;
    }
}

TEST(ImportPreview, YnabAmountsAreInflowLessOutflow)
{
    const ImportPreview preview = previewOf("Date,Payee,Inflow,Outflow,Memo,Note\n2024-01-01,Shop,10.00,2.50,paid cash,x\n"
                                            "2024-01-02,Nobody,,,,\n2024-01-03,Shop,,oops,,\n",
                                            ImportKind::Transactions, {account("Main", "Checking")});
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2024-01-01", "Main", "Income", 7.5, "Uncategorized", "Shop", "paid cash"),
                           transaction("2024-01-02", "Main", "Income", 0, "Uncategorized", "Nobody"),
                           transaction("2024-01-03", "Main", "Income", 0, "Uncategorized", "Shop")}));
}

TEST(ImportPreview, NewCategories)
{
    const ImportPreview preview = previewOf("Date,Account,Type,Amount,Description,Category,Transfer Account\n"
                                            "2024-01-01,Everyday,Expense,1,a,Coffee,\n"
                                            "2024-01-02,Everyday,Expense,1,b,coffee,\n"
                                            "2024-01-03,Everyday,Expense,1,c,dining,\n"
                                            "2024-01-04,Everyday,Expense,1,d,Gifts,\n"
                                            "2024-01-05,Everyday,Income,1,e,gifts,\n"
                                            "2024-01-06,Everyday,Refund/Return,1,f,Returns,\n"
                                            "2024-01-07,Everyday,Transfer,1,g,Moves,Savings\n"
                                            "2024-01-08,Everyday,Credit Card Payment,1,h,Card,\n"
                                            "2024-01-09,Everyday,Expense,bad,i,Failing,\n"
                                            "2024-01-10,Everyday,Income,1,j,,\n"
                                            "2024-01-11,Everyday,Expense,1,k,apple,\n",
                                            ImportKind::Transactions,
                                            {account("Everyday", "Checking"), account("Savings", "Savings")},
                                            {category("Gifts", "Income"), category("Dining", "Expense"), category("Apple", "Transfer")});
    EXPECT_EQ(preview.errors, QStringList{"Row 10: amount is invalid"});
    EXPECT_EQ(preview.newCategories, (std::vector<ImportNewCategory>{{"apple", "Expense", 1},
                                                                     {"Coffee", "Expense", 2},
                                                                     {"Gifts", "Expense", 1},
                                                                     {"Returns", "Expense", 1},
                                                                     {"Uncategorized", "Income", 1}}));
    EXPECT_EQ(preview.newCategories[1].id(), "Expense::coffee");
}

TEST(ImportPreview, AccountRowChecks)
{
    const ImportPreview preview = previewOf("Accounts at 2024-01-31\n"
                                            "Account Name,Account Type,Bank,Account Number,Balance,Limit\n"
                                            "Joint,Checking,Chase,1234,\"$1,000.00\",\n"
                                            "joint,checking,Chase,123456789,,\n"
                                            "Visa,Credit Card,Chase,9876,0,0\n"
                                            "Amex,Credit Card,Amex,1111,-50,\"2,500\"\n"
                                            ",Savings,,,x,\n",
                                            ImportKind::Accounts);
    EXPECT_EQ(preview.totalRows, 5);
    EXPECT_EQ(preview.errors,
              QStringList({"Row 3: invalid account type, last4 must be four digits, opening balance is invalid, duplicate "
                           "account name",
                           "Row 4: credit cards require a credit limit",
                           "Row 6: account name is required, issuer is required, last4 must be four digits, opening "
                           "balance is invalid"}));
    EXPECT_EQ(preview.accounts, (std::vector<ImportAccountRow>{{"Joint", "Checking", "Chase", "1234", 1000, std::nullopt},
                                                               {"Amex", "Credit Card", "Amex", "1111", -50, 2500}}));
    EXPECT_TRUE(preview.transactions.empty());
    EXPECT_TRUE(preview.newCategories.empty());
}

} // namespace
} // namespace fenlark::imports::testing
