// The import run over the facade on a fake client: its argument maps, the batches under one
// session, the counts summed across calls and the rollback after a failed batch.
#include "../../backend/facade/StoreHarness.h"
#include "ImportTestSupport.h"

#include "features/import/store/ImportRunner.h"
#include "backend/records/ImportRollbackResult.h"
#include "support/FakeHouseholdAccess.h"
#include "support/WriteGate.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace fenlark::imports::testing {
namespace {

// Parsing the recorded argument text lets a test check one key or compare whole maps whatever the
// order of the keys. Text that is no JSON object gives an empty object, so a comparison fails
// instead of crashing.
QJsonObject argsOf(const backend::testing::FakeBackendClient::Request &request)
{
    return QJsonDocument::fromJson(QByteArray::fromStdString(request.args)).object();
}

// Only valid rows go into transactions, while totalRows counts the invalid ones as well: a count
// of 5001 with 2 invalid gives totalRows 5003 and 5001 rows to send. Each description carries its
// index, which lets a test tell where a batch begins.
ImportPreview transactionsPreview(int count, int invalid = 0)
{
    ImportPreview preview;
    preview.totalRows = count + invalid;
    for (int i = 0; i < count; ++i) {
        preview.transactions.push_back(transaction("2024-01-15", "Joint", "Expense", -1, "Food", ("row " + std::to_string(i)).c_str()));
        preview.lines.push_back(i + 2);
    }
    return preview;
}

// Builds the reply to a call that sends rows, with one error text for each refused row. The errors
// key is there even when nothing was refused, because the run takes a reply without it as a failed
// batch.
std::string rowsReply(int stored, int refused)
{
    QJsonArray errors;
    for (int i = 0; i < refused; ++i)
        errors.append(QStringLiteral("Row %1: account \"Gone\" was not found").arg(i + 2));
    return QJsonDocument(QJsonObject{{"successCount", stored}, {"failedCount", refused}, {"errors", errors}})
        .toJson(QJsonDocument::Compact)
        .toStdString();
}

class ImportRunnerTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    ImportRunnerTest()
    {
        // Every outcome is kept, not just the last, so a test can see a run that ends too early or
        // ends twice.
        QObject::connect(&runner, &ImportRunner::finished, [this](const ImportRunOutcome &outcome) { outcomes.push_back(outcome); });
    }

    // Opens the session and answers it with imp_1.
    void start(ImportKind kind, const ImportPreview &preview)
    {
        // A failed ASSERT in a helper leaves the helper only; the test that called it goes on with
        // its next statement.
        ASSERT_TRUE(runner.run(kind, "bank.csv", preview));
        reply("imports:createImportSession", R"("imp_1")");
    }

    // The harness is a base class and so is built before this member, which is why the facade can
    // be used here. The gate is a default one with no household access behind it; tests about
    // roles build their own runner.
    ImportRunner runner{*h.facade, {}};
    std::vector<ImportRunOutcome> outcomes;
};

// The run's writes go through the household's gate: a viewer's opens no session, sends no row
// and ends failed.
TEST_F(ImportRunnerTest, AViewersRunSendsNothingAndEndsFailed)
{
    // The argument is the read-only flag, so this member starts as a viewer.
    fenlark::testing::FakeHouseholdAccess access(true);
    ImportRunner viewer{*h.facade, household::HouseholdWrites(&access)};
    std::vector<ImportRunOutcome> ended;
    QObject::connect(&viewer, &ImportRunner::finished, [&ended](const ImportRunOutcome &outcome) { ended.push_back(outcome); });
    // A true result means that the run was taken on, not that it may write. The refusal comes
    // later, as an outcome.
    ASSERT_TRUE(viewer.run(ImportKind::Transactions, "bank.csv", transactionsPreview(3)));
    // Pumping first gives a queued call its chance to go out, so the zero counts below mean
    // refused and not merely still waiting.
    pump();
    EXPECT_EQ(h.calls("imports:createImportSession"), 0u);
    EXPECT_EQ(h.calls("imports:importTransactions"), 0u);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].succeeded);
    EXPECT_FALSE(ended[0].message.isEmpty());
    EXPECT_FALSE(viewer.isRunning());
}

// Undoing a past import goes through the same gate: a viewer's fails at once with the household's
// refusal and is never sent; a writer's sends the import's id.
TEST_F(ImportRunnerTest, APastImportIsRolledBackOnlyForAMemberWhoWrites)
{
    fenlark::testing::FakeHouseholdAccess access(true);
    ImportRunner gated{*h.facade, household::HouseholdWrites(&access)};
    EXPECT_EQ(fenlark::testing::failureAtOnce(gated.rollbackImport("imp_9")), household::HouseholdAccess::refusal());
    pump();
    EXPECT_EQ(h.calls("imports:rollbackImport"), 0u);
    // The same runner is used on, without being rebuilt: the gate asks for the role at each call
    // and keeps no answer from its construction.
    access.setReadOnly(false);
    auto sent = gated.rollbackImport("imp_9").subscribe([](records::ImportRollbackResult) {});
    pump();
    ASSERT_EQ(h.calls("imports:rollbackImport"), 1u);
    EXPECT_EQ(argsOf(*h.call("imports:rollbackImport")), (QJsonObject{{"importId", "imp_9"}}));
}

