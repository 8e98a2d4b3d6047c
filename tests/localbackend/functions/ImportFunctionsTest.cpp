// File imports over loopback, as an owner, a viewer and a member of the household next door:
// who may open, fill and roll back an import, the caps on a session and a batch, the checks
// each row passes again, batches that add up under one session, and rolling back what a
// session made, also after a batch that failed part-way through.
#include "DecodedReply.h"
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "backend/records/ImportHistoryItem.h"
#include "backend/records/ImportRollbackResult.h"
#include "localbackend/functions/import/ImportFunctions.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <map>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <functional>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Drives the imports functions as signed-in members over loopback, then checks the outcome in the
// store itself. A test opens a session, sends batches of rows under its id and reads the record,
// history or rollback that results; the helpers wrap these steps and default to the owner. The
// store is shared by the members, and reading it directly shows rows whatever member they belong
// to, which the replies may not. A session's state carries over between calls, so batches, month
// closes, recovery and rollbacks have to come in the order the tests give them.
class ImportFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // Brings up the backend and the two household ids that the lines below use.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // Fixes today at noon on 15 March 2025, one day after the newest date row() gives, so
        // results don't depend on the day the tests run.
        db.setClock([] { return double(QDateTime(QDate(2025, 3, 15), QTime(12, 0)).toMSecsSinceEpoch()); });
        // Makes the neighbour an owner of the other household. Refusals it meets are then about
        // whose import it is, not about a role too weak to import.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
    }

    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        // An EXPECT, as gtest's ASSERT macros can't be used in a function that returns a value; a
        // failed sign-in is reported and the test goes on.
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    static QJsonValue ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        // Two failures are kept apart: an empty optional means no answer came at all, while a
        // result holding an error is a refusal whose message is printed.
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        // Null on failure lets callers chain toObject() or toString() and get an empty value
        // rather than dereference a missing one.
        return result && *result ? **result : QJsonValue();
    }

    QString session(const char *type, double totalRows, const QString &fileName = s("bank.csv"))
    {
        // totalRows is a promise the backend holds the session to: later batches may together
        // bring no more rows than this. An empty id comes back if the session was refused.
        return ok(owner->mutate("imports:createImportSession",
                                {{s("importType"), s(type)}, {s("fileName"), fileName}, {s("totalRows"), totalRows}}),
                  "session")
            .toString();
    }

    // A valid row of the checking account, one a day going back from `n`.
    static QJsonObject row(int n, const char *category = "Groceries")
    {
        // Dates run from 14 March back to 3 February, 39 days earlier, then start over at n = 40.
        // That keeps them clear of January 2025, which the demo household has closed and where a
        // row would be refused.
        const QDate day = QDate(2025, 3, 14).addDays(-(n % 40));
        // Amounts run from -1 to -97, negative as an expense has to be: row(1) is -2 on 13 March,
        // row(2) is -3 on 12 March.
        return {{s("date"), day.toString(Qt::ISODate)}, {s("account"), s("Everyday Checking")}, {s("type"), s("Expense")},
                {s("amount"), -(1.0 + n % 97)}, {s("category"), s(category)}, {s("description"), s("Corner shop %1").arg(n)}};
    }

    static QJsonArray rows(int from, int count)
    {
        QJsonArray out;
        // Every tenth row goes to a second category, so a large batch doesn't rest on one category
        // alone.
        for (int n = from; n < from + count; ++n)
            out.append(row(n, n % 10 == 0 ? "Pet Insurance" : "Groceries"));
        return out;
    }

    QJsonValue send(const QString &importId, const QJsonArray &batch, const char *what = "batch", bool more = false)
    {
        QJsonObject args{{s("importId"), importId}, {s("transactions"), batch}};
        // The flag is left out rather than sent as false, so a plain send() is a session's last
        // batch and finishes it.
        if (more)
            args.insert(s("more"), true);
        return ok(owner->mutate("imports:importTransactions", args), what);
    }

    // What the backend does at its start with the imports the last run left unfinished.
    int restart()
    {
        int recovered = 0;
        // Calls the recovery step on the running backend's store inside one transaction; nothing
        // is shut down, so the signed-in members can go on calling afterwards. The result is the
        // number of imports it undid.
        backend->store().transact([&] {
            recovered = recoverInterruptedImports(backend->store(), backend->tokens());
            return true;
        });
        return recovered;
    }

    std::optional<records::ImportHistoryItem> historyOf(const QString &importId)
    {
        // Asks for up to 50 entries, more than a test here creates, so an import that isn't found
        // is really absent from the history and not just past the limit.
        const auto history = fixture::decodedReply<std::vector<records::ImportHistoryItem>>(
            ok(owner->query("imports:getImportHistory", {{s("limit"), 50}}), "history"));
        std::optional<records::ImportHistoryItem> found;
        // Runs on after a match on purpose: stopping there would hide a second line for the same
        // import.
        for (const auto &item : history.value_or(std::vector<records::ImportHistoryItem>{}))
            if (item.id == importId.toStdString()) {
                EXPECT_FALSE(found) << "one history line per import";
                found = item;
            }
        return found;
    }

    QSet<QString> ids(const char *table, const QString &household)
    {
        QSet<QString> out;
        // Reads the store and not a function's reply, so rows in a member's private account are
        // included whoever is signed in.
        for (const auto &d : backend->store().select(DocumentQuery::from(s(table)).inHousehold(household)))
            out.insert(d.value(s("_id")).toString());
        return out;
    }

    QJsonObject snapshot()
    {
        QJsonObject out;
        // The tables an import can write, for both households, so a stray write on the neighbours'
        // side shows too. Month closes are not among them: sealing a month changes nothing here.
        for (const char *table : {"imports", "importBatches", "transactions", "accounts", "categories", "categoryGroups"})
            for (const QString &household : {demo, other}) {
                QJsonArray docs;
                for (const auto &d : backend->store().select(DocumentQuery::from(s(table)).inHousehold(household)))
                    docs.append(d);
                // Table and household together make the key, so the two households' documents
                // don't overwrite each other.
                out.insert(s(table) + household, docs);
            }
        return out;
    }

    QJsonObject details(const QString &importId, LoopbackMember *who = nullptr)
    {
        // A null reply, given for an import the caller can't see, becomes an empty object here.
        // Tests that care about that difference query directly.
        return ok((who ? who : owner.get())->query("imports:getImportDetails", {{s("importId"), importId}}), "details").toObject();
    }

    // The first two belong to the demo household, the viewer with a role that may read imports but
    // not change them; the third owns the household next door.
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour;
};

