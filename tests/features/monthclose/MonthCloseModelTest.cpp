// The month close's model over the facade on a fake client: its two loads and their keys, the
// states a failed load leaves, the start and its arguments, the statement correction, the
// cleared marks with several rows in flight, the alert's texts and a viewer's locked screen.
#include "../../backend/facade/StoreHarness.h"

#include "backend/facade/ReviewQueueModel.h"
#include "backend/records/RecordCodec.h"
#include "features/monthclose/page/MonthCloseModel.h"
#include "features/monthclose/store/MonthCloseStore.h"
#include "support/FakeHouseholdAccess.h"
#include "support/FakeTimers.h"
#include "support/WriteGate.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>

#include <memory>
#include <string>

namespace fenlark::monthclose {
namespace {

using backend::testing::StoreHarness;

constexpr const char *kDetail = "reconciliation:getReconciliation";
constexpr const char *kCheck = "reconciliation:getAccountBankCheck";
constexpr const char *kStart = "reconciliation:startReconciliation";
constexpr const char *kMark = "reconciliation:setTransactionCleared";

// Only the status, the live difference and the rows vary. The session's own difference stays 27
// and its month 2025-02, whatever month the model shows. `rows` is spliced in as it is: objects
// joined by commas, or an empty string for an empty list.
std::string detailJson(const char *status, double difference, const std::string &rows)
{
    return R"({"session":{"_id":"s1","accountId":"a1","month":"2025-02","statementEndBalance":127,"systemEndBalance":100,)"
           R"("difference":27,"status":")" + std::string(status) + R"("},"account":{"_id":"a1","name":"Everyday Checking",)"
           R"("type":"Checking","last4":"4242"},"clearedBalance":100,"ledgerBalance":122,"liveDifference":)"
           + std::to_string(difference) + R"(,"transactions":[)" + rows + R"(],"olderUncleared":[]})";
}

// Without `cleared` the clearedStatus key is left out altogether, which is how an unmarked row
// arrives. The amount keeps its sign, and std::to_string writes 6.5 as 6.500000, which is still a
// valid JSON number.
std::string row(const char *id, double amount, const char *cleared = nullptr)
{
    std::string out = R"({"_id":")" + std::string(id) + R"(","type":"Expense","amount":)" + std::to_string(amount)
                      + R"(,"description":"Row )" + id + R"(","date":"2025-02-10","month":"2025-02","categoryName":"Groceries")";
    if (cleared)
        out += R"(,"clearedStatus":")" + std::string(cleared) + R"(")";
    return out + "}";
}

class MonthCloseModelTest : public ::testing::Test
{
protected:
    // Without a month the model chooses its own from the clock. The testers are attached before
    // the pump, so they see the first loads fill the lists, and after the pump the model's
    // subscriptions are there to be answered.
    std::unique_ptr<MonthCloseModel> make(std::optional<QString> month = std::nullopt)
    {
        MonthCloseModel::Dependencies d;
        d.calls = backend::callsOf(s.h.facade.get());
        d.access = &access;
        d.review = &s.h.facade->review();
        d.accountId = "a1";
        d.month = month;
        // Reads the fixture's member at each call instead of a copy, so a test moves the model's
        // clock by assigning `now`.
        d.now = [this] { return now; };
        d.timers = timers;
        auto model = std::make_unique<MonthCloseModel>(std::move(d));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model->thisMonth()));
        testers.push_back(std::make_unique<QAbstractItemModelTester>(model->earlier()));
        s.pump();
        return model;
    }
    // The subscription must be live, since the result is dereferenced unchecked.
    std::string args(const char *name) { return s.h.live(name)->args; }
    // The mutation of `name` whose arguments hold `part`.
    std::optional<backend::testing::FakeBackendClient::Request> callWith(const char *name, const std::string &part)
    {
        // Needed where two calls of one name are in flight and the name alone cannot tell them
        // apart. It takes the first request whose arguments contain the text, a plain substring
        // match: "t1" would also find "t10", so the ids in a test must not contain one another.
        for (const auto &r : s.h.client->requests())
            if (r.kind == "mutation" && r.name == name && r.args.find(part) != std::string::npos)
                return r;
        return std::nullopt;
    }
    // The count runs over the whole test, across its models and earlier steps. An unchanged number
    // after a second attempt therefore means that nothing more was sent.
    std::size_t mutations(const char *name) { return s.h.calls(name); }
    // A "null" detail means the month has no reconciliation, and a "null" check that there is no
    // bank check to go by. The model stays in Loading until both have come.
    void answerBoth(const std::string &detail, const std::string &check = "null")
    {
        s.send(kDetail, detail);
        s.send(kCheck, check);
    }