// The maps are compared as text, so the order of the keys and the form of the numbers count too. A
// value that is absent loses its key altogether and is not sent as null: the checking account
// without a limit has no creditLimit, the card with 2500 has one.
TEST_F(ImportRunnerTest, RowMapsLeaveAbsentValuesOut)
{
    EXPECT_EQ(importAccountArguments({"Joint", "Checking", "Chase", "1234", 1000, std::nullopt}).toJson(),
              R"({"name":"Joint","type":"Checking","issuer":"Chase","last4":"1234","openingBalance":1000})");
    EXPECT_EQ(importAccountArguments({"Amex", "Credit Card", "Amex", "1111", -50.5, 2500}).toJson(),
              R"({"name":"Amex","type":"Credit Card","issuer":"Amex","last4":"1111","openingBalance":-50.5,"creditLimit":2500})");
    EXPECT_EQ(importTransactionArguments(transaction("2024-01-15", "Joint", "Expense", -12.5, "Food", "Lunch")).toJson(),
              R"({"date":"2024-01-15","account":"Joint","type":"Expense","amount":-12.5,"category":"Food","description":"Lunch"})");
    EXPECT_EQ(importTransactionArguments(transaction("2024-01-16", "Joint", "Transfer", -100, "Transfer", "Move", "rent", "Savings")).toJson(),
              R"({"date":"2024-01-16","account":"Joint","type":"Transfer","amount":-100,"category":"Transfer","description":"Move","note":"rent","transferAccount":"Savings"})");
}

