// The inbox's recurring calls over loopback, as an owner, a viewer and a member of the household
// next door: confirming a detected series, and booking an income series' deposits as refunds in
// a refile run that goes on in batches until it is done, stopped (its series changed, its
// starter may no longer write) or failed (no batch kept).
#include "InboxBackendTest.h"
#include "localbackend/sync/LocalSyncServer.h"
#include "localbackend/functions/inbox/RefileRuns.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <functional>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::readsAs;
using fixture::s;

// Drives the recurring calls through loopback members and then checks the stored documents, so
// both the replies and what was really kept are tested. The small helpers read a series, a run's
// status or a step count back, and longIncome writes a series large enough to outlast one call. In
// the refile tests a mark call starts a run, its reply gives the run id, and the run is then moved
// on by explicit step() calls or, in the last test, by the backend alone. The runner's switches
// are set on the shared backend, so a test has to set them before the steps they should affect.
class RecurringReviewFunctionsTest : public fixture::InboxBackendTest
{
protected:
    // Looks the series up in the list the owner is served, not in the store. A series missing from
    // that list gives an empty object, whose status reads as an empty string and so fails any
    // comparison with a real status.
    QJsonObject seriesItem(const QString &seriesId)
    {
        for (const auto &item : ok(owner->query("recurring:listRecurringSeries"), "list").toArray())
            if (item.toObject().value(s("_id")).toString() == seriesId)
                return item.toObject();
        return {};
    }
    static QJsonObject bySeries(const QString &seriesId) { return {{s("seriesId"), seriesId}}; }

