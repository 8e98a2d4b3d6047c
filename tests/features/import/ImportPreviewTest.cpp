// The preview of a file: whole-file failures, the row checks with their messages and row
// numbers, both passes, and the categories an import would create.
#include "ImportTestSupport.h"

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// Feeds CSV text through tokenizing and buildImportPreview and checks what comes out: either one
// failure for the whole file, or a preview with ready rows, row errors and new categories. A row
// with any problem is left out of the ready rows, and its problems are joined into a single
// message that starts with its line in the file. previewOf hands over the preview itself where no
// whole-file failure is expected. In this household "Home" and "home" differ only in case, and the
// asset comes first, so a lookup that ignores case finds the asset.
const std::vector<records::BudgetAccount> kHousehold{account("Everyday", "Checking"), account("Visa", "Credit Card"),
                                                     account("Home", "Asset"), account("home", "Checking")};

TEST(ImportPreview, WholeFileFailures)
{
    // Lines that are empty, hold only white space (the wide space U+3000 included) or only commas
    // are not data rows, so these files count as having none.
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
            // ASSERT, because error() may be read only when there is no preview.
            ASSERT_FALSE(preview) << c.csv;
            EXPECT_EQ(preview.error().message, c.message) << c.csv;
        }
}

TEST(ImportPreview, TransactionRowChecks)
{
    // The type sets the sign: an Expense of 12.50 becomes -12.5 and an Income of -20 becomes 20.
    // Account names match whatever their case, but the row keeps the file's own spelling, trimmed:
    // " everyday " gives "everyday". In the last row a quoted line break is the sole content,
    // which is enough to make it a data row with its required fields missing.
    const ImportPreview preview = previewOf("Date,Account,Type,Amount,Description,Category,Transfer Account,Note\n"
                                            "2024-01-05, everyday ,Expense,12.50,Coffee,Coffee,,\n"
                                            "\n"
                                            "01/06/24,Visa,Income,-20,Refund from shop,Gifts,,thanks\n"
                                            "2024-13-45,Home,Loan Payment,abc,,,,\n"
                                            "1/2,Nowhere,Transfer,5,Move,,,\n"
                                            "2024-01-07,Everyday,Expense,5,Lunch,Dining,Savings,\n"
                                            "2024-01-08,Everyday,Expense,5,Lunch,Dining,HOME,\n"
                                            "2024-01-09,,Expense,5,Lunch,Dining,,\n"
                                            "2024-01-10,Everyday,Credit Card Payment,100,Pay card,,,\n"
                                            "2024-01-11,%1 %2,Expense,1,x,,,\n"
                                            "\"\n\",,,,,,\n",
                                            ImportKind::Transactions, kHousehold);
    EXPECT_EQ(preview.totalRows, 10);
    // Problems come in a fixed order: date, account, type, amount, description, transfer account.
    // An empty type is no problem of its own, as row 12 shows. The name "%1 %2" looks like
    // QString::arg placeholders and must come out as typed, so no later arg() call may run over
    // text that already holds it.
    EXPECT_EQ(preview.errors,
              QStringList({"Row 5: date is invalid, \"Home\" is an asset; update its value instead of importing transactions, "
                           "invalid transaction type, amount is invalid, description is required",
                           "Row 6: date is invalid, account \"Nowhere\" was not found, transfer account is required",
                           "Row 7: transfer account was not found", "Row 8: transfer account is an asset",
                           "Row 9: account is required", "Row 11: account \"%1 %2\" was not found",
                           "Row 12: date is invalid, account is required, amount is invalid, description is required"}));
    // Ready rows keep the file's order. An empty category becomes "Uncategorized", and a card
    // payment needs no transfer account, unlike the Transfer in row 6.
    EXPECT_EQ(preview.transactions,
              (std::vector{transaction("2024-01-05", "everyday", "Expense", -12.5, "Coffee", "Coffee"),
                           transaction("2024-01-06", "Visa", "Income", 20, "Gifts", "Refund from shop", "thanks"),
                           transaction("2024-01-10", "Everyday", "Credit Card Payment", 100, "Uncategorized", "Pay card")}));
    EXPECT_TRUE(preview.accounts.empty());
}