// Runs the refusals as one table and compares the store once at the end, so a write by any of them
// fails the test. Every session the cases need has to be opened before the first snapshot, since
// opening one writes an import record.
TEST_F(ImportFunctionsTest, RefusedCallsWriteNothing)
{
    const QString open = session("transactions", 3);
    const QString accounts = session("accounts", 1);
    const QString undone = session("transactions", 3);
    // Rolling back a session that never got a row is accepted, which leaves one already undone for
    // the cases on late rows and a second rollback.
    ok(owner->mutate("imports:rollbackImport", {{s("importId"), undone}}), "rollback");
    const auto batch = [](const QString &id, const QJsonArray &rows) { return QJsonObject{{s("importId"), id}, {s("transactions"), rows}}; };
    const auto opening = [](const QString &name, double total) {
        return QJsonObject{{s("importType"), s("transactions")}, {s("fileName"), name}, {s("totalRows"), total}};
    };
    const QJsonObject byId{{s("importId"), open}};
    struct Case {
        const char *name;
        LoopbackMember *who;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // The neighbour gets NOT_FOUND where the viewer gets FORBIDDEN: an import of another household
    // is answered like one that doesn't exist. The 2,001-row case opens its session while the
    // table is being built, and with room for 5,000 rows, so only the cap per call can refuse it;
    // four rows into a session of three meet the session's own total instead.
    const Case cases[] = {
        {"a viewer's session", viewer.get(), "imports:createImportSession", opening(s("bank.csv"), 3), "FORBIDDEN"},
        {"a viewer's rows", viewer.get(), "imports:importTransactions", batch(open, {row(1)}), "FORBIDDEN"},
        {"a viewer's accounts", viewer.get(), "imports:importAccounts", QJsonObject{{s("importId"), accounts}, {s("accounts"), QJsonArray()}}, "FORBIDDEN"},
        {"a viewer's rollback", viewer.get(), "imports:rollbackImport", byId, "FORBIDDEN"},
        {"rows into the neighbours' session", neighbour.get(), "imports:importTransactions", batch(open, {row(1)}), "NOT_FOUND"},
        {"accounts into the neighbours' session", neighbour.get(), "imports:importAccounts",
         QJsonObject{{s("importId"), accounts}, {s("accounts"), QJsonArray()}}, "NOT_FOUND"},
        {"the neighbours' rollback", neighbour.get(), "imports:rollbackImport", byId, "NOT_FOUND"},
        {"a 256-character file name", owner.get(), "imports:createImportSession", opening(QString(256, u'x'), 3), "INVALID_FILE_NAME"},
        {"200,001 rows", owner.get(), "imports:createImportSession", opening(s("bank.csv"), 200'001), "TOO_MANY_ROWS"},
        {"no rows", owner.get(), "imports:createImportSession", opening(s("bank.csv"), 0), "TOO_MANY_ROWS"},
        {"a kind of file there is not", owner.get(), "imports:createImportSession",
         QJsonObject{{s("importType"), s("budgets")}, {s("fileName"), s("bank.csv")}, {s("totalRows"), 3}}, "INVALID_IMPORT_TYPE"},
        {"2,001 rows in one call", owner.get(), "imports:importTransactions", batch(session("transactions", 5'000), rows(0, 2'001)), "TOO_MANY_ROWS"},
        {"more rows than the file had", owner.get(), "imports:importTransactions", batch(open, rows(0, 4)), "TOO_MANY_ROWS"},
        {"transactions into an accounts import", owner.get(), "imports:importTransactions", batch(accounts, {row(1)}), "WRONG_IMPORT_TYPE"},
        {"rows into a rolled-back import", owner.get(), "imports:importTransactions", batch(undone, {row(1)}), "IMPORT_ROLLED_BACK"},
        {"a second rollback", owner.get(), "imports:rollbackImport", QJsonObject{{s("importId"), undone}}, "ALREADY_ROLLED_BACK"},
        {"an accounts import rolled back", owner.get(), "imports:rollbackImport", QJsonObject{{s("importId"), accounts}}, "NOT_ROLLBACKABLE"},
        {"an import there is not", owner.get(), "imports:rollbackImport", QJsonObject{{s("importId"), s("imp_999999")}}, "NOT_FOUND"},
    };
    const QJsonObject before = snapshot();
    // refusalCode is compared, not the message, so wording may change without touching this table.
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate(c.function, c.args)), s(c.code)) << c.name;
    EXPECT_EQ(snapshot(), before);
    // The caps themselves are taken.
    EXPECT_FALSE(session("transactions", 200'000, QString(255, u'x')).isEmpty());
    // 2,000 is the most one call takes, one less than the refused case above.
    EXPECT_EQ(send(session("transactions", 2'000), rows(0, 2'000)).toObject().value(s("successCount")).toInt(), 2'000);
    // Another household's import, or one that is not there, has no record for the caller.
    EXPECT_TRUE(ok(neighbour->query("imports:getImportDetails", byId), "their details").isNull());
    EXPECT_TRUE(ok(owner->query("imports:getImportDetails", {{s("importId"), s("imp_999999")}}), "no details").isNull());
    // Reading is open to a viewer, who was refused every change above.
    EXPECT_FALSE(details(open, viewer.get()).isEmpty());
}

// 5,001 rows go in three calls under one session; their counts, ids and status add up, and
// rolling back removes exactly those rows.
TEST_F(ImportFunctionsTest, BatchesAddUpAndRollBackRemovesExactlyTheirRows)
{
    const QSet<QString> before = ids("transactions", demo);
    const QString id = session("transactions", 5'001, s("harbor-2025.csv"));
    QSet<QString> made;
    // Each pair is the first row number and the count: 2,000 + 2,000 + 1,001 = 5,001. The calls go
    // without "more", so the session already counts as finished after the first, and it still
    // takes the later batches.
    for (const auto &[from, count] : {std::pair{0, 2'000}, std::pair{2'000, 2'000}, std::pair{4'000, 1'001}}) {
        const QJsonObject reply = send(id, rows(from, count)).toObject();
        EXPECT_EQ(reply.value(s("successCount")).toInt(), count);
        EXPECT_EQ(reply.value(s("failedCount")).toInt(), 0);
        EXPECT_EQ(reply.value(s("errors")).toArray(), QJsonArray());
    }
    const QJsonObject record = details(id);
    // Collected into a set, so the size check below also proves that no id is listed twice.
    for (const auto &v : record.value(s("importedIds")).toArray())
        made.insert(v.toString());
    EXPECT_EQ(made.size(), 5'001);
    // The store's rows are the old ones and the listed ones, nothing else: a row made but not
    // recorded would later be missed by the rollback.
    EXPECT_EQ(ids("transactions", demo), before + made);
    EXPECT_EQ(record.value(s("status")).toString(), s("completed"));
    EXPECT_EQ(record.value(s("successfulRows")).toInt(), 5'001);
    EXPECT_EQ(record.value(s("errorLog")).toArray(), QJsonArray());
    const auto history = fixture::decodedReply<std::vector<records::ImportHistoryItem>>(
        ok(owner->query("imports:getImportHistory", {{s("limit"), 20}}), "history"));
    ASSERT_TRUE(history && !history->empty());
    // The history is newest first, so the import just made leads it, ahead of the demo's own.
    EXPECT_EQ(history->front().id, id.toStdString());
    EXPECT_EQ(history->front().successfulRows, 5'001);

    const auto rolledBack = fixture::decodedReply<records::ImportRollbackResult>(
        ok(owner->mutate("imports:rollbackImport", {{s("importId"), id}}), "rollback"));
    ASSERT_TRUE(rolledBack);
    EXPECT_EQ(rolledBack->deletedCount, 5'001);
    // The count in the sentence has no thousands separator.
    EXPECT_EQ(rolledBack->message, "Removed 5001 imported transactions.");
    EXPECT_EQ(ids("transactions", demo), before);
    EXPECT_EQ(details(id).value(s("status")).toString(), s("rolled_back"));
}

// A session is importing until a batch comes without "more"; each refused row is named by the
// line the client gives it, else by its place in the session.
TEST_F(ImportFunctionsTest, ASessionIsUnfinishedUntilItsLastBatchAndNamesRowsByTheirLines)
{
    // The session announces five rows and gets four. Finishing depends on "more" being absent, not
    // on the announced total being reached.
    const QString id = session("transactions", 5);
    // 30 February has the right shape but is no day, so just the date is refused.
    QJsonObject bad = row(1);
    bad.insert(s("date"), s("2025-02-30"));
    QJsonObject badWithLine = bad;
    badWithLine.insert(s("line"), 57);
    QJsonObject goodWithLine = row(2);
    goodWithLine.insert(s("line"), 58);
    const QJsonObject first = send(id, {goodWithLine, badWithLine}, "first", true).toObject();
    EXPECT_EQ(first.value(s("errors")).toArray(), QJsonArray{s("Row 57: date is invalid")});
    EXPECT_EQ(details(id).value(s("status")).toString(), s("importing"));
    const QJsonObject last = send(id, {row(3), bad}, "last").toObject();
    // Without a line the place counts on across batches: two rows came in the first call, and this
    // is the second of the next, so 4.
    EXPECT_EQ(last.value(s("errors")).toArray(), QJsonArray{s("Row 4: date is invalid")});
    // Two refused rows don't make the import a failed one, as two others went in.
    EXPECT_EQ(details(id).value(s("status")).toString(), s("completed"));
    EXPECT_EQ(restart(), 0) << "a finished import stays as it is";
    EXPECT_EQ(details(id).value(s("status")).toString(), s("completed"));
}

// At its start the backend undoes what an import it never saw the end of made, and says so;
// a month closed since keeps its rows, as a rollback would.
TEST_F(ImportFunctionsTest, AnImportLeftUnfinishedIsUndoneAtStart)
{
    // Taken before any session, as the base the store is compared with at each stage below.
    const QSet<QString> before = ids("transactions", demo);
    const QString cut = session("transactions", 6'000, s("cut-short.csv"));
    // Sent with "more" and never finished, which is what a client that stopped midway leaves
    // behind.
    send(cut, rows(0, 2'000), "first", true);
    send(cut, rows(2'000, 2'000), "second", true);
    // This session and the accounts one below never get a batch, yet they are unfinished as well
    // and have to be marked failed at the start.
    const QString neverSent = session("transactions", 10);
    const QString accounts = session("accounts", 3);
    const QString sealedIn = session("transactions", 3);
    QJsonObject december = row(1);
    december.insert(s("date"), s("2024-12-10"));
    // December is still open here, so the row goes in. The month is sealed further down, before
    // the recovery runs.
    send(sealedIn, {row(5), december}, "into December", true);
    const QString finished = session("transactions", 1);
    send(finished, {row(6)}, "finished");
    backend->store().insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s("2024-12")}, {s("status"), s("sealed")}});
    // Asks for the record anew each time, so called before the restart it gives what was made and
    // after it what the record still lists.
    const auto made = [&](const QString &id) {
        QSet<QString> out;
        for (const auto &v : details(id).value(s("importedIds")).toArray())
            out.insert(v.toString());
        return out;
    };
    EXPECT_EQ(made(cut).size(), 4'000);

    // Four: the one cut short, the two that never got a batch and the one reaching into December.
    // The finished one isn't counted.
    EXPECT_EQ(restart(), 4);
    // Only the finished import's row and those held by the closed month are left.
    EXPECT_EQ(ids("transactions", demo), before + made(sealedIn) + made(finished));
    for (const QString &id : {cut, neverSent, accounts}) {
        const auto item = historyOf(id);
        ASSERT_TRUE(item) << id.toStdString();
        EXPECT_EQ(item->status, "failed");
        EXPECT_EQ(item->failureReason, records::Text("interrupted"));
        // The counts are corrected along with the status, so the history doesn't claim rows that
        // are gone: the cut one had made 4,000.
        EXPECT_EQ(item->successfulRows, 0);
    }
    const auto closed = historyOf(sealedIn);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->status, "failed");
    EXPECT_EQ(closed->failureReason, records::Text("interrupted_in_closed_month"));
    // Both rows stay, the one of 9 March too, although March is open: one row in a closed month
    // keeps the whole import, and the undoing is never partial.
    EXPECT_EQ(closed->successfulRows, 2);
    EXPECT_EQ(historyOf(finished)->status, "completed");
    EXPECT_EQ(restart(), 0) << "each is undone once";

    // The batch a client resends after the restart lands nowhere; the rollback it then asks
    // for finds nothing, and the line keeps saying why.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("imports:importTransactions",
                                                        {{s("importId"), cut}, {s("transactions"), rows(4'000, 2'000)}, {s("more"), true}})),
              s("IMPORT_INTERRUPTED"));
    // The import that kept its rows takes no more either, even in a batch that would be its last.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("imports:importTransactions", {{s("importId"), sealedIn}, {s("transactions"), rows(9, 1)}})),
              s("IMPORT_INTERRUPTED"));
    // Accepted with nothing deleted, not refused, so a client that cleans up after an error needs
    // no special case.
    EXPECT_EQ(ok(owner->mutate("imports:rollbackImport", {{s("importId"), cut}}), "rollback").toObject().value(s("deletedCount")), 0.0);
    EXPECT_EQ(historyOf(cut)->failureReason, records::Text("interrupted"));
    // Still "failed" and not "rolled_back", so the reason for the interruption isn't lost from the
    // history.
    EXPECT_EQ(historyOf(cut)->status, "failed");
    EXPECT_EQ(ids("transactions", demo), before + made(sealedIn) + made(finished));
    // No function takes a seal away; without it, the rollback takes the one kept too.
    const auto closes = backend->store().find(s("monthlyCloses"), [&](const QJsonObject &close) {
        return close.value(s("householdId")) == demo && close.value(s("month")) == s("2024-12");
    });
    // The demo household has other closed months. Exactly one match means the removal below takes
    // away the seal this test put in and no other.
    ASSERT_EQ(closes.size(), 1);
    backend->store().remove(s("monthlyCloses"), closes.first().value(s("_id")).toString());
    ok(owner->mutate("imports:rollbackImport", {{s("importId"), sealedIn}}), "rollback without the seal");
    EXPECT_EQ(ids("transactions", demo), before + made(finished));
    // Here rows were really removed, so the status does change, unlike the empty rollback above.
    EXPECT_EQ(historyOf(sealedIn)->status, "rolled_back");
}

// The client rolls a session back when a later batch fails: what the earlier ones made goes.
TEST_F(ImportFunctionsTest, RollbackAfterAFailedBatchLeavesNothing)
{
    const QSet<QString> before = ids("transactions", demo);
    // Room for 4,500 rows, so the second batch, which would bring the session to 4,001, can be
    // refused only for its own size of 2,001.
    const QString id = session("transactions", 4'500);
    send(id, rows(0, 2'000), "first batch");
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("imports:importTransactions", {{s("importId"), id}, {s("transactions"), rows(2'000, 2'001)}})),
              s("TOO_MANY_ROWS"));
    // The refused batch is turned away whole: not even its first 2,000 rows went in.
    EXPECT_EQ(ids("transactions", demo).size(), before.size() + 2'000);
    const auto rolledBack = fixture::decodedReply<records::ImportRollbackResult>(
        ok(owner->mutate("imports:rollbackImport", {{s("importId"), id}}), "rollback"));
    ASSERT_TRUE(rolledBack);
    EXPECT_EQ(rolledBack->deletedCount, 2'000);
    EXPECT_EQ(ids("transactions", demo), before);
    // The rollback is final. A single row that would have fitted before is now refused, so a late
    // resend can't bring the import back to life.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("imports:importTransactions", {{s("importId"), id}, {s("transactions"), rows(2'000, 1)}})),
              s("IMPORT_ROLLED_BACK"));
}

// A month closed after the import keeps its rows: the rollback is refused as a whole.
TEST_F(ImportFunctionsTest, ClosedMonthKeepsAnImport)
{
    const QString id = session("transactions", 2);
    // One row in February and one on 12 March, so the import has a row in a month that stays open.
    QJsonObject february = row(1);
    february.insert(s("date"), s("2025-02-10"));
    send(id, {row(2), february});
    backend->store().insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s("2025-02")}, {s("status"), s("sealed")}});
    const QSet<QString> before = ids("transactions", demo);
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("imports:rollbackImport", {{s("importId"), id}})), s("MONTH_CLOSED"));
    // The March row is still there too. Removing just what lies in open months would leave half an
    // import behind.
    EXPECT_EQ(ids("transactions", demo), before);
    // A refused rollback leaves the record as it was, so it can be asked for again.
    EXPECT_EQ(details(id).value(s("status")).toString(), s("completed"));
}

// A rollback changes no row of a closed month: neither a row it made nor the other side of a
// pair one of them joined since. Refused as a whole, naming the month.
TEST_F(ImportFunctionsTest, ARollbackTouchingAClosedMonthIsRefusedNamingIt)
{
    // Each case needs its month closed or its pair joined after the import has gone in, hence a
    // step of its own that runs between the import and the rollback.
    auto &db = backend->store();
    // The demo household closed January 2025.
    const QString january = db.page(DocumentQuery::from(s("transactions")).inHousehold(demo).days(s("2025-01-01"), s("2025-01-31")), 1)
                                .rows.first().value(s("_id")).toString();
    struct Case {
        const char *name;
        // Gets the id of the row the import made. The first case ignores it and seals March, where
        // row(2) falls; the second links that row with one from January, in both directions, as a
        // real pair is.
        std::function<void(const QString &madeRow)> close;
        const char *sentence;
    };
    const Case cases[] = {
        {"a row it made", [&](const QString &) {
             db.insert(s("monthlyCloses"), {{s("householdId"), demo}, {s("month"), s("2025-03")}, {s("status"), s("sealed")}});
         }, "March 2025 is closed, so this import can't be rolled back."},
        {"the other side of a pair", [&](const QString &made) {
             db.patch(s("transactions"), made, {{s("linkedTransactionId"), january}});
             db.patch(s("transactions"), january, {{s("linkedTransactionId"), made}});
         }, "January 2025 is closed, so this import can't be rolled back."},
    };
    for (const auto &c : cases) {
        const QString id = session("transactions", 1);
        send(id, {row(2)});
        const QString made = details(id).value(s("importedIds")).toArray().first().toString();
        backend->server().write([&] { c.close(made); });
        // Taken after the close step, so the links that step made are part of the state a refused
        // rollback must leave alone.
        const QJsonObject before = snapshot();
        const auto refused = owner->mutate("imports:rollbackImport", {{s("importId"), id}});
        EXPECT_EQ(LoopbackMember::refusalCode(refused), s("MONTH_CLOSED")) << c.name;
        // The sentence is checked as well as the code, since the code is the same in both cases
        // and just the sentence tells which month stands in the way.
        EXPECT_EQ(LoopbackMember::refusalSentence(refused), s(c.sentence)) << c.name;
        EXPECT_EQ(snapshot(), before) << c.name;
        // Reopens March for the next case. Left sealed, it would block that rollback by itself and
        // January would not be what is tested. January's seal belongs to the demo household and
        // stays.
        backend->server().write([&] {
            for (const auto &close : db.select(DocumentQuery::from(s("monthlyCloses")).inHousehold(demo).where(DocumentKey::Status, s("sealed"))))
                if (close.value(s("month")).toString() == s("2025-03"))
                    db.remove(s("monthlyCloses"), close.value(s("_id")).toString());
        });
    }
}

// A rollback removes what the caller may see: the rows a partner's import put in the partner's
// private account stay when an owner rolls it back.
TEST_F(ImportFunctionsTest, ARollbackLeavesAnotherMembersPrivateRows)
{
    const QString partnerId =
        backend->store().select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    // Signs in by the user's document id, looked up in the store, where the other members are
    // named by a fixed id.
    auto partner = member(partnerId);
    const QString id = ok(partner->mutate("imports:createImportSession",
                                          {{s("importType"), s("transactions")}, {s("fileName"), s("jordan.csv")}, {s("totalRows"), 2}}),
                          "session")
                           .toString();
    QJsonObject theirs = row(3);
    theirs.insert(s("account"), s("Jordan's Checking"));
    // One row for the shared checking account and one for the partner's private one, in this
    // order, which the indexes below rely on.
    ok(partner->mutate("imports:importTransactions", {{s("importId"), id}, {s("transactions"), QJsonArray{row(2), theirs}}}), "batch");
    QStringList made;
    // The ids are read as the partner, who can see both rows.
    for (const auto &v : details(id, partner.get()).value(s("importedIds")).toArray())
        made.append(v.toString());
    ASSERT_EQ(made.size(), 2);

    const auto rolledBack = fixture::decodedReply<records::ImportRollbackResult>(
        ok(owner->mutate("imports:rollbackImport", {{s("importId"), id}}), "rollback"));
    ASSERT_TRUE(rolledBack);
    // The owner's rollback succeeds and counts just the one row it removed, so the count may be
    // lower than what the import made.
    EXPECT_EQ(rolledBack->deletedCount, 1);
    EXPECT_FALSE(backend->store().get(s("transactions"), made.at(0)));
    EXPECT_TRUE(backend->store().get(s("transactions"), made.at(1)));
}

// The backend's own undoing of an import left unfinished is no member's: it takes the rows the
// import put in a member's private account too.
TEST_F(ImportFunctionsTest, AnUnfinishedImportIntoAPrivateAccountIsUndoneWhole)
{
    // The same partner and the same two accounts as in the test before, so the one thing that
    // differs is who does the undoing: the backend at its start instead of an owner.
    const QString partnerId =
        backend->store().select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    auto partner = member(partnerId);
    const QSet<QString> before = ids("transactions", demo);
    const QString id = ok(partner->mutate("imports:createImportSession",
                                          {{s("importType"), s("transactions")}, {s("fileName"), s("jordan.csv")}, {s("totalRows"), 4}}),
                          "session")
                           .toString();
    QJsonObject theirs = row(3);
    theirs.insert(s("account"), s("Jordan's Checking"));
    // "more" leaves the session unfinished, without which the recovery would pass it by.
    ok(partner->mutate("imports:importTransactions", {{s("importId"), id}, {s("transactions"), QJsonArray{row(2), theirs}}, {s("more"), true}}),
       "first batch");
    EXPECT_EQ(ids("transactions", demo).size(), before.size() + 2);
    EXPECT_EQ(restart(), 1);
    // Both rows are gone. Keeping the private one here would leave a row behind from an import
    // marked as failed.
    EXPECT_EQ(ids("transactions", demo), before);
}

TEST_F(ImportFunctionsTest, EachRowIsCheckedAgain)
{
    // Builds each case from a valid row with one thing changed, so the error can only come from
    // that change. An undefined value removes the key, which is not the same as sending null; the
    // row is taken by value and the original stays intact.
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        if (v.isUndefined())
            o.remove(s(key));
        else
            o.insert(s(key), v);
        return o;
    };
    const QJsonObject good = row(1);
    // The other account is written in lower case on purpose: names are matched without regard to
    // case. With no category given, a transfer is still valid.
    const QJsonObject transfer = with(with(with(good, "type", s("Transfer")), "category", QJsonValue::Undefined), "transferAccount", s("rainy day savings"));
    struct Case {
        const char *name;
        QJsonObject row;
        const char *error; // "" when the row goes in
    };
    // Five rows go in and nineteen are refused. Amounts must be numbers, so "-5" as text fails,
    // and -0.004 fails because it comes to zero cents. The last case stands for a row that isn't
    // an object at all; its missing fields are reported together in one message, and its
    // description counts as missing too.
    const Case cases[] = {
        {"an account in another case", with(good, "account", s("EVERYDAY checking")), ""},
        {"a transfer", transfer, ""},
        {"an income under a new category", with(with(with(good, "type", s("Income")), "amount", 40.0), "category", s("Side Gigs")), ""},
        {"a card payment without another account", with(with(good, "type", s("Credit Card Payment")), "amount", 50.0), ""},
        {"a card's payment from checking", with(with(with(with(good, "account", s("Cashback Card")), "type", s("Credit Card Payment")),
                                                     "amount", 75.0), "transferAccount", s("Everyday Checking")), ""},
        {"a day that is not", with(good, "date", s("2025-02-30")), "date is invalid"},
        {"an asset", with(good, "account", s("Home")), "\"Home\" is an asset; update its value instead of importing transactions"},
        {"an unknown account", with(good, "account", s("Visa")), "account \"Visa\" was not found"},
        {"no account", with(good, "account", QJsonValue::Undefined), "account is required"},
        {"a loan payment", with(good, "type", s("Loan Payment")), "invalid transaction type"},
        {"no amount", with(good, "amount", s("-5")), "amount is invalid"},
        {"a zero amount", with(good, "amount", 0.0), "amount is invalid"},
        {"less than a cent", with(good, "amount", -0.004), "amount is invalid"},
        {"a trillion", with(good, "amount", -1e12), "amount is invalid"},
        {"an expense coming in", with(good, "amount", 5.0), "amount has the wrong sign for its type"},
        {"no description", with(good, "description", s("  ")), "description is required"},
        {"a 201-character description", with(good, "description", QString(201, u'd')), "description is longer than 200 characters"},
        {"a 1,001-character note", with(good, "note", QString(1'001, u'n')), "note is longer than 1,000 characters"},
        {"a 41-character category", with(good, "category", QString(41, u'c')), "category is longer than 40 characters"},
        {"a transfer to nowhere", with(transfer, "transferAccount", QJsonValue::Undefined), "transfer account is required"},
        {"a transfer to the home", with(transfer, "transferAccount", s("home")), "transfer account is an asset"},
        {"a transfer to itself", with(transfer, "transferAccount", s("Everyday Checking")), "transfer account is the row's own account"},
        {"a closed month", with(good, "date", s("2025-01-10")), "its month is closed"},
        {"not a map", {}, "date is invalid, account is required, invalid transaction type, amount is invalid, description is required"},
    };
    // Taken before the first row goes in, so a category made by any row of the test shows up in
    // the comparison at the end.
    const auto categoriesBefore = ids("categories", demo);
    QJsonArray batch;
    for (const auto &c : cases)
        batch.append(c.row);
    // The table can hold only objects, so the last, empty one is swapped for a plain string here.
    batch.replace(batch.size() - 1, QJsonValue(s("a row")));
    const QString id = session("transactions", double(batch.size()) + 1);
    // One valid row ahead of the batch moves the numbering on, so the batch's first row is 2 and
    // its first refused one, the sixth case, is 7.
    send(id, {good}, "first");
    const QJsonObject reply = send(id, batch).toObject();
    QStringList expected;
    int rowNumber = 2; // the session's rows count on from the first call's
    for (const auto &c : cases) {
        // An empty error string marks a row that goes in. The number advances for it too, as
        // refused rows are named by their place among all rows.
        if (*c.error)
            expected.append(s("Row %1: %2").arg(rowNumber).arg(s(c.error)));
        ++rowNumber;
    }
    QStringList errors;
    for (const auto &e : reply.value(s("errors")).toArray())
        errors.append(e.toString());
    EXPECT_EQ(errors, expected);
    // The reply counts this call alone, while the record below adds the first call's row and has
    // 6.
    EXPECT_EQ(reply.value(s("successCount")).toInt(), 5);
    const QJsonObject record = details(id);
    EXPECT_EQ(record.value(s("successfulRows")).toInt(), 6);
    EXPECT_EQ(record.value(s("failedRows")).toInt(), int(expected.size()));
    // The record's log and the reply hold the same messages in the same order, as the first call
    // refused nothing.
    EXPECT_EQ(record.value(s("errorLog")).toArray(), QJsonArray::fromStringList(expected));

    // What went in: a row that names another account is money moved between the two, both sides
    // linked and of no category, as the app's own transfer makes it; the new income category was
    // made in an income group "Other", and the rest reused what exists.
    auto &db = backend->store();
    QHash<QString, QJsonObject> made;
    QList<QJsonObject> moved;
    for (const auto &v : record.value(s("importedIds")).toArray()) {
        const QJsonObject t = *db.get(s("transactions"), v.toString());
        // Keyed by type, so a later row of the same type replaces an earlier one. It is used just
        // for the income, of which there is one.
        made.insert(t.value(s("type")).toString(), t);
        if (t.value(s("isTransfer")).toBool())
            moved.append(t);
    }
    // Six rows, but eight ids: the other sides are listed as well, so that a rollback can remove
    // them, while successfulRows counts only rows of the file.
    EXPECT_EQ(record.value(s("importedIds")).toArray().size(), 6 + 2) << "each of the two rows with another account brings its other side";
    const auto accountNamed = [&](const char *name) {
        return db.find(s("accounts"), [&](const QJsonObject &a) { return a.value(s("name")) == s(name); }).first().value(s("_id")).toString();
    };
    const QString savings = accountNamed("Rainy Day Savings"), checking = accountNamed("Everyday Checking");
    QStringList sides;
    for (const auto &t : moved) {
        // Follows the link and back again: the accounts have to mirror each other and the amounts
        // have to cancel out.
        const auto other = db.get(s("transactions"), t.value(s("linkedTransactionId")).toString());
        ASSERT_TRUE(other) << t.value(s("description")).toString().toStdString();
        EXPECT_EQ(other->value(s("linkedTransactionId")), t.value(s("_id")));
        EXPECT_EQ(other->value(s("accountId")), t.value(s("transferAccountId")));
        EXPECT_EQ(other->value(s("amount")).toDouble(), -t.value(s("amount")).toDouble());
        // Holds for the card payment too, whose row did name a category; it is dropped when the
        // money just moves between two accounts.
        EXPECT_FALSE(t.contains(s("categoryId")));
        sides.append(s("%1 %2 %3").arg(t.value(s("type")).toString(), t.value(s("accountId")) == checking ? s("checking")
                                                                         : t.value(s("accountId")) == savings ? s("savings") : s("card"))
                         .arg(t.value(s("amount")).toDouble()));
    }
    // Sorted because the order in which the ids are listed is not what is tested here.
    sides.sort();
    // Four sides for two moves. The payment without another account is missing from them, as it
    // stays a single row. The transfer is the good row's amount, so -2 on checking and 2 on
    // savings.
    EXPECT_EQ(sides, (QStringList{s("Credit Card Payment card 75"), s("Credit Card Payment checking -75"), s("Transfer checking %1")
                                                                                                          .arg(good.value(s("amount")).toDouble()),
                                  s("Transfer savings %1").arg(-good.value(s("amount")).toDouble())}));
    const QSet<QString> newCategories = ids("categories", demo) - categoriesBefore;
    // One new category for the whole batch: the refused rows made none, and Groceries was there
    // already.
    ASSERT_EQ(newCategories.size(), 1);
    const QJsonObject sideGigs = *db.get(s("categories"), *newCategories.begin());
    EXPECT_EQ(sideGigs.value(s("name")), s("Side Gigs"));
    EXPECT_EQ(made.value(s("Income")).value(s("categoryId")), sideGigs.value(s("_id")));
    const QJsonObject group = *db.get(s("categoryGroups"), sideGigs.value(s("categoryGroupId")).toString());
    EXPECT_EQ(group.value(s("name")), s("Other"));
    EXPECT_EQ(group.value(s("type")), s("Income"));
}

// A file that lists a transfer on both its accounts, as a bank's register does, brings it in once:
// the second row is the side the first one made, in the same batch or a later one. Two transfers
// alike on one day stay two.
TEST_F(ImportFunctionsTest, ATransferListedOnBothItsAccountsComesInOnce)
{
    // Date and description are fixed, so rows differ only by accounts and amount, and the two 100
    // transfers really are alike.
    const auto transfer = [](const char *account, const char *other, double amount) {
        return QJsonObject{{s("date"), s("2025-03-12")}, {s("account"), s(account)}, {s("type"), s("Transfer")},
                           {s("amount"), amount}, {s("description"), s("Move to savings")}, {s("transferAccount"), s(other)}};
    };
    const QSet<QString> before = ids("transactions", demo);
    const QString id = session("transactions", 6);
    // Row 1 makes both sides, row 2 is recognised as the second of them, and row 3, equal to row
    // 1, makes a pair of its own whose savings side is still unlisted.
    const QJsonObject first = send(id, {transfer("Everyday Checking", "Rainy Day Savings", -100), transfer("Rainy Day Savings", "Everyday Checking", 100),
                                        transfer("Everyday Checking", "Rainy Day Savings", -100)}, "first", true)
                                  .toObject();
    // Row 4 is that savings side, found across the two calls. Row 5 finds no side left to take and
    // makes a pair, and so does row 6 with 40.
    const QJsonObject second = send(id, {transfer("Rainy Day Savings", "Everyday Checking", 100), transfer("Rainy Day Savings", "Everyday Checking", 100),
                                         transfer("Everyday Checking", "Rainy Day Savings", -40)})
                                   .toObject();
    // A row recognised as a side already made counts as a success, so a file that lists both sides
    // shows no refused rows.
    EXPECT_EQ(first.value(s("successCount")).toInt() + second.value(s("successCount")).toInt(), 6);
    // The fifth row is no side an earlier one made, so it brings its own, as the last one does.
    std::map<std::pair<QString, double>, int> rows;
    // Counts by account and amount: pairs from rows 1, 3 and 5 give three of -100 and three of
    // 100, and row 6 gives one of each with 40. Six rows of the file become eight in the store.
    for (const QString &t : ids("transactions", demo) - before) {
        const QJsonObject row = *backend->store().get(s("transactions"), t);
        const QString account = backend->store().get(s("accounts"), row.value(s("accountId")).toString())->value(s("name")).toString();
        ++rows[{account, row.value(s("amount")).toDouble()}];
        // No side may stand alone, whichever row brought it in.
        EXPECT_FALSE(row.value(s("linkedTransactionId")).toString().isEmpty());
    }
    EXPECT_EQ(rows, (std::map<std::pair<QString, double>, int>{{{s("Everyday Checking"), -100}, 3}, {{s("Everyday Checking"), -40}, 1},
                                                               {{s("Rainy Day Savings"), 40}, 1}, {{s("Rainy Day Savings"), 100}, 3}}));
}

TEST_F(ImportFunctionsTest, AccountRowsAreCheckedAndNamesStayUnique)
{
    // extra is laid over the defaults and wins, which is how a case replaces the issuer or the
    // balance of an otherwise valid account.
    const auto account = [](const char *name, const char *type, QJsonObject extra = {}) {
        QJsonObject o{{s("name"), s(name)}, {s("type"), s(type)}, {s("issuer"), s("Chase")}, {s("last4"), s("1234")}, {s("openingBalance"), 100.0}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            o.insert(it.key(), it.value());
        return o;
    };
    struct Case {
        const char *name;
        QJsonObject row;
        const char *error;
    };
    // Names have to be unique without regard to case, both against the household's accounts and
    // against rows earlier in the same batch: "joint" fails because "Joint" went in three rows
    // before.
    const Case cases[] = {
        {"a checking account", account("Joint", "Checking"), ""},
        {"a card with its limit", account("Travel Card", "Credit Card", {{s("creditLimit"), 2500.0}}), ""},
        {"a limit on savings", account("Holiday Fund", "Savings", {{s("creditLimit"), 900.0}}), ""},
        {"the same name again", account("joint", "Savings"), "duplicate account name"},
        {"a name the household has", account("EVERYDAY CHECKING", "Checking"), "duplicate account name"},
        {"a card without a limit", account("Store Card", "Credit Card"), "credit cards require a credit limit"},
        {"a loan", account("Mortgage", "Loan"), "invalid account type"},
        {"five digits", account("Brokerage", "Investment", {{s("last4"), s("12345")}}), "last4 must be four digits"},
        {"a 41-character name", account("", "Cash", {{s("name"), QString(41, u'a')}}), "account name is longer than 40 characters"},
        {"no issuer", account("Wallet", "Cash", {{s("issuer"), s("")}}), "issuer is required"},
        {"no balance", account("Jar", "Cash", {{s("openingBalance"), QJsonValue::Null}}), "opening balance is invalid"},
    };
    QJsonArray batch;
    for (const auto &c : cases)
        batch.append(c.row);
    const QString id = session("accounts", double(batch.size()));
    const QJsonObject reply = ok(owner->mutate("imports:importAccounts", {{s("importId"), id}, {s("accounts"), batch}}), "accounts").toObject();
    QStringList expected;
    for (int i = 0; i < int(std::size(cases)); ++i)
        if (*cases[i].error)
            expected.append(s("Row %1: %2").arg(i + 1).arg(s(cases[i].error)));
    QStringList errors;
    for (const auto &e : reply.value(s("errors")).toArray())
        errors.append(e.toString());
    EXPECT_EQ(errors, expected);
    const QJsonArray made = details(id).value(s("importedIds")).toArray();
    // The three accepted cases come first in the table, so the ids at 0, 1 and 2 are the joint
    // account, the card and the savings account.
    ASSERT_EQ(made.size(), 3);
    auto &db = backend->store();
    EXPECT_EQ(db.get(s("accounts"), made.at(1).toString())->value(s("creditLimit")).toDouble(), 2500.0);
    // A limit on an account that is no card doesn't refuse the row; it is left out of what is
    // stored.
    EXPECT_FALSE(db.get(s("accounts"), made.at(2).toString())->contains(s("creditLimit")));
    EXPECT_EQ(db.get(s("accounts"), made.at(0).toString())->value(s("householdId")).toString(), demo);
}

// Past the first 1,000 row messages an import counts the rest, so its record stays small.
TEST_F(ImportFunctionsTest, ErrorLogKeepsItsFirstThousandMessages)
{
    QJsonArray batch;
    for (int n = 0; n < 1'500; ++n)
        batch.append(QJsonObject{{s("description"), s("x")}});
    const QString id = session("transactions", 1'500);
    // The reply's count is the full 1,500; the cut applies to the messages kept in the record.
    EXPECT_EQ(send(id, batch).toObject().value(s("failedCount")).toInt(), 1'500);
    const QJsonObject record = details(id);
    const QJsonArray log = record.value(s("errorLog")).toArray();
    // 1,000 messages and one closing line for the other 1,500 - 1,000 = 500.
    ASSERT_EQ(log.size(), 1'001);
    EXPECT_EQ(log.at(999).toString(), s("Row 1000: date is invalid, account is required, invalid transaction type, amount is invalid"));
    EXPECT_EQ(log.at(1'000).toString(), s("500 more refused rows are not listed."));
    // An import in which no row went in ends as failed, while one with some refused rows ends as
    // completed.
    EXPECT_EQ(record.value(s("status")).toString(), s("failed"));
}

// The demo's bank export lists what it made and its two refused rows; a rolled-back card export
// stands beside it, newest first, and rolling the bank export back takes exactly its rows.
TEST_F(ImportFunctionsTest, DemoImportsHoldWhatTheyMade)
{
    const auto history = fixture::decodedReply<std::vector<records::ImportHistoryItem>>(
        ok(owner->query("imports:getImportHistory", {{s("limit"), 20}}), "history"));
    ASSERT_TRUE(history);
    // The demo's own two imports and nothing else, so no session may be opened before this point
    // in the test.
    ASSERT_EQ(history->size(), 2u);
    EXPECT_EQ(history->at(0).fileName, "northwind-card-statement.csv");
    EXPECT_EQ(history->at(0).status, "rolled_back");
    EXPECT_EQ(history->at(1).fileName, "harbor-bank-export.csv");
    EXPECT_EQ(history->at(1).status, "completed");
    EXPECT_EQ(history->at(1).totalRows, 212);

    const QJsonObject bank = details(QString::fromStdString(history->at(1).id));
    // Pins the number of fields in the record: adding or dropping one in the reply has to be
    // followed here.
    EXPECT_EQ(bank.keys().size(), 10);
    EXPECT_EQ(bank.value(s("errorLog")).toArray(), (QJsonArray{s("Row 58: date is invalid"), s("Row 131: amount is invalid")}));
    QSet<QString> made;
    for (const auto &v : bank.value(s("importedIds")).toArray())
        made.insert(v.toString());
    const QSet<QString> before = ids("transactions", demo);
    // 212 rows in the file less the two refused ones named above.
    EXPECT_EQ(made.size(), 210);
    EXPECT_TRUE(before.contains(made));
    const QJsonObject card = details(QString::fromStdString(history->at(0).id));
    EXPECT_EQ(card.value(s("importedIds")).toArray().size(), 12);
    // A rolled-back import still lists the ids of the 12 rows it made, though none of them is in
    // the store any more, so a listed id doesn't prove that its row exists.
    for (const auto &v : card.value(s("importedIds")).toArray())
        EXPECT_FALSE(before.contains(v.toString()));

    const auto rolledBack = fixture::decodedReply<records::ImportRollbackResult>(
        ok(owner->mutate("imports:rollbackImport", {{s("importId"), QString::fromStdString(history->at(1).id)}}), "rollback"));
    ASSERT_TRUE(rolledBack);
    EXPECT_EQ(rolledBack->deletedCount, 210);
    // Rows the household had from elsewhere are untouched, as exactly the listed ids are gone.
    EXPECT_EQ(ids("transactions", demo), before - made);
}

} // namespace
} // namespace fenlark::localbackend