// The 5001 rows split into 2000, 2000 and 1001. Each reply stores all of its batch but one row, so
// the sums are 1999 + 1999 + 1000 = 4998 stored and 3 failed.
TEST_F(ImportRunnerTest, SendsFiveThousandOneRowsInThreeBatchesUnderOneSessionAndSumsTheReplies)
{
    ASSERT_TRUE(runner.run(ImportKind::Transactions, "bank.csv", transactionsPreview(5'001, 2)));
    EXPECT_TRUE(runner.isRunning());
    // The refused second run must leave the first one alone; the session opened below still bears
    // the name bank.csv.
    EXPECT_FALSE(runner.run(ImportKind::Transactions, "again.csv", transactionsPreview(1))) << "one run at a time";
    // The session is told 5003 rows, the two invalid ones included, though only 5001 are ever
    // sent.
    EXPECT_EQ(h.call("imports:createImportSession")->args, R"({"importType":"transactions","fileName":"bank.csv","totalRows":5003})");
    reply("imports:createImportSession", R"("imp_1")");

    // Each pair holds the size of a batch and the description of its first row.
    const std::vector<std::pair<int, QString>> batches{{2'000, "row 0"}, {2'000, "row 2000"}, {1'001, "row 4000"}};
    for (std::size_t i = 0; i < batches.size(); ++i) {
        // Batches go out one by one: before the reply to batch i there have been exactly i + 1
        // calls, so the next one waits for that reply.
        ASSERT_EQ(h.calls("imports:importTransactions"), i + 1);
        const QJsonObject args = argsOf(*h.call("imports:importTransactions"));
        EXPECT_EQ(args.value("importId").toString(), "imp_1");
        const QJsonArray rows = args.value("transactions").toArray();
        EXPECT_EQ(rows.size(), batches[i].first);
        EXPECT_EQ(rows.first().toObject().value("description").toString(), batches[i].second) << "rows in file order";
        // Each row names its line in the file; every batch but the last says more follow.
        EXPECT_EQ(rows.first().toObject().value("line").toDouble(), 2 + 2'000 * int(i));
        EXPECT_EQ(args.value("more").toBool(), i + 1 < batches.size());
        // The last batch leaves the key out instead of sending false. The check above cannot tell
        // the two apart, since a missing key also reads as false.
        EXPECT_EQ(args.contains("more"), i + 1 < batches.size());
        EXPECT_TRUE(outcomes.empty());
        reply("imports:importTransactions", rowsReply(batches[i].first - 1, 1));
    }
    EXPECT_EQ(h.calls("imports:importTransactions"), 3u);
    EXPECT_EQ(h.calls("imports:createImportSession"), 1u);
    EXPECT_EQ(h.calls("imports:rollbackImport"), 0u);
    // The 3 failed are the rows the backend refused; the preview's two invalid rows are not added
    // to them.
    EXPECT_EQ(outcomes, (std::vector<ImportRunOutcome>{{true, "Imported 4998 rows. 3 failed."}}));
    EXPECT_FALSE(runner.isRunning());
}

// In each case the first batch is stored and the second fails, so there is something to undo. The
// outcome may come only after the rollback has been answered, whichever way that answer goes.
TEST_F(ImportRunnerTest, AFailedBatchRollsTheSessionBackBeforeTheErrorShows)
{
    struct Case
    {
        const char *name;
        bool undecodableReply; // else the call is refused
        bool rollbackFails;
        // Empty where the words are the client's own; that case checks only that there is some
        // message.
        QString message;
    };
    const QString lost = "Connection lost";
    const QString undecodable = "The reply could not be read.";
    const std::vector<Case> cases{
        {"refused, rolled back", false, false, lost},
        {"reply without errors, rolled back", true, false, QString()},
        {"refused, rollback refused too", false, true, ImportRunner::partlyImportedMessage(lost)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        outcomes.clear();
        // The fake client's call counts run on from case to case, so each case measures from where
        // the last one stopped.
        const std::size_t before = h.calls("imports:importTransactions");
        start(ImportKind::Transactions, transactionsPreview(5'001));
        reply("imports:importTransactions", rowsReply(2'000, 0));
        // This reply reports 2000 stored rows but lacks the errors key. It cannot be decoded, and
        // the run must treat the batch as failed all the same.
        if (c.undecodableReply)
            reply("imports:importTransactions", R"({"successCount":2000,"failedCount":0})");
        else
            refuse("imports:importTransactions", lost.toStdString());
        ASSERT_TRUE(outcomes.empty()) << "the error waits for the rollback";
        ASSERT_TRUE(h.call("imports:rollbackImport"));
        EXPECT_EQ(h.call("imports:rollbackImport")->args, R"({"importId":"imp_1"})");
        // A refused rollback may leave the first 2000 rows in place, so the message then has to
        // say so in addition to the first error.
        if (c.rollbackFails)
            refuse("imports:rollbackImport", "Connection lost");
        else
            reply("imports:rollbackImport", R"({"deletedCount":2000,"message":"Rolled back 2000 transactions."})");
        // The two calls are the stored batch and the failed one; the third batch, of 1001 rows, is
        // never sent.
        EXPECT_EQ(h.calls("imports:importTransactions"), before + 2) << "no batch after the failed one";
        ASSERT_EQ(outcomes.size(), 1u);
        EXPECT_FALSE(outcomes[0].succeeded);
        if (c.undecodableReply)
            EXPECT_FALSE(outcomes[0].message.isEmpty()) << "the client's decode error";
        else
            EXPECT_EQ(outcomes[0].message, c.message);
        EXPECT_FALSE(runner.isRunning());
    }
    EXPECT_EQ(ImportRunner::partlyImportedMessage(lost),
              "Connection lost Some rows may have been imported; the import is listed in Import History, where you can roll it back.");
}

// Accounts are not cut into batches: all 2000 travel in a single call. When it fails there is no
// earlier batch to undo, so the run ends with the plain error and sends no rollback.
TEST_F(ImportRunnerTest, AnAccountFileGoesInOneCallThatIsNeverRolledBack)
{
    ImportPreview preview;
    preview.totalRows = 2'001;
    for (int i = 0; i < 2'000; ++i)
        preview.accounts.push_back({"Account " + std::to_string(i), "Checking", "Chase", "1234", 0, std::nullopt});
    start(ImportKind::Accounts, preview);
    EXPECT_EQ(argsOf(*h.call("imports:createImportSession")).value("importType").toString(), "accounts");
    ASSERT_EQ(h.calls("imports:importAccounts"), 1u);
    EXPECT_EQ(argsOf(*h.call("imports:importAccounts")).value("accounts").toArray().size(), 2'000);
    refuse("imports:importAccounts", "Connection lost");
    EXPECT_EQ(h.calls("imports:importAccounts"), 1u);
    EXPECT_EQ(h.calls("imports:rollbackImport"), 0u) << "the one call failed whole";
    EXPECT_EQ(outcomes, (std::vector<ImportRunOutcome>{{false, "Connection lost"}}));

    outcomes.clear();
    // The failed run has left the runner free, so the same one can start again.
    start(ImportKind::Accounts, preview);
    reply("imports:importAccounts", rowsReply(0, 4));
    EXPECT_EQ(outcomes, (std::vector<ImportRunOutcome>{{true, "Imported 0 rows. 4 failed."}})) << "refused rows are no failure";
}

TEST_F(ImportRunnerTest, ARefusedSessionSendsNoRows)
{
    ASSERT_TRUE(runner.run(ImportKind::Transactions, "bank.csv", transactionsPreview(3)));
    // Without a session there is no import id, so neither rows nor a rollback could name one. The
    // run ends here with a single failed outcome.
    refuseWith("imports:createImportSession", "FORBIDDEN", "Your role is view only.");
    EXPECT_EQ(h.calls("imports:importTransactions"), 0u);
    EXPECT_EQ(h.calls("imports:rollbackImport"), 0u);
    ASSERT_EQ(outcomes.size(), 1u);
    EXPECT_FALSE(outcomes[0].succeeded);
    EXPECT_EQ(outcomes[0].message, "Your role can't change this household.") << "the code's own words, not the raw failure";
}

} // namespace
} // namespace fenlark::imports::testing