// The rows the backend's import refuses are the rows the preview refuses, with its words.
TEST(ImportPreview, RowsTheBackendRefusesAreNotReady)
{
    // Each of these strings is one character over its cap: 200 for a description, 1,000 for a
    // note, 40 for a category or an account name.
    const std::string longText(201, 'x');
    const std::string longNote(1001, 'n');
    const std::string longCategory(41, 'c');
    const std::string longAccount(41, 'a');
    const struct
    {
        std::string row; // date,account,type,amount,description,category,transfer account,note
        // Null means that the row must be ready.
        const char *problems;
    } cases[] = {
        {"2024-01-05,Everyday,Expense,0,Nothing,,,", "amount is invalid"},
        {"2024-01-05,Everyday,Expense,0.004,Almost nothing,,,", "amount is invalid"},
        {"2024-01-05,Everyday,Expense,1000000000000,Too much,,,", "amount is invalid"},
        {"2024-01-05,Everyday,Expense,999999999999.99,Just enough,,,", nullptr},
        {"2024-01-05,Everyday,Expense,1," + longText + ",,,", "description is longer than 200 characters"},
        {"2024-01-05,Everyday,Expense,1," + std::string(200, 'x') + ",,,", nullptr},
        // Characters, not bytes: 200 of "é" fit.
        {"2024-01-05,Everyday,Expense,1," + [] { std::string t; for (int i = 0; i < 200; ++i) t += "\u00e9"; return t; }() + ",,,",
         nullptr},
        {"2024-01-05,Everyday,Expense,1,Lunch,,," + longNote, "note is longer than 1,000 characters"},
        {"2024-01-05,Everyday,Expense,1,Lunch," + longCategory + ",,", "category is longer than 40 characters"},
        {"2024-01-05," + longAccount + ",Expense,1,Lunch,,,", "account name is longer than 40 characters"},
        {"2024-01-05,Everyday,Transfer,-5,Move,,everyday,", "transfer account is the row's own account"},
    };
    // Each row runs in a file of its own, so its number is 2 and it should give either one error
    // or one transaction. The amounts mark both ends of the range: 0.004 is refused like zero,
    // 999999999999.99 passes and a full 1000000000000 does not. The transfer to "everyday" from
    // "Everyday" is refused because the own-account check ignores case too.
    for (const auto &c : cases) {
        const ImportPreview preview = previewOf("Date,Account,Type,Amount,Description,Category,Transfer Account,Note\n" + c.row + "\n",
                                                ImportKind::Transactions, kHousehold);
        if (c.problems) {
            // The failure output is cut to 60 characters, as some rows carry over a thousand.
            EXPECT_EQ(preview.errors, QStringList{QStringLiteral("Row 2: ") + QString::fromUtf8(c.problems)}) << c.row.substr(0, 60);
            EXPECT_TRUE(preview.transactions.empty()) << c.row.substr(0, 60);
        } else {
            EXPECT_TRUE(preview.errors.isEmpty()) << c.row.substr(0, 60) << preview.errors.join(u'\n').toStdString();
            EXPECT_EQ(preview.transactions.size(), 1u) << c.row.substr(0, 60);
        }
    }

    // Inflow and outflow near the largest double make an infinite amount once combined.
    const ImportPreview ynab = previewOf("Date,Payee,Inflow,Outflow\n2024-01-01,Shop,1.797e308,-1.797e308\n"
                                         "2024-01-02,Shop," + std::string(309, '9') + ",\n2024-01-03,Shop,900000000000,100000000000\n",
                                         ImportKind::Transactions, {account("Main", "Checking")});
    // In row 2, 1.797e308 less -1.797e308 is about 3.6e308, past the largest double, roughly
    // 1.798e308. In row 3 the 309 nines are already too large when read. Neither may slip through
    // as a ready row.
    EXPECT_EQ(ynab.errors, QStringList({"Row 2: amount is invalid", "Row 3: amount is invalid"}));
    // 900,000,000,000 less 100,000,000,000 is 8e11, which is below the cap, and a positive result
    // makes the row Income.
    EXPECT_EQ(ynab.transactions, std::vector{transaction("2024-01-03", "Main", "Income", 8e11, "Uncategorized", "Shop")});

    // Account files: the backend's caps, and names the household has already.
    const ImportPreview accounts = previewOf("Name,Type,Issuer,Last4,Opening Balance,Credit Limit\n"
                                             "everyday,Checking,Chase,1234,10,\n" +
                                                 longAccount + ",Checking,Chase,1234,10,\n"
                                                 "Spare,Checking," + std::string(101, 'i') + ",1234,10,\n"
                                                 "Rich,Savings,Chase,1234,1e12,\n"
                                                 "Huge,Savings,Chase,1234,1000000000000,\n"
                                                 "Tiny,Credit Card,Chase,1234,0,0.004\n"
                                                 "Fine,Credit Card,Chase,1234,0,0.01\n",
                                             ImportKind::Accounts, kHousehold);
    // "everyday" clashes with the household's "Everyday". A credit limit of 0.004 counts as none,
    // so row 7 gets the message for a missing limit, while 0.01 in row 8 is enough.
    EXPECT_EQ(accounts.errors, QStringList({"Row 2: duplicate account name", "Row 3: account name is longer than 40 characters",
                                            "Row 4: issuer is longer than 100 characters", "Row 5: opening balance is invalid",
                                            "Row 6: opening balance is invalid", "Row 7: credit cards require a credit limit"}));
    EXPECT_EQ(accounts.accounts, (std::vector<ImportAccountRow>{{"Fine", "Credit Card", "Chase", "1234", 0, 0.01}}));
}

