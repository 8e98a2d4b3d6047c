// The import page's model over the facade on a fake client: its texts and enablement in each
// state, the history's rows with their rollback, a past import's details, the sample file; and
// the rules behind its texts.
#include "../../backend/facade/StoreHarness.h"

#include "features/household/exports/HouseholdAccess.h"
#include "features/import/page/ImportDetailsModel.h"
#include "features/import/page/ImportViewModel.h"
#include "features/import/rules/ImportViewRules.h"
#include "platform/listmodel/KeyedListModel.h"
#include "support/GermanLocale.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// A household access whose role a test can switch while the model is alive. Use setReadOnly for
// that: assigning the field directly would announce nothing, and the model would not hear of the
// change.
class FakeAccess : public household::HouseholdAccess
{
public:
    bool isReadOnly() const override { return readOnly; }
    const std::vector<Member> &members() const override { return m_members; }
    void setReadOnly(bool value)
    {
        // The value is stored before the signal goes out, because a listener that is called
        // directly asks isReadOnly from within it.
        readOnly = value;
        Q_EMIT changed();
    }

    bool readOnly = false;

private:
    // Stays empty; it is a field because members() returns a reference, which needs something that
    // outlives the call.
    std::vector<Member> m_members;
};

// Nine bad rows and two good ones, one of them in a category the household lacks.
QByteArray transactionsFile()
{
    QByteArray csv = "Date,Description,Amount,Account,Category,Type\n"
                     "2024-01-15,Lunch,-12.50,Joint,Coffee,Expense\n"
                     "2024-01-16,Pay,100,Joint,Pay,Income\n";
    for (int i = 0; i < 9; ++i)
        csv += "not a date,Bad <b>row</b>,-1,Joint,Food,Expense\n";
    return csv;
}

// One import of each sort the rollback rules tell apart: completed transactions, accounts, and one
// already rolled back. Tests address them as rows 0, 1 and 2, so the order matters. The creation
// time is midnight UTC on January 15, 2025.
const char *const kHistory = R"([)"
    R"({"_id":"imp_t","_creationTime":1736899200000,"importType":"transactions","fileName":"bank.csv","status":"completed","totalRows":44,"successfulRows":42,"failedRows":2},)"
    R"({"_id":"imp_a","_creationTime":1736899200000,"importType":"accounts","fileName":"accounts.csv","status":"completed","totalRows":3,"successfulRows":3,"failedRows":0},)"
    R"({"_id":"imp_r","_creationTime":1736899200000,"importType":"transactions","fileName":"old.csv","status":"rolled_back","totalRows":5,"successfulRows":5,"failedRows":0})"
    R"(])";

class ImportViewModelTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    ImportViewModelTest()
    {
        // The lists are watched before they hold anything.
        for (QAbstractItemModel *m : {static_cast<QAbstractItemModel *>(model.history()), static_cast<QAbstractItemModel *>(model.newCategories()),
                                      static_cast<QAbstractItemModel *>(model.details()->errors())})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(m, QAbstractItemModelTester::FailureReportingMode::Fatal));
        h.signInAndArm();
        // One account and two categories are all the household has. "Coffee" in the transactions
        // file is therefore new, while "Food" and "Pay" are known.
        send("accounts:getAccounts", R"([{"_id":"acc_j","name":"Joint","type":"Checking","issuer":"Chase","last4":"1234","openingBalance":0,"currentBalance":0,"isActive":true}])");
        send("categories:getCategories", R"([{"_id":"cat_f","name":"Food","type":"Expense","isActive":true},{"_id":"cat_p","name":"Pay","type":"Income","isActive":true}])");
        send("imports:getImportHistory", kHistory);
    }

    // The file is closed when it goes out of scope on return, so its bytes are on disk before the
    // model is given the URL.
    QUrl write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(path);
    }
    // Lets a started read finish and hands its result over.
    void settle()
    {
        // The order matters: the read runs on the pool, so the worker must finish before its
        // result can be delivered to this thread. The pump then moves on whatever that result set
        // going in the harness.
        pool.waitForDone();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        pump();
    }
    void readTransactions()
    {
        // The kind comes first because changing it clears a file that is already shown.
        model.setKind(ImportViewModel::Transactions);
        model.readFile(write("bank.csv", transactionsFile()));
        settle();
    }
    QVariant historyValue(int row, const char *role) const { return model.history()->value(row, role); }

    // The folder, pool and access are declared ahead of the model, which is given pointers into
    // them. Members are destroyed in reverse order, so the model goes before the things it uses.
    QTemporaryDir dir;
    QThreadPool pool;
    FakeAccess access;
    // UTC is fixed here so that date texts do not depend on the machine's own time zone. The
    // exports folder is only named; the fixture does not create it.
    ImportViewModel model{{h.facade.get(), &access, dir.filePath("exports"), &pool, {}, QTimeZone::utc()}};
    // Declared after the model, so the testers are gone before the lists they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// The cases are one story and not independent: each step starts from the state the one before it