    StoreHarness s;
    testing::FakeHouseholdAccess access;
    std::shared_ptr<testing::FakeTimers> timers = std::make_shared<testing::FakeTimers>();
    // Noon on 15 March 2025, local time.
    QDateTime now{QDate(2025, 3, 15), QTime(12, 0)};
    // A tester watches only while it exists, so the fixture keeps them until the test ends. make()
    // adds two for each model.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(MonthCloseModelTest, OpensOnLastMonthAndWaitsForBothLoads)
{
    auto model = make();
    EXPECT_EQ(model->month(), QStringLiteral("2025-02"));
    EXPECT_EQ(args(kDetail), R"({"accountId":"a1","month":"2025-02"})");
    // The day is part of the bank check's arguments but not of the detail's, so a new day has to
    // ask for the check again while the detail can stand.
    EXPECT_EQ(args(kCheck), R"({"accountId":"a1","month":"2025-02","today":"2025-03-15"})");
    s.send(kDetail, detailJson("open", 27, row("t1", -20)));
    EXPECT_EQ(model->state(), MonthCloseState::Loading) << "the bank check has not answered";
    s.send(kCheck, "null");
    EXPECT_EQ(model->state(), MonthCloseState::Open);
    EXPECT_EQ(model->thisMonth()->rowCount(), 1);

    // Both loads get the new month as their key. February's row must go at once, or it would be
    // listed under March until the answer comes.
    model->nextMonth();
    s.pump();
    EXPECT_EQ(model->state(), MonthCloseState::Loading);
    EXPECT_EQ(args(kDetail), R"({"accountId":"a1","month":"2025-03"})");
    EXPECT_EQ(model->thisMonth()->rowCount(), 0);
}

// A failed load used to leave the no-reconciliation states, which offer a start of a month that
// may already be open or closed.
TEST_F(MonthCloseModelTest, AFailedLoadOffersOnlyAnotherTry)
{
    for (const char *failing : {kDetail, kCheck}) {
        auto model = make();
        // Compares addresses, not text. That works because the loop's list holds copies of these
        // same pointers.
        if (failing == kDetail) {
            s.fail(kDetail);
            s.send(kCheck, "null");
        } else {
            s.send(kDetail, "null");
            s.fail(kCheck);
        }
        EXPECT_EQ(model->state(), MonthCloseState::LoadFailed) << failing;
        // A valid balance is typed so that a missing statement cannot be what stops the start; the
        // failed load has to stop it.
        model->setStatementInput(QStringLiteral("100"));
        model->startReconciliation();
        s.pump();
        EXPECT_EQ(mutations(kStart), 0u) << failing;
        // The retry asks anew, so both answers are given again. With neither a reconciliation nor
        // a bank check, the month then needs a statement, as it would after a first load without
        // failure.
        model->retry();
        s.pump();
        answerBoth("null");
        EXPECT_EQ(model->state(), MonthCloseState::StatementNeeded) << failing;
    }
}

TEST_F(MonthCloseModelTest, AStartSendsTheStatementOnlyWithoutAVerdict)
{
    auto model = make();
    answerBoth("null", R"({"state":"unavailable","message":"No bank."})");
    ASSERT_EQ(model->state(), MonthCloseState::StatementNeeded);
    // A comma is not accepted as a decimal sign. The text is refused with an alert instead of
    // being read as 12 or 1250, and no call is made.
    model->setStatementInput(QStringLiteral("12,50"));
    model->startReconciliation();
    EXPECT_EQ(model->statusMessage(), QStringLiteral("Enter the ending balance from your statement to start."));
    EXPECT_EQ(mutations(kStart), 0u);
    model->dismissAlert();
    // A negative balance is valid, as for an overdrawn account. The spaces are trimmed for the
    // number that is sent, while the field keeps them.
    model->setStatementInput(QStringLiteral(" -80 "));
    model->startReconciliation();
    s.pump();
    ASSERT_TRUE(s.h.call(kStart));
    EXPECT_EQ(s.h.call(kStart)->args, R"({"accountId":"a1","month":"2025-02","statementEndBalance":-80})");
    EXPECT_TRUE(model->startSection()->values().isStarting);
    s.refuseWith(kStart, "MONTH_CLOSED", "This month is closed.");
    EXPECT_EQ(model->statusMessage(), QStringLiteral("This month is closed."));
    EXPECT_FALSE(model->startSection()->values().isStarting);
    EXPECT_EQ(model->statementInput(), QStringLiteral(" -80 ")) << "the typed text stays";

    // The bank's verdict "discrepancy" already gives a balance to compare with, so the start goes
    // out without statementEndBalance and no text has to be typed first.
    auto reviewing = make(QStringLiteral("2025-01"));
    answerBoth("null", R"({"state":"discrepancy","message":"Off.","difference":4.2})");
    ASSERT_EQ(reviewing->state(), MonthCloseState::ReviewDifference);
    reviewing->startReconciliation();
    s.pump();
    EXPECT_EQ(s.h.call(kStart)->args, R"({"accountId":"a1","month":"2025-01"})");
}

// The alert used to show the error's raw description, the server's internal text included.
TEST_F(MonthCloseModelTest, TheAlertNeverShowsTheServersInternalText)
{
    auto model = make();
    // The live difference is 0, so the month balances and closeMonth() gets as far as sending its
    // call.
    answerBoth(detailJson("open", 0, row("t1", -20)));
    model->closeMonth();
    s.pump();
    // This refusal carries no code, just raw server text, so the app's general message is shown in
    // its place. The coded refusal further down has a message written for the user, which is
    // passed on as it is.
    s.refuse("reconciliation:closeReconciliation", "[Request ID: 1a2b] Server Error: InternalError at db.patch (reconciliation.ts:88)");
    EXPECT_EQ(model->statusMessage(), QStringLiteral("The month couldn't be updated. Try again."));
    model->dismissAlert();
    model->closeMonth();
    s.pump();
    s.refuseWith("reconciliation:closeReconciliation", "MONTH_NOT_BALANCED", "This month doesn't balance yet.");
    EXPECT_EQ(model->statusMessage(), QStringLiteral("This month doesn't balance yet."));
}

// One id for every row in flight used to let the first call to return clear another row's busy
// mark, so that row could be sent twice.
TEST_F(MonthCloseModelTest, EachRowInFlightKeepsItsOwnBusyMark)
{
    auto model = make();
    answerBoth(detailJson("open", 27, row("t1", -20) + "," + row("t2", 50, "cleared") + "," + row("t3", 5, "reconciled")));
    // The three taps come before the pump, so the calls for t1 and t2 are in flight together. The
    // value sent is the opposite of the row's mark: true for the unmarked t1, false for the
    // cleared t2.
    model->toggleCleared(QStringLiteral("t1"));
    model->toggleCleared(QStringLiteral("t2"));
    model->toggleCleared(QStringLiteral("t3"));
    s.pump();
    ASSERT_TRUE(callWith(kMark, "t1"));
    EXPECT_EQ(callWith(kMark, "t1")->args, R"({"transactionId":"t1","cleared":true})");
    EXPECT_EQ(callWith(kMark, "t2")->args, R"({"transactionId":"t2","cleared":false})");
    EXPECT_FALSE(callWith(kMark, "t3")) << "a reconciled row sends nothing";

    callWith(kMark, "t1")->answer("null");
    s.pump();
    EXPECT_FALSE(model->toggling().contains(QStringLiteral("t1")));
    EXPECT_TRUE(model->toggling().contains(QStringLiteral("t2")));
    // A second tap on a row in flight must be ignored. The count stays at 2, one call for t1 and
    // one for t2.
    model->toggleCleared(QStringLiteral("t2"));
    s.pump();
    EXPECT_EQ(mutations(kMark), 2u) << "t2 is still in flight";
    // Rows keep the order of the reply, so index 1 is t2.
    const auto toggling = model->thisMonth()->index(1, 0).data(model->thisMonth()->roleNames().key("toggling"));
    EXPECT_TRUE(toggling.toBool());
}

// A new reconciliation relists only the rows whose transaction changed; the others keep their
// texts, and rows of other transactions or in another order are listed anew.
TEST_F(MonthCloseModelTest, ANewReconciliationChangesOnlyTheRowsThatChanged)
{
    auto model = make();
    answerBoth(detailJson("open", 27, row("t1", -20) + "," + row("t2", 50) + "," + row("t3", 5)));
    QAbstractItemModel *rows = model->thisMonth();
    const auto role = [&](const char *name) { return rows->roleNames().key(name); };
    // Reads one role of all rows as text. A bool becomes "true" or "false" through
    // QVariant::toString, so marks and amounts can be compared in the same way.
    const auto column = [&](const char *name) {
        QStringList out;
        for (int i = 0; i < rows->rowCount(); ++i)
            out.append(rows->index(i, 0).data(role(name)).toString());
        return out;
    };
    std::vector<int> changed;
    // One signal may cover a range of rows, so it is spread into single indexes. A refresh of the
    // whole list would give 0, 1, 2 here, where a single index is expected.
    QObject::connect(rows, &QAbstractItemModel::dataChanged, [&](const QModelIndex &from, const QModelIndex &to) {
        for (int i = from.row(); i <= to.row(); ++i)
            changed.push_back(i);
    });
    // Counts resets from here to the end of the test, so the relisting in a new order must manage
    // without one too.
    QSignalSpy reset(rows, &QAbstractItemModel::modelReset);

    s.send(kDetail, detailJson("open", 7, row("t1", -20) + "," + row("t2", 50, "cleared") + "," + row("t3", 5)));
    EXPECT_EQ(changed, std::vector<int>{1}) << "the mark changed one row";
    EXPECT_EQ(column("cleared"), (QStringList{"false", "true", "false"}));
    changed.clear();
    s.send(kDetail, detailJson("open", 7, row("t1", -20) + "," + row("t2", 50, "cleared") + "," + row("t3", 6.5)));
    EXPECT_EQ(changed, std::vector<int>{2});
    EXPECT_EQ(column("amountText")[2], QStringLiteral("$6.50"));

    // t2 is gone, t4 is new, and t1 and t3 have changed places. The texts must follow their
    // transactions to the new rows: t1's -20 now reads "($20.00)" in the last one.
    s.send(kDetail, detailJson("open", 7, row("t3", 6.5) + "," + row("t4", 1) + "," + row("t1", -20)));
    EXPECT_EQ(column("rowId"), (QStringList{"t3", "t4", "t1"}));
    EXPECT_EQ(column("amountText"), (QStringList{"$6.50", "$1.00", "($20.00)"}));
    EXPECT_EQ(reset.count(), 0);

    // The tap names a transaction, not a row, and after the relisting it has to mark row 1, where
    // t4 now stands.
    model->toggleCleared(QStringLiteral("t4"));
    EXPECT_EQ(column("toggling"), (QStringList{"false", "true", "false"}));
}

TEST_F(MonthCloseModelTest, TheStatementIsCorrectedInPlace)
{
    auto model = make();
    answerBoth(detailJson("open", 27, ""));
    EXPECT_TRUE(model->thisMonthEmpty());
    model->beginStatementEdit();
    // The draft starts from the session's statement balance, 127, written with two decimals and
    // without a currency sign, a form that the save accepts back.
    EXPECT_EQ(model->statementDraft(), QStringLiteral("127.00"));
    EXPECT_TRUE(model->summary()->values().isEditing);
    // None of these is one plain finite number: separators, a currency sign, nothing at all, an
    // infinity, and 1e400, which is too large for a double. The alert is dismissed after each so
    // that the next message is a fresh one.
    for (const char *refused : {"1,250.50", "12,5", "$12", "", "inf", "1e400"}) {
        model->setStatementDraft(QString::fromUtf8(refused));
        model->saveStatementBalance();
        EXPECT_EQ(model->statusMessage(), QStringLiteral("Enter a valid statement ending balance.")) << refused;
        model->dismissAlert();
    }
    EXPECT_EQ(mutations("reconciliation:updateReconciliation"), 0u);
    // An exponent is accepted, so 1e3 is sent as 1000. Editing ends with the reply, for which
    // "null" is a success.
    model->setStatementDraft(QStringLiteral(" 1e3 "));
    model->saveStatementBalance();
    s.pump();
    EXPECT_EQ(s.h.call("reconciliation:updateReconciliation")->args, R"({"reconciliationId":"s1","statementEndBalance":1000})");
    s.reply("reconciliation:updateReconciliation", "null");
    EXPECT_FALSE(model->summary()->values().isEditing);
}

TEST_F(MonthCloseModelTest, AClosedMonthAndAViewerChangeNothing)
{
    auto model = make();
    answerBoth(detailJson("closed", 0, row("t1", -20, "reconciled")));
    EXPECT_EQ(model->state(), MonthCloseState::Closed);
    EXPECT_TRUE(model->header()->values().isClosed);
    EXPECT_FALSE(model->summary()->values().showsCloseButton);
    EXPECT_FALSE(model->summary()->values().showsPencil);
    // Called directly although the pencil is hidden: the model itself has to refuse, not just the
    // screen.
    model->beginStatementEdit();
    EXPECT_FALSE(model->summary()->values().isEditing);

    access.setReadOnly(true);
    auto viewing = make(QStringLiteral("2025-01"));
    // This month is open and its difference is 0, so the viewer's role is the one thing left to
    // disable the close button and lock the row.
    answerBoth(detailJson("open", 0, row("t2", -20)));
    EXPECT_FALSE(viewing->canEdit());
    EXPECT_FALSE(viewing->summary()->values().closeEnabled);
    EXPECT_FALSE(viewing->summary()->values().showsPencil);
    viewing->toggleCleared(QStringLiteral("t2"));
    viewing->closeMonth();
    s.pump();
    EXPECT_EQ(mutations(kMark), 0u);
    EXPECT_EQ(mutations("reconciliation:closeReconciliation"), 0u);
    EXPECT_TRUE(viewing->thisMonth()->index(0, 0).data(viewing->thisMonth()->roleNames().key("locked")).toBool());
}

TEST_F(MonthCloseModelTest, ANewUtcDayAsksTheBankAgain)
{
    // 19:30 in New York is already the next day in UTC.
    now = QDateTime(QDate(2025, 3, 15), QTime(18, 0), QTimeZone(-5 * 3600));
    auto model = make();
    answerBoth(detailJson("open", 27, ""));
    EXPECT_EQ(model->today(), QStringLiteral("2025-03-15"));
    // The clock goes from 18:00 to 19:30 at UTC-5. In UTC that is from 23:00 on the 15th to 00:30
    // on the 16th, so the day changes although the local date does not.
    now = now.addSecs(90 * 60);
    // The clock has to be moved before this, since the model reads it when the timer fires.
    // Nothing fires by itself here.
    timers->fire();
    s.pump();
    EXPECT_EQ(model->today(), QStringLiteral("2025-03-16"));
    EXPECT_EQ(args(kCheck), R"({"accountId":"a1","month":"2025-02","today":"2025-03-16"})");
    EXPECT_EQ(model->month(), QStringLiteral("2025-02"));
    // The detail still stands, but the new day's bank check has not answered, and the screen waits
    // for both.
    EXPECT_EQ(model->state(), MonthCloseState::Loading);
}

// A closed month the close readiness lists as changed since its close tells what changed, as
// the backend says it, and closes again; another month tells of it and shows it; a viewer gets
// no button to close it again.
TEST_F(MonthCloseModelTest, AMonthChangedSinceItWasClosedSaysWhatAndClosesAgain)
{
    // Only the list of drifted months varies: objects joined by commas, or an empty string for
    // none.
    const auto readiness = [](const std::string &drifted) {
        return records::decode<records::CloseReadiness>(
                   R"({"currentMonth":"2025-03","targetMonthLabel":"February 2025","sealedStreak":1,"historyComplete":true,)"
                   R"("driftedMonths":[)" + drifted + R"(],"steps":[],"allBlockingDone":true,"allDone":false,"requireSignoffs":false,)"
                   R"("missingSignoffMemberIds":[],"viewerHasSignedOff":false,"catchUpCandidates":[],"catchUpTruncated":false})")
            .value();
    };
    auto &review = s.h.facade->review();
    review.setCloseReadiness(readiness(R"({"month":"2025-02","monthLabel":"February 2025","driftedAt":1,)"
                                       R"("driftReason":"Coin Jar came after February 2025 was closed."})"));
    auto model = make();
    answerBoth(detailJson("closed", 0, row("t1", -20, "reconciled")));
    // Asks the model again at each use, because the readiness and the role change below while the
    // model stays the same.
    const auto drift = [&] { return model->drift()->values(); };
    EXPECT_TRUE(drift().isShown);
    EXPECT_EQ(drift().title, QStringLiteral("Changed since it was closed"));
    EXPECT_EQ(drift().reason, QStringLiteral("Coin Jar came after February 2025 was closed."));
    EXPECT_TRUE(drift().showsCloseAgain && drift().closeAgainEnabled);

    // Both calls come before the pump, so the second meets the first still in flight and must add
    // nothing.
    model->closeAgain();
    model->closeAgain();
    s.pump();
    EXPECT_EQ(mutations("monthlyClose:closeAgain"), 1u) << "once while it runs";
    ASSERT_TRUE(callWith("monthlyClose:closeAgain", R"({"month":"2025-02"})"));
    EXPECT_TRUE(drift().isClosingAgain);
    s.refuseWith("monthlyClose:closeAgain", "FORBIDDEN", "Your role can't change this household.");
    EXPECT_FALSE(drift().isClosingAgain);
    EXPECT_FALSE(model->statusMessage().isEmpty());
    model->dismissAlert();

    // Without the backend's words, the app's own; gone once the month is as it stands.
    review.setCloseReadiness(readiness(R"({"month":"2025-02","monthLabel":"February 2025","driftedAt":1})"));
    EXPECT_EQ(drift().reason, QStringLiteral("Its figures no longer match those it was closed with."));
    review.setCloseReadiness(readiness(""));
    EXPECT_FALSE(drift().isShown);
    // The count is still the 1 from the call that was refused above, so this one sent nothing.
    model->closeAgain();
    s.pump();
    EXPECT_EQ(mutations("monthlyClose:closeAgain"), 1u) << "nothing to close again";

    // Seen from February, the oldest of the other months that changed.
    review.setCloseReadiness(readiness(R"({"month":"2024-12","monthLabel":"December 2024","driftedAt":1,"driftReason":"A value moved."},)"
                                       R"({"month":"2025-01","monthLabel":"January 2025","driftedAt":1})"));
    EXPECT_TRUE(drift().isShown) << "another month";
    EXPECT_EQ(drift().title, QStringLiteral("December 2024 changed since it was closed"));
    EXPECT_EQ(drift().reason, QStringLiteral("A value moved."));
    // A month can be closed again only while it is the one shown. For another month the notice
    // offers the way there instead.
    EXPECT_FALSE(drift().showsCloseAgain);
    EXPECT_TRUE(drift().showsOtherMonth);
    EXPECT_EQ(drift().otherMonthTitle, QStringLiteral("Show December 2024"));
    review.setCloseReadiness(readiness(R"({"month":"2025-01","monthLabel":"January 2025","driftedAt":1})"));
    model->showOtherDrift();
    s.pump();
    EXPECT_EQ(model->month(), QStringLiteral("2025-01"));
    EXPECT_EQ(args(kCheck), R"({"accountId":"a1","month":"2025-01","today":"2025-03-15"})");
    // The notice is drawn from the close readiness, not from the month's two loads, so it need not
    // wait for them.
    EXPECT_TRUE(drift().isShown) << "shown before the month's loads answer";
    EXPECT_EQ(drift().title, QStringLiteral("Changed since it was closed"));
    EXPECT_FALSE(drift().showsOtherMonth);
    model->showOtherDrift();
    EXPECT_EQ(model->month(), QStringLiteral("2025-01")) << "its own notice shows";
    // The role changes while the model is in use. The notice stays, since a viewer may read it,
    // and just the button goes.
    access.setReadOnly(true);
    EXPECT_TRUE(drift().isShown);
    EXPECT_FALSE(drift().showsCloseAgain);
    EXPECT_TRUE(drift().note.isEmpty());
}

// The store's writes go through the household's gate: a viewer's fail at once with the refusal and
// reach no backend; once the member may write, each is sent.
TEST_F(MonthCloseModelTest, TheStoresWritesAreRefusedUnsentForAViewer)
{
    access.setReadOnly(true);
    // The store is built without the model, whose own check of the role would stop a viewer's
    // calls earlier and hide whether the store refuses them.
    MonthCloseStore store({backend::callsOf(s.h.facade.get()), household::HouseholdWrites(&access)});
    // The writes are kept as functions because calling one starts it. The table is built while the
    // role is read-only, and its rows are run twice, once for each role.
    const struct
    {
        const char *function;
        std::function<MonthCloseStore::Write()> write;
    } writes[] = {
        {kStart, [&] { return store.startReconciliation("a1", "2025-02", 127.0); }},
        {"reconciliation:updateReconciliation", [&] { return store.updateStatementBalance("s1", 127); }},
        {kMark, [&] { return store.setTransactionCleared("t1", true); }},
        {"reconciliation:closeReconciliation", [&] { return store.closeReconciliation("s1"); }},
        {"monthlyClose:closeAgain", [&] { return store.closeAgain("2025-01"); }},
    };
    for (const auto &w : writes) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(w.write()), household::HouseholdAccess::refusal()) << w.function;
        s.pump();
        EXPECT_EQ(mutations(w.function), 0u) << w.function << " was sent";
    }
    // The same store is used on, so it has to ask for the role at each write instead of keeping
    // the one it was built with.
    access.setReadOnly(false);
    for (const auto &w : writes) {
        EXPECT_EQ(fenlark::testing::failureAtOnce(w.write()), std::nullopt) << w.function;
        s.pump();
        // Exactly one: the writes refused in the first round must not have been kept back and sent
        // now.
        EXPECT_EQ(mutations(w.function), 1u) << w.function << " was not sent";
    }
}

} // namespace
} // namespace fenlark::monthclose