// A row's number is its line in the file: summary lines, blank lines and quoted line breaks
// above it count.
TEST(ImportPreview, RowErrorsNameTheFilesOwnLine)
{
    const ImportPreview preview = previewOf("Account statement\n"
                                            "Balance,100\n"
                                            "Date,Description,Amount,Note\n"
                                            "2024-01-05,Tea,-1,\"paid\nin cash\"\n"
                                            "\n"
                                            "2024-13-05,Tea,-1,\n"
                                            "2024-01-06,,-1,\n",
                                            ImportKind::Transactions, {account("Main", "Checking")});
    EXPECT_EQ(preview.errors, QStringList({"Row 7: date is invalid", "Row 8: description is required"}));
    // The ready rows' lines go with them to the backend, which names a row it refuses by them.
    EXPECT_EQ(preview.lines, std::vector<std::int64_t>{4});
}

TEST(ImportPreview, AFileSeparatedBySemicolonsIsToldOnce)
{
    // Told once for the file: without this check each row would bring its own errors about missing
    // values.
    const std::string message = "The values in this file are separated by semicolons (;), and the import reads values separated by "
                                "commas. Save the file as comma-separated values or as an Excel workbook, and choose it again.";
    // The header decides. Headings that the import doesn't know bring no such message even with
    // semicolons, as in the first case, and a semicolon inside a description is plain text. The
    // third case has no data rows, yet the semicolon message wins over the one about missing rows,
    // and the header is found below another line.
    const struct
    {
        const char *csv;
        ImportKind kind;
        bool refused;
    } cases[] = {
        {"Datum;Omschrijving;Bedrag\n15-01-2026;Koffie;-4,50\n", ImportKind::Transactions, false},
        {"Date;Description;Amount\n2026-01-15;Coffee;-4,50\n2026-01-16;Tea;-2\n", ImportKind::Transactions, true},
        {"Export\n\"Date\";\"Payee\";\"Outflow\";\"Inflow\"\n", ImportKind::Transactions, true},
        {"Name;Type;Issuer;Last4;Opening Balance\nJoint;Checking;Chase;1234;10\n", ImportKind::Accounts, true},
        {"Date,Description,Amount\n2026-01-15,Coffee; beans,-4.50\n", ImportKind::Transactions, false},
    };
    for (const auto &c : cases) {
        const auto preview = buildImportPreview(tokenizeCSV(c.csv), c.kind, kHousehold, {});
        if (c.refused) {
            ASSERT_FALSE(preview) << c.csv;
            EXPECT_EQ(preview.error().message.toStdString(), message) << c.csv;
        } else {
            // Other failures are allowed here; the file just must not be refused with this
            // message.
            EXPECT_TRUE(preview || preview.error().message.toStdString() != message) << c.csv;
        }
    }
}

TEST(ImportPreview, TheOnlyTransactionAccountTakesRowsWithoutOne)
{
    const std::string csv = "Date,Amount,Description\n2024-02-01,-3,Tea\n";
    // The asset can't take transactions, so Main is the sole candidate and gets the row.
    EXPECT_EQ(previewOf(csv, ImportKind::Transactions, {account("House", "Asset"), account("Main", "Checking")}).transactions,
              std::vector{transaction("2024-02-01", "Main", "Expense", -3, "Uncategorized", "Tea")});
    // Everyday, Visa and home could each take the row, so nothing is assumed and the account has
    // to be named.
    EXPECT_EQ(previewOf(csv, ImportKind::Transactions, kHousehold).errors, QStringList{"Row 2: account is required"});
}