    // An income series of `count` deposits on the checking account, from June to March.
    QString longIncome(const QString &name, int count)
    {
        const QString checking = id("accounts", "Everyday Checking");
        QString seriesId;
        // The series and its deposits go in as one server write, with the series first because
        // each deposit carries its id.
        backend->server().write([&] {
            auto &db = backend->store();
            // The name is also the merchant value the series matches on, so callers that need
            // several series at once have to give each its own name.
            seriesId = db.insert(s("recurringSeries"), {{s("householdId"), demo}, {s("name"), name}, {s("matchKind"), s("merchant")},
                                                        {s("matchValue"), name}, {s("categoryId"), id("categories", "Other Income")},
                                                        {s("accountId"), checking}, {s("cadence"), s("weekly")}, {s("amount"), 20.0},
                                                        {s("direction"), s("inflow")}, {s("status"), s("confirmed")}});
            for (int i = 0; i < count; ++i) {
                // Days wrap after 280, so a long series puts several deposits on one date instead
                // of running past March: offset 279 is 7 March 2025, and deposit 280 starts again
                // at 1 June 2024. The month field below is cut from this same day, so the two
                // agree.
                const QDate day = QDate(2024, 6, 1).addDays(i % 280);
                db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), checking}, {s("type"), s("Income")},
                                              {s("amount"), 20.0}, {s("description"), name}, {s("date"), day.toString(Qt::ISODate)},
                                              {s("month"), day.toString(s("yyyy-MM"))}, {s("categoryId"), id("categories", "Other Income")},
                                              {s("recurringSeriesId"), seriesId}});
            }
        });
        return seriesId;
    }

    // Reads the run afresh at each call, so a loop can watch it change.
    QString status(const QString &runId) { return run(runId).value(s("status")).toString(); }
    // Steps the runs until `runId` ends; how many steps it took (at most `limit`).
    int stepUntilEnded(const QString &runId, int limit = 100)
    {
        int steps = 0;
        // The status is checked before each step, so a run that has already ended takes 0 steps.
        // Reaching the limit is no failure here: the run is simply still running, and the caller's
        // check of the final status has to catch it.
        while (steps < limit && status(runId) == refile::kRunning) {
            backend->refileRuns().step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(RecurringReviewFunctionsTest, ADetectedSeriesIsConfirmedByAWriterOfItsHousehold)
{
    const QString coffee = id("recurringSeries", "Bean There Cafe");
    const QString dismissed = id("recurringSeries", "Harbor Bank Interest");
    // Dismissed before the snapshot is taken, so this change is not mistaken for an effect of a
    // refused call.
    ok(owner->mutate("recurring:dismissSeries", bySeries(dismissed)), "dismiss");
    struct Refusal {
        const char *name;
        LoopbackMember *who;
        QString seriesId;
        const char *code;
    };
    // The neighbour gets the same code as for an id that does not exist, so the answer does not
    // reveal that the series is there. A viewer can see the series and is told instead that
    // writing is forbidden.
    const Refusal refusals[] = {
        {"their household's", neighbour.get(), coffee, "NOT_FOUND"},
        {"a viewer's", viewer.get(), coffee, "FORBIDDEN"},
        {"a dismissed one", owner.get(), dismissed, "NOT_FOUND"},
        {"one that is not there", owner.get(), s("nothing"), "NOT_FOUND"},
    };
    // Taken once and never refreshed: every refusal in the loop must leave the store exactly as it
    // was before the first one.
    const QJsonObject before = snapshot();
    for (const auto &r : refusals) {
        EXPECT_EQ(LoopbackMember::refusalCode(r.who->mutate("recurring:confirmSeries", bySeries(r.seriesId))), s(r.code)) << r.name;
        EXPECT_EQ(snapshot(), before) << r.name;
    }
    // Guards the starting point: if the series were confirmed already, the check after the call
    // would prove nothing.
    ASSERT_EQ(seriesItem(coffee).value(s("status")).toString(), s("detected"));
    ok(owner->mutate("recurring:confirmSeries", bySeries(coffee)), "confirm");
    EXPECT_EQ(seriesItem(coffee).value(s("status")).toString(), s("confirmed"));
}

// The demo's commuter benefit is small enough to be done within the call: its two income
// deposits in open months become refunds of the commute, the one in the closed month stays, the
// series is no longer tracked, its open deposits leave it and new ones follow a refund rule.
TEST_F(RecurringReviewFunctionsTest, MarkingASmallSeriesAsRefundsEndsWithinTheCall)
{
    const QString benefit = id("recurringSeries", "ACME Commuter Benefit");
    struct Refusal {
        const char *name;
        LoopbackMember *who;
        QString seriesId;
        const char *code;
    };
    // The outflow case is asked by the owner, whose right to write is not in doubt, so its refusal
    // comes from the series' direction alone.
    const Refusal refusals[] = {
        {"their household's", neighbour.get(), benefit, "NOT_FOUND"},
        {"a viewer's", viewer.get(), benefit, "FORBIDDEN"},
        {"money going out", owner.get(), id("recurringSeries", "Streamly"), "NOT_INCOME"},
        {"one that is not there", owner.get(), s("nothing"), "NOT_FOUND"},
    };
    const QJsonObject before = snapshot();
    for (const auto &r : refusals) {
        EXPECT_EQ(LoopbackMember::refusalCode(r.who->mutate("recurring:markSeriesAsRefund", bySeries(r.seriesId))), s(r.code)) << r.name;
        EXPECT_EQ(snapshot(), before) << r.name;
    }

    // The deposits are remembered before the call because the open ones lose their series link in
    // it and could not be found by series afterwards. Two deposits in one month would overwrite
    // each other here, so the size of 5 also shows that the months are distinct.
    QHash<QString, QJsonObject> deposits; // by month
    for (const auto &t : backend->store().select(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Parent, benefit)))
        deposits.insert(t.value(s("month")).toString(), t);
    ASSERT_EQ(deposits.size(), 5);

    const QJsonObject reply = ok(owner->mutate("recurring:markSeriesAsRefund", bySeries(benefit)), "mark").toObject();
    EXPECT_TRUE(readsAs(reply, fixture::kMarkRefundResultKeys));
    EXPECT_TRUE(reply.value(s("done")).toBool());
    EXPECT_EQ(reply.value(s("status")).toString(), s("done"));
    // The four counts cover all five deposits: 2 retyped, 2 refunds already, 1 in the closed month
    // and 0 others.
    EXPECT_EQ(reply.value(s("retyped")).toDouble(), 2);
    EXPECT_EQ(reply.value(s("alreadyRefund")).toDouble(), 2);
    EXPECT_EQ(reply.value(s("skippedSealed")).toDouble(), 1);
    EXPECT_EQ(reply.value(s("skippedOther")).toDouble(), 0);
    const QJsonObject ran = run(reply.value(s("runId")).toString());
    EXPECT_TRUE(readsAs(ran, fixture::kRefileRunKeys));
    // Compared as a JSON value because toBool() would also give false for a field that is absent.
    EXPECT_EQ(ran.value(s("seriesTracked")), QJsonValue(false));
    // Deposits that were refunds already leave the series too, so this is 2 + 2, not just the 2
    // that were retyped.
    EXPECT_EQ(ran.value(s("unlinked")).toDouble(), 4);
    EXPECT_EQ(ran.value(s("ruleOutcome")).toString(), s("saved"));
    EXPECT_EQ(ran.value(s("resultRuleId")).toString(), reply.value(s("ruleId")).toString());

    struct Expected {
        const char *month, *type, *category;
        bool linked;
    };
    const Expected expected[] = {
        {"2024-11", "Refund/Return", "Transit", false}, {"2024-12", "Refund/Return", "Transit", false},
        {"2025-01", "Income", "Other Income", true}, // a closed month stays as it was
        {"2025-02", "Refund/Return", "Transit", false}, {"2025-03", "Refund/Return", "Transit", false},
    };
    for (const auto &e : expected) {
        // Each deposit is read again by its remembered id, so the check does not depend on whether
        // it is still linked.
        const QJsonObject t = doc("transactions", deposits.value(s(e.month)).value(s("_id")).toString());
        EXPECT_EQ(t.value(s("type")).toString(), s(e.type)) << e.month;
        EXPECT_EQ(t.value(s("categoryId")).toString(), id("categories", e.category)) << e.month;
        EXPECT_EQ(t.value(s("recurringSeriesId")).toString() == benefit, e.linked) << e.month;
        EXPECT_EQ(t.value(s("amount")).toDouble(), 85) << e.month;
    }
    EXPECT_EQ(doc("recurringSeries", benefit).value(s("status")).toString(), s("suppressed"));
    const QJsonObject rule = doc("reviewRules", reply.value(s("ruleId")).toString());
    EXPECT_EQ(rule.value(s("action")).toString(), s("refund"));
    EXPECT_EQ(rule.value(s("matchValue")).toString(), s("ACME Commuter Benefit"));
    EXPECT_EQ(rule.value(s("categoryId")).toString(), id("categories", "Transit"));
    EXPECT_EQ(rule.value(s("householdId")).toString(), demo);
    // The first call took the series out of tracking, so a repeat is refused like an unknown id
    // and does not start a second run.
    EXPECT_EQ(LoopbackMember::refusalCode(owner->mutate("recurring:markSeriesAsRefund", bySeries(benefit))), s("NOT_FOUND"))
        << "no longer tracked";
}

// A large series goes on in batches, each a write of its own, until it ends one way or another.
TEST_F(RecurringReviewFunctionsTest, ALargeRunEndsDoneStoppedOrFailed)
{
    // Each case lets the run begin, changes one thing through meanwhile, and names the status and
    // stop reason the run must then end with. An empty reason means none is expected, and an unset
    // seriesTracked means that field is not checked.
    struct Case {
        const char *name;
        std::function<void(const QString &seriesId, const QString &starter, LoopbackMember &who)> meanwhile;
        const char *status, *reason;
        std::optional<bool> seriesTracked;
    };
    auto &db = backend->store();
    constexpr int kRows = 2500;
    const auto write = [&](const std::function<void()> &work) { backend->server().write(work); };
    // Finds the id of the user's member row in the demo household. The row has to exist still, so
    // the case that removes it looks it up first.
    const auto membership = [&](const QString &user) {
        return db.select(DocumentQuery::from(s("members")).inHousehold(demo).where(DocumentKey::Person, user)).first().value(s("_id")).toString();
    };
    // Two cases stop for the same reason but differ in tracking: a dismissed series is no longer
    // tracked, while one whose direction was turned to outflow still is.
    const Case cases[] = {
        {"left alone", [](const QString &, const QString &, LoopbackMember &) {}, "done", "", false},
        {"dismissed meanwhile",
         [&](const QString &series, const QString &, LoopbackMember &who) { ok(who.mutate("recurring:dismissSeries", bySeries(series)), "dismiss"); },
         "stopped", "series_changed", false},
        {"paying out now",
         [&](const QString &series, const QString &, LoopbackMember &) { write([&] { db.patch(s("recurringSeries"), series, {{s("direction"), s("outflow")}}); }); },
         "stopped", "series_changed", true},
        {"its starter left",
         [&](const QString &, const QString &starter, LoopbackMember &) { write([&] { db.remove(s("members"), membership(starter)); }); },
         "stopped", "access_revoked", std::nullopt},
        {"its starter only views now",
         [&](const QString &, const QString &starter, LoopbackMember &) { write([&] { db.patch(s("members"), membership(starter), {{s("role"), s("viewer")}}); }); },
         "stopped", "access_revoked", std::nullopt},
        {"no batch kept", [&](const QString &, const QString &, LoopbackMember &) { backend->refileRuns().failBatches(true); }, "failed", "",
         std::nullopt},
    };
    int n = 0;
    for (const auto &c : cases) {
        // The failure switch stays on in the shared runner until it is cleared, so each case
        // starts by turning it off.
        backend->refileRuns().failBatches(false);
        // Each its own starter, so that a starter's leaving touches no other case.
        const QString starter = s("starter%1").arg(++n);
        db.insert(s("members"), {{s("householdId"), demo}, {s("userId"), starter}, {s("role"), s("owner")}});
        const auto who = member(starter);
        // More than the save's batch and the runner's next one take while nothing waits.
        const QString series = longIncome(s("Harbor Bonus %1").arg(n), kRows);

        const QJsonObject reply = ok(who->mutate("recurring:markSeriesAsRefund", bySeries(series)), c.name).toObject();
        EXPECT_FALSE(reply.value(s("done")).toBool()) << c.name << ": the rows are more than a batch";
        EXPECT_EQ(reply.value(s("status")).toString(), s("running")) << c.name;
        const QString runId = reply.value(s("runId")).toString();
        EXPECT_EQ(ok(who->mutate("recurring:markSeriesAsRefund", bySeries(series)), "again").toObject().value(s("runId")).toString(), runId)
            << c.name << ": asked again, the same run";
        // What the call itself had already refiled. The failing case compares against it later to
        // show that no further batch was kept.
        const double first = reply.value(s("retyped")).toDouble();
        EXPECT_GT(first, 0) << c.name;

        // Comes after the first batch and before any explicit step, so the run has to notice the
        // change between batches.
        c.meanwhile(series, starter, *who);
        if (s(c.status) == refile::kFailed) {
            // Stops one step short of the limit: with a limit of 3 it would take 2 steps, after
            // which the run must still be running. The step that ends it is left to
            // stepUntilEnded.
            for (int step = 1; step < backend->refileRuns().kFailuresBeforeFailed; ++step)
                backend->refileRuns().step();
            EXPECT_EQ(status(runId), s("running")) << c.name << ": tried again";
            EXPECT_EQ(run(runId).value(s("refiled")).toDouble(), first) << c.name << ": nothing kept";
        }
        // Clears whatever is left in every case, and the count matters only for the run that
        // finishes.
        const int steps = stepUntilEnded(runId);
        const QJsonObject ended = run(runId);
        EXPECT_TRUE(readsAs(ended, fixture::kRefileRunKeys)) << c.name;
        EXPECT_EQ(ended.value(s("status")).toString(), s(c.status)) << c.name;
        EXPECT_EQ(ended.value(s("stopReason")).toString(), s(c.reason)) << c.name;
        if (c.seriesTracked) {
            EXPECT_EQ(ended.value(s("seriesTracked")), QJsonValue(*c.seriesTracked)) << c.name;
        }
        if (s(c.status) == refile::kDone) {
            EXPECT_GT(steps, 1) << c.name << ": in batches";
            // Each row must land in exactly one of the four counts, so a row missed or counted
            // twice between batches would move the sum away from 2500.
            const double handled = ended.value(s("refiled")).toDouble() + ended.value(s("alreadyInTarget")).toDouble()
                + ended.value(s("skippedSealed")).toDouble() + ended.value(s("skippedOther")).toDouble();
            EXPECT_EQ(handled, kRows) << c.name;
            // Of 2500 deposits, the eight full rounds of 280 days and the 260 days of a ninth all
            // cover January 2025, which gives 9 x 31 = 279 deposits in that month.
            EXPECT_GT(ended.value(s("skippedSealed")).toDouble(), 0) << c.name << ": January is closed";
            // Deposits that were refiled have left the series, so those still linked to it must
            // number the same as the ones skipped as sealed.
            EXPECT_EQ(db.count(DocumentQuery::from(s("transactions")).inHousehold(demo).where(DocumentKey::Parent, series)),
                      qint64(ended.value(s("skippedSealed")).toDouble()))
                << c.name << ": only the closed month's stay with it";
        }
    }
}

// Left to itself, the backend steps a run until it ends, without being asked.
TEST_F(RecurringReviewFunctionsTest, ARunGoesOnByItself)
{
    // Switched on before the run is started. Nothing in this test calls step(), so reaching the
    // end shows that the backend does the stepping.
    backend->refileRuns().setAutomatic(true);
    const QString series = longIncome(s("Harbor Bonus"), 1000);
    const QJsonObject reply = ok(owner->mutate("recurring:markSeriesAsRefund", bySeries(series)), "mark").toObject();
    const QString runId = reply.value(s("runId")).toString();
    // Waits for done in particular. A run that stopped or failed would not satisfy it, and the
    // status printed with the failure tells which it was.
    EXPECT_TRUE(LoopbackMember::wait([&] { return status(runId) == refile::kDone; })) << status(runId).toStdString();
    EXPECT_EQ(doc("recurringSeries", series).value(s("status")).toString(), s("suppressed"));
}

} // namespace
} // namespace fenlark::localbackend