// left behind. Moving or removing a case changes what the later ones see.
TEST_F(ImportViewModelTest, TextsAndEnablementFollowThePagesState)
{
    struct Case
    {
        const char *name;
        std::function<void()> step;
        QString fileButton;
        QString footer;
        bool canPick;
        bool reading;
        bool hasFile;
        bool canImport;
        QString importButton;
        // Joined by a line break, and empty when no alert is shown, so one comparison covers both
        // the texts and whether there is an alert at all.
        QString alert; // title and message
    };
    const QString transactionsFooter =
        "Supports Fenlark, Chase, Bank of America, Mint, and YNAB CSV exports, plus Excel (.xlsx) files like the web import template.";
    const QString viewOnly = "Your role is view only. A household editor can import files.";
    const std::vector<Case> cases{
        {"no file", [] {}, "Choose CSV or Excel file",
         "Columns: name, type, issuer, last4, opening balance, and optional credit limit.", true, false, false, false,
         "Import 0 accounts", ""},
        {"reading", [&] {
             // The read is started but not settled, so the checks run while it is still under way.
             // Another file may be picked during that time, but nothing can be imported yet.
             model.setKind(ImportViewModel::Transactions);
             model.readFile(write("bank.csv", transactionsFile()));
         },
         "Choose CSV or Excel file", transactionsFooter, true, true, false, false, "Import 0 transactions", ""},
        {"preview with errors", [&] { settle(); }, "bank.csv", transactionsFooter, true, false, true, true,
         "Import 2 transactions", ""},
        {"view-only", [&] { access.setReadOnly(true); }, "bank.csv", viewOnly, false, false, true, false,
         "Import 2 transactions", ""},
        {"running", [&] {
             // The call that opens the session is left unanswered, which holds the model in its
             // running state. The file and its count stay on show, and only importing is switched
             // off.
             access.setReadOnly(false);
             model.runImport();
         },
         "bank.csv", transactionsFooter, true, false, true, false, "Import 2 transactions", ""},
        {"failed", [&] {
             // A failed run keeps the file and its preview and allows importing again; the next
             // case does just that without reading the file anew.
             refuse("imports:createImportSession", "Connection lost");
         },
         "bank.csv", transactionsFooter, true, false, true, true, "Import 2 transactions", "Unable to Import\nConnection lost"},
        {"done", [&] {
             // A completed run does clear the file: the button goes back to its prompt and the
             // count to 0, which guards against importing the same rows twice by a second click.
             model.dismissAlert();
             model.runImport();
             reply("imports:createImportSession", R"("imp_2")");
             reply("imports:importTransactions", R"({"successCount":2,"failedCount":0,"errors":[]})");
         },
         "Choose CSV or Excel file", transactionsFooter, true, false, false, false, "Import 0 transactions",
         "Import Complete\nImported 2 rows. 0 failed."},
        {"a failed read", [&] {
             model.dismissAlert();
             // The bytes FF and FE never occur in UTF-8, so the file is refused as a whole, with
             // an alert instead of errors by row.
             model.readFile(write("book.csv", QByteArray("Date,Amount\n\xff\xfe,1\n")));
             settle();
         },
         "Choose CSV or Excel file", transactionsFooter, true, false, false, false, "Import 0 transactions",
         "Unable to Import\nThe file is not valid UTF-8 text."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.step();
        EXPECT_EQ(model.fileButtonText(), c.fileButton);
        EXPECT_EQ(model.footerText(), c.footer);
        EXPECT_EQ(model.canPickFile(), c.canPick);
        EXPECT_EQ(model.isReading(), c.reading);
        EXPECT_EQ(model.hasFile(), c.hasFile);
        EXPECT_EQ(model.canImport(), c.canImport);
        EXPECT_EQ(model.importButtonText(), c.importButton);
        EXPECT_EQ(model.isAlertShown() ? model.alertTitle() + "\n" + model.alertMessage() : QString(), c.alert);
    }
}

TEST_F(ImportViewModelTest, APreviewShowsItsCountsTheFirstEightErrorsAndItsNewCategories)
{
    readTransactions();
    // The 11 rows are the 2 good ones and the 9 bad ones; the header is not counted.
    EXPECT_EQ(model.totalRowsText(), "11");
    EXPECT_EQ(model.readyText(), "2");
    EXPECT_EQ(model.readyTone(), ImportViewModel::Positive);
    EXPECT_EQ(model.attentionText(), "9");
    EXPECT_EQ(model.attentionTone(), ImportViewModel::Negative);
    // Eight of the nine errors are listed and the ninth is only counted. The list starts at row 4,
    // the first line with a bad date.
    ASSERT_EQ(model.shownErrors().size(), 8);
    EXPECT_TRUE(model.shownErrors().front().startsWith("Row 4: ")) << model.shownErrors().front().toStdString();
    EXPECT_EQ(model.moreIssuesText(), "Plus 1 more validation issues");
    EXPECT_EQ(model.newCategoriesHeader(), "1 New Category Will Be Created");
    // Only "Coffee" is listed, as the one category used in a good row that the household does not
    // have.
    ASSERT_EQ(model.newCategories()->count(), 1);
    EXPECT_EQ(model.newCategories()->value(0, "name").toString(), "Coffee");
    EXPECT_EQ(model.newCategories()->value(0, "detail").toString(), "Expense \u00B7 1 row");
    EXPECT_EQ(model.dateReadingText(), "") << "ISO dates leave no doubt";

    // This date could be January 2 or February 1, so the page must say which reading it took. The
    // earlier file's ISO dates needed no such note.
    model.readFile(write("ambiguous.csv", "Date,Description,Amount,Account\n01/02/2024,Lunch,-12.50,Joint\n"));
    settle();
    EXPECT_EQ(model.dateReadingText(), "Dates were read with the month first: 01/02/2024 is Jan 2, 2024.");

    // Another kind clears the file; a chooser without a file keeps what is shown.
    model.readFile(QUrl());
    EXPECT_TRUE(model.hasFile());
    model.setKind(ImportViewModel::Accounts);
    EXPECT_FALSE(model.hasFile());
    EXPECT_EQ(model.newCategories()->count(), 0);
    // With no preview left there is nothing good or bad to colour, so both tones fall back to the
    // neutral one.
    EXPECT_EQ(model.readyTone(), ImportViewModel::Primary);
    EXPECT_EQ(model.attentionTone(), ImportViewModel::Primary);
}

TEST_F(ImportViewModelTest, HistoryRowsOfferARollbackOnlyWhereOneCanRun)
{
    ASSERT_EQ(model.history()->count(), 3);
    EXPECT_EQ(historyValue(0, "detail").toString(), "Transactions \u00B7 42 imported \u00B7 Completed");
    EXPECT_EQ(historyValue(2, "detail").toString(), "Transactions \u00B7 5 imported \u00B7 Rolled Back");
    EXPECT_EQ(historyValue(1, "isAccounts").toBool(), true);
    // Reads the rows afresh at each call, so the same check can be repeated after the role
    // changes. Row 1 is an accounts import and row 2 is already rolled back, which leaves only row
    // 0 to offer one.
    const auto offers = [&] { return std::vector<bool>{historyValue(0, "canRollback").toBool(), historyValue(1, "canRollback").toBool(),
                                                       historyValue(2, "canRollback").toBool()}; };
    EXPECT_EQ(offers(), (std::vector<bool>{true, false, false}));
    // The history is not sent again; the rows must follow the change of role by themselves.
    access.setReadOnly(true);
    EXPECT_EQ(offers(), (std::vector<bool>{false, false, false}));
    // The model itself turns the request down, so a viewer gets no question even if something
    // calls this while the row offers no rollback.
    model.askRollback("imp_t");
    EXPECT_FALSE(model.isRollbackAsked()) << "a viewer is offered none";
    access.setReadOnly(false);

    // Asked, cancelled: nothing sent.
    for (const char *id : {"imp_a", "imp_r"}) {
        model.askRollback(id);
        EXPECT_FALSE(model.isRollbackAsked()) << id;
    }
    model.askRollback("imp_t");
    ASSERT_TRUE(model.isRollbackAsked());
    EXPECT_EQ(model.rollbackMessage(), "This removes transactions created by \"bank.csv\". Accounts are kept.");
    model.cancelRollback();
    EXPECT_FALSE(model.isRollbackAsked());
    EXPECT_FALSE(h.call("imports:rollbackImport"));

    // Confirmed: the row spins and offers no second rollback; the reply's message is the alert.
    readTransactions();
    model.askRollback("imp_t");
    model.cancelRollback(); // the sheet closes before its action runs
    // The id is passed again because cancelling has just cleared the question. Confirming must not
    // rely on what was being asked before.
    model.confirmRollback("imp_t");
    ASSERT_TRUE(h.call("imports:rollbackImport"));
    EXPECT_EQ(h.call("imports:rollbackImport")->args, R"({"importId":"imp_t"})");
    EXPECT_TRUE(historyValue(0, "isBusy").toBool());
    EXPECT_FALSE(historyValue(0, "canRollback").toBool());
    // While the row is busy a second confirmation is dropped, and the count stays at one call.
    model.confirmRollback("imp_t");
    EXPECT_EQ(h.calls("imports:rollbackImport"), 1u);
    reply("imports:rollbackImport", R"({"deletedCount":42,"message":"Rolled back 42 transactions."})");
    EXPECT_FALSE(historyValue(0, "isBusy").toBool());
    // A rollback that worked shares its title with a finished import; only the message tells them
    // apart.
    EXPECT_EQ(model.alertTitle(), "Import Complete");
    EXPECT_EQ(model.alertMessage(), "Rolled back 42 transactions.");
    EXPECT_TRUE(model.hasFile()) << "the file and its preview stay";

    // Refused: its text in the failure alert, the row free again.
    model.dismissAlert();
    model.askRollback("imp_t");
    // Here the question is not cancelled first, as it was above; confirming works in either order.
    model.confirmRollback("imp_t");
    refuse("imports:rollbackImport", "Connection lost");
    EXPECT_EQ(model.alertTitle(), "Unable to Import");
    EXPECT_EQ(model.alertMessage(), "Connection lost");
    EXPECT_TRUE(historyValue(0, "canRollback").toBool());

    // A refusal reads through the one mapping: its code's text, not the raw failure.
    model.dismissAlert();
    model.askRollback("imp_t");
    model.confirmRollback("imp_t");
    // A refusal with a known code shows the fixed text for that code, whereas the plain refusal
    // before it was shown word for word.
    refuseWith("imports:rollbackImport", "MONTH_CLOSED", "March 2025 is closed; reopen it to roll back this import.");
    EXPECT_EQ(model.alertMessage(), "This month is closed.");
}

// Covers a load that works, a double click, closing, and two answers that must open nothing. In
// each failing case the row has to come free so that the user can try again.
TEST_F(ImportViewModelTest, DetailsLoadOnceAndShowWhatTheBackendRecorded)
{
    model.openDetails("imp_t");
    model.openDetails("imp_t");
    EXPECT_EQ(queries("imports:getImportDetails"), 1u) << "a second click while loading sends nothing";
    EXPECT_TRUE(historyValue(0, "isBusy").toBool());
    // The reply says rolled_back although the history row for this import says completed. The
    // details must show the reply's status, not the one from the list.
    send("imports:getImportDetails",
         R"({"_id":"imp_t","_creationTime":1736899200000,"importType":"transactions","fileName":"bank.csv","status":"rolled_back",)"
         R"("totalRows":44,"successfulRows":42,"failedRows":2,"errorLog":["Row 3: bad","Row 3: bad"],"importedIds":["t1"]})");
    EXPECT_FALSE(historyValue(0, "isBusy").toBool());
    ASSERT_TRUE(model.isDetailsOpen());
    const ImportDetailsModel &details = *model.details();
    EXPECT_EQ(details.fileName(), "bank.csv");
    // The stored instant is exactly midnight UTC, and the fixture's model works in UTC.
    EXPECT_EQ(details.dateText(), "Jan 15, 2025 at 12:00 AM");
    EXPECT_EQ(details.typeText(), "Transactions");
    EXPECT_EQ(details.statusText(), "Rolled Back");
    EXPECT_EQ(details.totalText(), "44");
    EXPECT_EQ(details.importedText(), "42");
    EXPECT_TRUE(details.failedIsNegative());
    EXPECT_EQ(details.errors()->count(), 2) << "equal lines each their own";
    model.closeDetails();
    EXPECT_FALSE(model.isDetailsOpen());

    struct Case
    {
        const char *name;
        std::string reply;
        QString message;
    };
    // A null reply is a valid answer, an import that is gone, and has a text of its own. The
    // second reply lacks importedIds and cannot be decoded; its message is left open here, so only
    // the alert's title is checked.
    const std::vector<Case> cases{
        {"gone", "null", "This import is no longer available."},
        {"a key missing", R"({"_id":"imp_a","_creationTime":1,"importType":"accounts","fileName":"a.csv","status":"completed",)"
                          R"("totalRows":1,"successfulRows":1,"failedRows":0,"errorLog":[]})",
         ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        model.openDetails("imp_a");
        send("imports:getImportDetails", c.reply, "imp_a");
        EXPECT_FALSE(model.isDetailsOpen());
        ASSERT_EQ(model.alertTitle(), "Unable to Import");
        if (!c.message.isEmpty()) {
            EXPECT_EQ(model.alertMessage(), c.message);
        }
        EXPECT_FALSE(historyValue(1, "isBusy").toBool()) << "free to try again";
        // Clearing the alert keeps the next case from passing on the title this one left behind.
        model.dismissAlert();
    }
}

TEST_F(ImportViewModelTest, TheSampleIsWrittenToThePrivateFolderAndOffered)
{
    model.setKind(ImportViewModel::Transactions);
    model.shareSample();
    ASSERT_TRUE(model.isSampleShown());
    const QUrl url = model.sampleItems().value(0).toUrl();
    EXPECT_EQ(url.fileName(), "fenlark-transactions-sample.csv");
    EXPECT_EQ(QFileInfo(url.toLocalFile()).absolutePath(), QFileInfo(dir.filePath("exports")).absoluteFilePath());
    // Only the read bits for the group and for others are looked at, and neither may be set, since
    // the sample carries names from the household.
    EXPECT_EQ(QFileInfo(dir.filePath("exports")).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    QFile written(url.toLocalFile());
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Compared just as far as the first account name, which shows that the household's "Joint" was
    // used in place of a built-in name. The full text is checked in the sample's own test.
    EXPECT_TRUE(written.readAll().startsWith("Date,Account,Type,Amount,Category,Description,Note,TransferAccount\n2026-01-08,Joint,"));
    model.closeSample();
    EXPECT_FALSE(model.isSampleShown());

    // A folder that cannot be made: the fixed text, nothing offered.
    QFile blocker(dir.filePath("blocked"));
    // A plain file now stands where the parent folder would have to be. Creating "blocked/exports"
    // beneath it fails whatever rights the user running the test has.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ImportViewModel blocked{{h.facade.get(), &access, dir.filePath("blocked/exports"), &pool, {}, QTimeZone::utc()}};
    blocked.shareSample();
    EXPECT_FALSE(blocked.isSampleShown());
    EXPECT_EQ(blocked.alertMessage(), "The sample CSV could not be prepared.");
}

// Sets a name and a type and leaves the other fields at their defaults, as those two are enough to
// choose the sample's accounts.
records::BudgetAccount sampleAccount(const char *name, const char *type)
{
    records::BudgetAccount account;
    account.name = name;
    account.type = records::Spelled<records::AccountType>::read(type);
    return account;
}

// The isSystem flag makes the sample pass a category over: "Rent" and "Fees" carry it below, and
// neither name appears in the expected text.
records::BudgetCategory sampleCategory(const char *name, const char *type, bool isSystem = false)
{
    records::BudgetCategory category;
    category.name = name;
    category.type = type;
    category.isSystem = isSystem;
    return category;
}

TEST(ImportSampleTest, TheTransactionsSampleNamesTheHouseholdsOwnAccountsAndCategories)
{
    const std::string header = "Date,Account,Type,Amount,Category,Description,Note,TransferAccount\n";
    // Builds the whole expected file from the four names that vary: the account, the expense
    // category, the income category and the target of the transfer. The last row ends without a
    // line break.
    const auto lines = [&](const char *a, const char *e, const char *i, const char *b) {
        return header + "2026-01-08," + a + ",Expense,-54.23," + e + ",Weekly groceries,Coupon used,\n" + "2026-01-09," + a +
            ",Income,3200.00," + i + ",Paycheck,January payroll,\n" + "2026-01-10," + a +
            ",Transfer,-500.00,Transfer,Move to savings,Monthly reserve," + b;
    };
    struct Case
    {
        const char *name;
        std::vector<records::BudgetAccount> accounts;
        std::vector<records::BudgetCategory> categories;
        std::string text;
    };
    // An asset account is not used, so the built-in names stand in. A single account also serves
    // as its own transfer target. A comma puts a name in quotes, and quotes inside it are doubled:
    // The "Big" One becomes "The ""Big"" One".
    const std::vector<Case> cases{
        {"nothing of the household's", {}, {}, lines("Main Checking", "Groceries", "Paychecks", "Savings")},
        {"an asset only", {sampleAccount("House", "Asset")}, {sampleCategory("Rent", "Expense", true)},
         lines("Main Checking", "Groceries", "Paychecks", "Savings")},
        {"one account, its name twice", {sampleAccount("Joint", "Checking")},
         {sampleCategory("Fees", "Expense", true), sampleCategory("Food", "Expense"), sampleCategory("Salary", "Income")},
         lines("Joint", "Food", "Salary", "Joint")},
        {"names made safe", {sampleAccount("Joint, Main", "Checking"), sampleAccount("The \"Big\" One", "Savings")}, {},
         lines("\"Joint, Main\"", "Groceries", "Paychecks", "\"The \"\"Big\"\" One\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(makeImportSampleCSV(c.accounts, c.categories, ImportKind::Transactions), c.text);
    }
    // The accounts sample is the same for every household: "Joint" is passed in and does not
    // appear in the text.
    EXPECT_EQ(makeImportSampleCSV({sampleAccount("Joint", "Checking")}, {}, ImportKind::Accounts),
              "Name,Type,Issuer,Last4,OpeningBalance,CreditLimit\nChase Checking,Checking,Chase,1234,2500.50,\n"
              "Everyday Savings,Savings,Chase,9876,7800.00,\nRewards Card,Credit Card,Chase,5210,0,6000");
    EXPECT_EQ(importSampleFileName(ImportKind::Accounts), "fenlark-accounts-sample.csv");
}

TEST(ImportViewRulesTest, CountsAndWordsReadAsThePageShowsThem)
{
    // Builds a transactions import with just the fields the rules read. Passing no reason leaves
    // failureReason absent, which is not the same as an empty one.
    const auto item = [](const char *status, std::optional<const char *> reason, double imported) {
        records::ImportHistoryItem history;
        history.importType = "transactions";
        history.status = status;
        history.successfulRows = imported;
        if (reason)
            history.failureReason = records::Text(*reason);
        return history;
    };
    struct Case
    {
        QString actual;
        QString expected;
    };
    // A failure reason changes the detail text only while the status is failed; with rolled_back
    // it is ignored. Eight issues fit on the page, so 8 gives no extra text and 9 gives 1 more.
    // The last entry joins two counts in one text: 3.9 is cut to 3 and a NaN becomes 0, hence
    // "30".
    const std::vector<Case> cases{
        {importWords("rolled_back"), "Rolled Back"},
        {importWords("COMPLETED"), "Completed"},
        {importWords("transactions"), "Transactions"},
        {importHistoryDetail(item("completed", std::nullopt, 42)), "Transactions \u00B7 42 imported \u00B7 Completed"},
        {importHistoryDetail(item("failed", "interrupted", 0)), "Transactions \u00B7 Interrupted; nothing was imported."},
        {importHistoryDetail(item("failed", "interrupted_in_closed_month", 4000)),
         "Transactions \u00B7 4000 imported \u00B7 Interrupted; they stay, as a month they went into is closed."},
        // One rolled back all the same (a data file of an earlier version) reads as any rolled-back import.
        {importHistoryDetail(item("rolled_back", "interrupted_in_closed_month", 4000)), "Transactions \u00B7 4000 imported \u00B7 Rolled Back"},
        {importMoreIssuesText(8), ""},
        {importMoreIssuesText(9), "Plus 1 more validation issues"},
        {importNewCategoriesHeader(3), "3 New Categories Will Be Created"},
        {importNewCategoryDetail("Expense", 4), "Expense \u00B7 4 rows"},
        {importButtonText(1, ImportKind::Accounts), "Import 1 accounts"},
        {importButtonText(12, ImportKind::Transactions), "Import 12 transactions"},
        {importDateReadingText(ImportDateReading{"03/04/26", "2026-03-04"}), "Dates were read with the month first: 03/04/26 is Mar 4, 2026."},
        {importDateReadingText(std::nullopt), ""},
        // West of UTC the instant falls on the day before.
        {importDetailsDateText(1736899200000, QTimeZone("America/New_York")), "Jan 14, 2025 at 7:00 PM"},
        {QString::number(importWholeCount(3.9)) + QString::number(importWholeCount(std::nan(""))), "30"},
    };
    // The entries have no names, so the index is printed to show which one failed.
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].actual, cases[i].expected) << i;
    {
        // Held in a block of its own so that the German locale ends before the checks below.
        // Midnight UTC is 19:00 on the day before in New York; the locale changes the date and the
        // clock, while the word "at" stays.
        const fenlark::testing::GermanLocale german;
        EXPECT_EQ(importDetailsDateText(1736899200000, QTimeZone("America/New_York")), "14. Jan. 2025 at 19:00");
    }
    // An import undone at the backend's start has nothing to roll back; one kept by a closed month
    // stays with it.
    EXPECT_TRUE(importOffersRollback(item("failed", std::nullopt, 0), false));
    // The reason decides here, not the status or the count alone: the failed import above has no
    // reason and offers a rollback even with 0 rows.
    EXPECT_FALSE(importOffersRollback(item("failed", "interrupted", 0), false));
    EXPECT_FALSE(importOffersRollback(item("failed", "interrupted_in_closed_month", 4000), false));
    // The second argument makes no difference for an import kept by a closed month; neither value
    // brings an offer, though 4000 rows went in.
    EXPECT_FALSE(importOffersRollback(item("failed", "interrupted_in_closed_month", 4000), true));
}

} // namespace
} // namespace fenlark::imports::testing