// Deposits in a file without types used to become expenses.
TEST(ImportPreview, RowsWithoutATypeFollowTheirSign)
{
    // The same three rows in four layouts, all expected to give the same preview. The chase rows
    // show that Trans Date is used and not Post Date (03/01, not 03/02), the mint rows that
    // Description goes before Original Description, and that an empty Transaction Type leaves the
    // sign to decide.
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
        // Positive amounts become Income and negative ones Expense, each with its sign kept.
        EXPECT_EQ(preview.transactions,
                  (std::vector{transaction("2024-03-01", "Main", "Income", 100, "Uncategorized", "Salary"),
                               transaction("2024-03-02", "Main", "Expense", -5, "Uncategorized", "Tea")}))
            << c.format;
        // The backend keeps no zero amount.
        EXPECT_EQ(preview.errors, QStringList{"Row 4: amount is invalid"}) << c.format;
    }
}

TEST(ImportPreview, YnabAmountsAreInflowLessOutflow)
{
    // 10.00 less 2.50 is 7.5, hence Income. When both Memo and Note are filled, Memo gives the
    // note, so "x" is not used.
    const ImportPreview preview = previewOf("Date,Payee,Inflow,Outflow,Memo,Note\n2024-01-01,Shop,10.00,2.50,paid cash,x\n"
                                            "2024-01-02,Nobody,,,,\n2024-01-03,Shop,,oops,,\n",
                                            ImportKind::Transactions, {account("Main", "Checking")});
    EXPECT_EQ(preview.transactions,
              std::vector{transaction("2024-01-01", "Main", "Income", 7.5, "Uncategorized", "Shop", "paid cash")});
    // Two blank cells are a missing amount and not zero less zero, and one unreadable cell spoils
    // the row although the other is blank.
    EXPECT_EQ(preview.errors, QStringList({"Row 3: amount is invalid", "Row 4: amount is invalid"}));
}

TEST(ImportPreview, NewCategories)
{
    // A category is matched by name, ignoring case, together with its type. "Gifts" on an Expense
    // is new because the household's Gifts is for Income, while "gifts" on an Income matches it;
    // "apple" is new because Apple is a Transfer category. A refund counts as Expense, and
    // transfers and card payments add nothing.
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
    // The refused row's category "Failing" must not appear below, as that row would not be
    // imported.
    EXPECT_EQ(preview.errors, QStringList{"Row 10: amount is invalid"});
    // Sorted by name ignoring case; a plain byte order would put "apple" last. "Coffee" and
    // "coffee" are one entry with two rows, under the first spelling. The Income row without a
    // category asks for "Uncategorized".
    EXPECT_EQ(preview.newCategories, (std::vector<ImportNewCategory>{{"apple", "Expense", 1},
                                                                     {"Coffee", "Expense", 2},
                                                                     {"Gifts", "Expense", 1},
                                                                     {"Returns", "Expense", 1},
                                                                     {"Uncategorized", "Income", 1}}));
    // The id joins the type and the lower-cased name, so spellings that differ in case share one
    // id.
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
    // Names are compared ignoring case, so "joint" repeats "Joint", but types are not: "checking"
    // is invalid. An empty opening balance is an error and not zero, and a card limit of 0 counts
    // as none.
    EXPECT_EQ(preview.errors,
              QStringList({"Row 4: invalid account type, last4 must be four digits, opening balance is invalid, duplicate "
                           "account name",
                           "Row 5: credit cards require a credit limit",
                           "Row 7: account name is required, issuer is required, last4 must be four digits, opening "
                           "balance is invalid"}));
    // Currency signs and thousands separators are dropped: "$1,000.00" is 1000 and "2,500" is
    // 2500. An empty limit on a checking account stays unset instead of becoming 0.
    EXPECT_EQ(preview.accounts, (std::vector<ImportAccountRow>{{"Joint", "Checking", "Chase", "1234", 1000, std::nullopt},
                                                               {"Amex", "Credit Card", "Amex", "1111", -50, 2500}}));
    EXPECT_TRUE(preview.transactions.empty());
    EXPECT_TRUE(preview.newCategories.empty());
}

} // namespace
} // namespace fenlark::imports::testing
