// The insights pages' functions over loopback, as an owner, a viewer, the partner and a member of
// the household next door: a hand-made month's dashboard, trend windows and cash-flow ranges,
// private accounts left out, the limits on what may be asked, and the category lines the sums
// are read from, kept in step with every write and built for an older database.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "localbackend/store/projections/CategoryLines.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <sqlite3.h>

namespace fenlark::localbackend {
namespace {

using fixture::LoopbackMember;
using fixture::s;

// Gives the first object in the list whose field holds this text. With no match it gives an empty
// object, so isEmpty() proves an entry absent, while a number read from a missing entry comes out
// as 0. Where a test expects 0, another check on the same entry has to show that it was found.
QJsonObject objectIn(const QJsonArray &list, const char *key, const QString &value)
{
    for (const auto &v : list)
        if (v.toObject().value(s(key)).toString() == value)
            return v.toObject();
    return {};
}

// Each test starts from the demo household plus one set of hand-made rows whose sums are small
// enough to check by head. The four members ask about the same data, so differences between their
// answers come from who is asking. A change to any row in SetUp moves the expected figures of
// several tests at once.
class InsightsFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first: the store, the demo household and the household next
        // door used below come from it.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        // Today is fixed at 20 June 2025, because buckets that lie wholly in the future are
        // expected to come without amounts. Noon keeps the date the same in local time and in UTC
        // for offsets of up to eleven hours either way.
        db.setClock([] { return double(QDateTime(QDate(2025, 6, 20), QTime(12, 0)).toMSecsSinceEpoch()); });
        // The neighbour owns a household of their own that gets no rows here, so any figure in
        // their answers would have come from the demo household.
        db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
        for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
            account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
        // The partner is looked up by e-mail because the id is the store's. first() needs a
        // non-empty list, so the demo data must keep a user with this address.
        const auto partners = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark")));
        partnerId = partners.first().value(s("_id")).toString();

        // The hand-made months, after the demo's own data ends: May with two lessons, June with
        // more, a refund, income, a transfer, and a charge on each member's private account.
        lessons = category("Lessons", "Expense");
        // An income category, so that the breakdown has a row which is no spending and has no
        // budget.
        gigs = category("Side Gigs", "Income");
        // A name missing from the map gives an empty id rather than an error, so these names must
        // match the demo's accounts exactly.
        const QString card = account.value(s("Cashback Card")), checking = account.value(s("Everyday Checking"));
        // May's two charges fall on either side of the 10th: 40 by that day and 100 in the whole
        // month. The pace baseline and the month-to-date comparisons rely on this split.
        row(card, "Expense", -40, "Maestro Music", "2025-05-04", lessons);
        row(card, "Expense", -60, "Maestro Music", "2025-05-20", lessons);
        row(card, "Expense", -150, "Maestro Music", "2025-06-03", lessons);
        // A refund is stored as a positive amount and lowers spending: the shared card's June
        // comes to 150 - 30 = 120, which every member of the household sees.
        row(card, "Refund/Return", 30, "Maestro Music", "2025-06-08", lessons);
        // On the partner's private account: the 500 may show up in the partner's sums alone.
        row(account.value(s("Jordan's Checking")), "Expense", -500, "Piano Hall", "2025-06-05", lessons);
        // On the owner's private account: it lifts the owner's June from 120 to 190 and must not
        // reach the viewer or the partner.
        row(account.value(s("Personal Savings")), "Expense", -70, "Drum Shed", "2025-06-06", lessons);
        row(checking, "Income", 400, "Gig Pay", "2025-06-09", gigs);
        // The transfer carries the gigs category on purpose. Were it counted, gigs would no longer
        // come to exactly 400.
        row(checking, "Transfer", -200, "To savings", "2025-06-07", gigs, {{s("isTransfer"), true}});
        // With 150 budgeted, the viewer's 120 stays within the plan while the owner's 190 and the
        // partner's 620 go over it, so one row covers both statuses.
        db.insert(s("budgets"), {{s("householdId"), demo}, {s("categoryId"), lessons}, {s("month"), s("2025-06")}, {s("amount"), 150.0}});

        owner = member("owner1");
        viewer = member("viewer1");
        neighbour = member("neighbour1");
        partner = member(partnerId);
    }

    // Inserts an active category into the demo household and returns its id, which the rows and
    // the budget refer to.
    QString category(const char *name, const char *type)
    {
        return backend->store().insert(s("categories"), {{s("householdId"), demo}, {s("name"), s(name)}, {s("type"), s(type)},
                                                         {s("isActive"), true}, {s("color"), s("#123456")}});
    }

    // Writes a transaction straight to the store, past the functions that members call, so every
    // field has to be given here, the month too: "2025-06-03" gives "2025-06". The description is
    // the merchant's name in capitals, which lets a test tell which of the two a merchant total
    // was named by.
    void row(const QString &accountId, const char *type, double amount, const char *merchant, const char *day, const QString &categoryId,
             QJsonObject extra = {})
    {
        // The fixed fields go in last and replace any of the same name in extra, so extra can only
        // add fields such as isTransfer.
        for (const auto &[k, v] : std::initializer_list<std::pair<const char *, QJsonValue>>{
                 {"householdId", demo}, {"accountId", accountId}, {"type", s(type)}, {"amount", amount}, {"merchantName", s(merchant)},
                 {"description", s(merchant).toUpper()}, {"date", s(day)}, {"month", s(day).left(7)}, {"categoryId", categoryId}})
            extra.insert(s(k), v);
        backend->store().insert(s("transactions"), extra);
    }

    // Signs a user in over loopback and hands the connection to the caller. A failed sign-in is
    // recorded but the member is still returned, as a fatal gtest assertion cannot be used in a
    // function that returns a value.
    std::unique_ptr<LoopbackMember> member(const QString &user)
    {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    }

    // Unwraps a reply in two layers: an empty optional means that no answer came, an error inside
    // it means that the function refused. Either one fails the test with its text and yields an
    // empty object, so the checks that follow fail instead of reading a missing value.
    static QJsonObject ok(const std::optional<LoopbackMember::Result> &result, const char *what)
    {
        EXPECT_TRUE(result && *result) << what << ": " << (result && !*result ? result->error().message : std::string("no answer"));
        return result && *result ? (**result).toObject() : QJsonObject();
    }

    // Two months of history and of trend, so that a June dashboard covers May and June. The month
    // is passed on unchecked, which lets the refusal test send malformed ones.
    static QJsonObject dashboardArgs(const char *month, int asOfDay = 0)
    {
        QJsonObject args{{s("month"), s(month)}, {s("historyMonths"), 2.0}, {s("trendMonths"), 2.0}};
        // Zero leaves the field out altogether rather than sending 0, since a dashboard asked for
        // without a day must have no pace baseline.
        if (asOfDay > 0)
            args.insert(s("asOfDay"), double(asOfDay));
        return args;
    }

    // Builds a trend window without the optional comparisonChartEndDate; tests that need it insert
    // it themselves. Dates go through as plain text, so impossible ones can be sent too.
    static QJsonObject window(const char *key, const char *bucket, const char *start, const char *end, const char *comparisonStart,
                              const char *comparisonEnd)
    {
        return {{s("key"), s(key)}, {s("bucketSize"), s(bucket)}, {s("startDate"), s(start)}, {s("endDate"), s(end)},
                {s("comparisonStartDate"), s(comparisonStart)}, {s("comparisonEndDate"), s(comparisonEnd)}};
    }

    // Unlike a trend window, a cash-flow range names no bucket size: the answer picks weeks or
    // months and reports which.
    static QJsonObject range(const char *preset, const char *start, const char *end, const char *comparisonStart, const char *comparisonEnd)
    {
        return {{s("preset"), s(preset)}, {s("startDate"), s(start)}, {s("endDate"), s(end)},
                {s("comparisonStartDate"), s(comparisonStart)}, {s("comparisonEndDate"), s(comparisonEnd)}};
    }

    // Account ids by the account's name, filled in SetUp before the rows that need them.
    QHash<QString, QString> account;
    QString partnerId, lessons, gigs;
    std::unique_ptr<LoopbackMember> owner, viewer, neighbour, partner;
};

TEST_F(InsightsFunctionsTest, TheDashboardOfAHandMadeMonthLeavesOtherMembersPrivateAccountsOut)
{
    // June's lessons: 150 spent, 30 refunded, 500 on the partner's account, 70 on the owner's own.
    struct Case {
        // What one member should see of June's lessons. The pointer is borrowed from the fixture,
        // which keeps the member alive for the whole test.
        const char *who;
        LoopbackMember *member;
        double actual, percent;
        const char *status;
        double onTrack;
    };
    // The shared card gives 150 - 30 = 120, which is 80 percent of the 150 budgeted. The owner
    // adds 70 for 190, about 126.7 percent; the partner adds 500 for 620, about 413.3 percent.
    const Case cases[] = {
        {"owner", owner.get(), 190, 190.0 / 150 * 100, "over-budget", 0},
        {"viewer", viewer.get(), 120, 80, "on-track", 1},
        {"partner", partner.get(), 620, 620.0 / 150 * 100, "over-budget", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.who);
        const QJsonObject reply = ok(c.member->query("analytics:getAnalyticsDashboard", dashboardArgs("2025-06", 10)), c.who);
        EXPECT_EQ(reply.value(s("selectedMonth")).toString(), s("2025-06"));
        EXPECT_EQ(reply.value(s("previousMonth")).toString(), s("2025-05"));
        EXPECT_TRUE(reply.value(s("hasActivity")).toBool());
        EXPECT_FALSE(reply.contains(s("historyPending")));
        const QJsonObject row = objectIn(reply.value(s("breakdown")).toArray(), "categoryId", lessons);
        EXPECT_EQ(row.value(s("budgeted")).toDouble(), 150);
        EXPECT_DOUBLE_EQ(row.value(s("actual")).toDouble(), c.actual);
        EXPECT_DOUBLE_EQ(row.value(s("percentUsed")).toDouble(), c.percent);
        EXPECT_EQ(row.value(s("status")).toString(), s(c.status));
        EXPECT_EQ(row.value(s("categoryColor")).toString(), s("#123456"));
        // Income in its own row; the transfer counts nowhere.
        EXPECT_EQ(objectIn(reply.value(s("breakdown")).toArray(), "categoryId", gigs).value(s("actual")).toDouble(), 400);

        const QJsonArray history = reply.value(s("history")).toArray();
        // The later checks go by position, oldest month first, so they mean something only if
        // there are exactly two months.
        ASSERT_EQ(history.size(), 2);
        const QJsonObject may = history.at(0).toObject(), june = history.at(1).toObject();
        EXPECT_EQ(may.value(s("month")).toString(), s("2025-05"));
        EXPECT_EQ(may.value(s("expenses")).toDouble(), 100);
        EXPECT_EQ(june.value(s("monthName")).toString(), s("June 2025"));
        EXPECT_DOUBLE_EQ(june.value(s("expenses")).toDouble(), c.actual);
        EXPECT_EQ(june.value(s("income")).toDouble(), 400);
        // Net spending is expenses less income, so it is negative in a month that earned more: 190
        // - 400 = -210 for the owner.
        EXPECT_DOUBLE_EQ(june.value(s("netSpending")).toDouble(), c.actual - 400);
        // The running total starts with May's 100, which had no income against it: 100 + 190 - 400
        // = -110 for the owner.
        EXPECT_DOUBLE_EQ(june.value(s("cumulativeNetSpending")).toDouble(), 100 + c.actual - 400);

        // The usual month: earlier months with activity, to the 10th and whole; April had none.
        const QJsonArray baseline = reply.value(s("paceBaseline")).toArray();
        ASSERT_FALSE(baseline.isEmpty());
        // Only the charge of 4 May falls by the 10th, hence 40; the one of 20 May counts in the
        // full month alone. Comparing the whole object also catches a field too many.
        EXPECT_EQ(baseline.last().toObject(), (QJsonObject{{s("month"), s("2025-05")}, {s("spentThroughDay"), 40}, {s("spentFullMonth"), 100}}));
        EXPECT_TRUE(objectIn(baseline, "month", s("2025-04")).isEmpty());
        // The baseline reaches six months back from June, so December is the oldest entry. June
        // itself, the month being looked at, is not in it.
        EXPECT_EQ(baseline.first().toObject().value(s("month")).toString(), s("2024-12"));

        const QJsonObject trend = reply.value(s("trend")).toObject();
        const QJsonObject plan = trend.value(s("monthlyComparison")).toArray().last().toObject();
        EXPECT_EQ(plan.value(s("totalBudgeted")).toDouble(), 150);
        EXPECT_DOUBLE_EQ(plan.value(s("totalActual")).toDouble(), c.actual);
        EXPECT_DOUBLE_EQ(plan.value(s("totalDifference")).toDouble(), 150 - c.actual);
        const QJsonObject change = objectIn(trend.value(s("categoryTrends")).toArray(), "categoryId", lessons);
        EXPECT_EQ(change.value(s("previousMonth")).toDouble(), 100);
        EXPECT_DOUBLE_EQ(change.value(s("currentMonth")).toDouble(), c.actual);
        // May's spending is exactly 100, so the percentage equals the difference: the owner's (190
        // - 100) / 100 is 90 percent. Changing May's rows would break this shortcut.
        EXPECT_DOUBLE_EQ(change.value(s("percentChange")).toDouble(), c.actual - 100);
        EXPECT_EQ(change.value(s("trend")).toString(), s("up"));
        const QJsonObject adherence = trend.value(s("adherenceRate")).toArray().last().toObject();
        EXPECT_EQ(adherence.value(s("onTrackCount")).toDouble(), c.onTrack);
        // Lessons is the one category counted for June. Gigs has activity but no budget, so it is
        // neither on track nor off it.
        EXPECT_EQ(adherence.value(s("totalCount")).toDouble(), 1);
        EXPECT_TRUE(reply.value(s("availableMonths")).toArray().contains(s("2025-06")));
    }
    // Without a day of the month there is no pace baseline at all.
    EXPECT_FALSE(ok(owner->query("analytics:getAnalyticsDashboard", dashboardArgs("2025-06")), "no day").contains(s("paceBaseline")));
}

TEST_F(InsightsFunctionsTest, TrendWindowsTotalTheirPeriodsAndLineUpTheirBuckets)
{
    // The totals compare 1 to 10 June with 1 to 10 May, but the chart's comparison line runs on to
    // 31 May. The later end must lengthen the points without touching the totals.
    const QJsonObject mtd = [] {
        QJsonObject w = window("mtd:prior", "day", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10");
        w.insert(s("comparisonChartEndDate"), s("2025-05-31"));
        return w;
    }();
    // Today is the 20th: the week from the 24th on has no amounts yet.
    const QJsonObject weeks = window("4w:prior", "week", "2025-06-03", "2025-06-30", "2025-05-06", "2025-06-02");
    const QJsonObject reply = ok(owner->query("trends:getTrendComparisons", {{s("windows"), QJsonArray{mtd, weeks}}}), "trends");
    const QJsonArray windows = reply.value(s("windows")).toArray();
    ASSERT_EQ(windows.size(), 2);

    const QJsonObject month = windows.at(0).toObject();
    EXPECT_EQ(month.value(s("key")).toString(), s("mtd:prior"));
    EXPECT_EQ(month.value(s("range")).toObject().value(s("comparisonEndDate")).toString(), s("2025-05-10"));
    // The owner's lessons and own charge, the refund and the gig; not the partner's, not the transfer.
    EXPECT_EQ(month.value(s("current")).toObject(),
              (QJsonObject{{s("income"), 400}, {s("spend"), 190}, {s("netIncome"), 210}, {s("transactionCount"), 4}}));
    // Of May's two charges only the 40 of the 4th lies in the compared days; the 60 of the 20th
    // must show in the chart but not here.
    EXPECT_EQ(month.value(s("comparison")).toObject(),
              (QJsonObject{{s("income"), 0}, {s("spend"), 40}, {s("netIncome"), -40}, {s("transactionCount"), 1}}));
    const QJsonArray points = month.value(s("points")).toArray();
    // The current period has 10 days and the comparison's chart 31; the points run to the longer
    // of the two.
    ASSERT_EQ(points.size(), 31) << "to the comparison's chart end";
    // Days are paired by position from each start, so index 2 is 3 June against 3 May. A day
    // without transactions inside a period has zeros, not missing fields.
    EXPECT_EQ(points.at(2).toObject(), (QJsonObject{{s("label"), s("2025-06-03")}, {s("startDate"), s("2025-06-03")}, {s("income"), 0},
                                                    {s("spend"), 150}, {s("comparisonLabel"), s("2025-05-03")},
                                                    {s("comparisonStartDate"), s("2025-05-03")}, {s("comparisonIncome"), 0},
                                                    {s("comparisonSpend"), 0}}));
    // Index 19 is 20 June, past the window's end on the 10th: it keeps its label but has no
    // startDate, income or spend. That tells "not part of the period" from "nothing spent", while
    // the comparison still shows the 60 of 20 May.
    EXPECT_EQ(points.at(19).toObject(), (QJsonObject{{s("label"), s("2025-06-20")}, {s("comparisonLabel"), s("2025-05-20")},
                                                     {s("comparisonStartDate"), s("2025-05-20")}, {s("comparisonIncome"), 0},
                                                     {s("comparisonSpend"), 60}}));
    const QJsonObject lesson = objectIn(month.value(s("categories")).toArray(), "categoryId", lessons);
    EXPECT_EQ(lesson.value(s("current")).toDouble(), 190);
    EXPECT_EQ(lesson.value(s("comparison")).toDouble(), 40);
    EXPECT_EQ(lesson.value(s("type")).toString(), s("Expense"));
    EXPECT_EQ(objectIn(month.value(s("categories")).toArray(), "categoryId", gigs).value(s("current")).toDouble(), 400);
    // A merchant's refunds are taken off its total yet counted as transactions: 150 - 30 = 120
    // over 2 in June, against 40 over 1 in May.
    EXPECT_EQ(objectIn(month.value(s("merchants")).toArray(), "name", s("Maestro Music")),
              (QJsonObject{{s("name"), s("Maestro Music")}, {s("current"), 120}, {s("comparison"), 40}, {s("currentCount"), 2},
                           {s("comparisonCount"), 1}}));
    // A private account must not give itself away by a merchant's name either, even without an
    // amount.
    EXPECT_TRUE(objectIn(month.value(s("merchants")).toArray(), "name", s("Piano Hall")).isEmpty());

    const QJsonArray weekly = windows.at(1).toObject().value(s("points")).toArray();
    ASSERT_EQ(weekly.size(), 4);
    // The week of 3 to 9 June holds the 150, the owner's 70 and the 30 refunded: 190.
    EXPECT_EQ(weekly.at(0).toObject().value(s("spend")).toDouble(), 190) << "the refund of the 8th within";
    EXPECT_EQ(weekly.at(2).toObject().value(s("startDate")).toString(), s("2025-06-17"));
    // The week from the 17th contains today, the 20th, so it has amounts though it is not over; a
    // week starting after today has the field left out.
    EXPECT_TRUE(weekly.at(2).toObject().contains(s("spend")));
    EXPECT_FALSE(weekly.at(3).toObject().contains(s("spend")));
    EXPECT_EQ(weekly.at(3).toObject().value(s("startDate")).toString(), s("2025-06-24"));
}

TEST_F(InsightsFunctionsTest, CashFlowRangesComeInWeeksOrMonthsWithTheirTopCategories)
{
    // Three ranges in one call, each for a different rule: ten days in weeks, a winter with many
    // categories, and a year in months that starts and ends in the middle of one.
    const QJsonArray ranges{range("month-to-date", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10"),
                            range("last-3-months", "2025-01-01", "2025-03-15", "2024-10-01", "2024-12-31"),
                            range("last-12-months", "2024-06-11", "2025-06-10", "2023-06-11", "2024-06-10")};
    const QJsonArray dashboards = ok(owner->query("analytics:getCashFlowDashboards", {{s("ranges"), ranges}}), "cash flow")
                                      .value(s("dashboards")).toArray();
    ASSERT_EQ(dashboards.size(), 3);
    const QJsonObject month = dashboards.at(0).toObject();
    EXPECT_EQ(month.value(s("preset")).toString(), s("month-to-date"));
    EXPECT_EQ(month.value(s("range")).toObject().value(s("bucketSize")).toString(), s("week"));
    EXPECT_EQ(month.value(s("summary")).toObject(),
              (QJsonObject{{s("income"), 400}, {s("spend"), 190}, {s("netIncome"), 210}, {s("transactionCount"), 4}}));
    // Each delta is the current figure less the earlier one: 400 - 0, 190 - 40 and 210 - (-40) =
    // 250. Percentages are taken from the size of the earlier figure, so 150 / 40 is 375 and 250 /
    // 40 is 625, positive although the earlier net was negative. Income that grew from nothing is
    // given as 100.
    EXPECT_EQ(month.value(s("deltas")).toObject(),
              (QJsonObject{{s("income"), 400}, {s("spend"), 150}, {s("netIncome"), 250}, {s("incomePercent"), 100},
                           {s("spendPercent"), 375}, {s("netIncomePercent"), 625}}));
    EXPECT_FALSE(month.contains(s("projection")));
    EXPECT_FALSE(month.contains(s("historyPending")));
    const QJsonArray buckets = month.value(s("buckets")).toArray();
    ASSERT_EQ(buckets.size(), 2);
    // Weeks are counted from the start of the range, so the first is 1 to 7 June, and the last one
    // is cut short at the 10th.
    EXPECT_EQ(buckets.at(0).toObject().value(s("endDate")).toString(), s("2025-06-07"));
    // The first week has 150 + 70 = 220; the second has only the refund of the 8th, so -30.
    // Together they make the 190 of the summary.
    EXPECT_EQ(buckets.at(0).toObject().value(s("spend")).toDouble(), 220);
    EXPECT_EQ(buckets.at(1).toObject().value(s("spend")).toDouble(), -30);
    EXPECT_EQ(buckets.at(1).toObject().value(s("categoryBreakdown")).toArray(), QJsonArray()) << "a refund alone spends nothing";
    // One slice in all: gigs is income and has no place among the spending categories.
    EXPECT_EQ(month.value(s("spendCategories")).toArray(),
              (QJsonArray{QJsonObject{{s("categoryId"), lessons}, {s("categoryName"), s("Lessons")}, {s("categoryColor"), s("#123456")},
                                      {s("amount"), 190}, {s("isOther"), false}}}));

    // The demo's winter spends in more than eight categories: the rest fold into one slice.
    const QJsonArray slices = dashboards.at(1).toObject().value(s("spendCategories")).toArray();
    // Eight categories of their own and the folded rest.
    ASSERT_EQ(slices.size(), 9);
    EXPECT_TRUE(slices.last().toObject().value(s("isOther")).toBool());
    // The folded slice stands for several categories, so it has no id that a reader could follow
    // to one of them.
    EXPECT_FALSE(slices.last().toObject().contains(s("categoryId")));
    // The named slices come largest first. The ninth is left out of the comparison, since a sum of
    // many small categories may be larger than the eighth.
    EXPECT_GE(slices.at(0).toObject().value(s("amount")).toDouble(), slices.at(7).toObject().value(s("amount")).toDouble());

    const QJsonObject year = dashboards.at(2).toObject();
    EXPECT_EQ(year.value(s("range")).toObject().value(s("bucketSize")).toString(), s("month"));
    const QJsonArray months = year.value(s("buckets")).toArray();
    // From 11 June 2024 to 10 June 2025 the range touches 13 calendar months, with June at both
    // ends. The first bucket still ends with its month, on the 30th.
    ASSERT_EQ(months.size(), 13);
    EXPECT_EQ(months.first().toObject().value(s("endDate")).toString(), s("2024-06-30"));
    EXPECT_EQ(months.last().toObject().value(s("key")).toString(), s("2025-06-01"));
    EXPECT_EQ(months.last().toObject().value(s("label")).toString(), s("2025-06")) << "a key the app names";
}

TEST_F(InsightsFunctionsTest, WhatMayBeAskedIsBoundedAndRefusedWithACode)
{
    // Every entry in these two lists is valid by itself, so only their number can be the reason
    // for a refusal.
    QJsonArray eleven, six;
    for (int i = 0; i < 11; ++i)
        eleven.append(window("mtd:prior", "day", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10"));
    for (int i = 0; i < 6; ++i)
        six.append(range("month-to-date", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10"));
    const auto windows = [](const QJsonObject &w) { return QJsonObject{{s("windows"), QJsonArray{w}}}; };
    const auto ranges = [](const QJsonObject &r) { return QJsonObject{{s("ranges"), QJsonArray{r}}}; };
    // Takes the object by value and returns the changed copy, so each case alters its own
    // arguments and the base stays as it was.
    const auto with = [](QJsonObject o, const char *key, const QJsonValue &v) {
        o.insert(s(key), v);
        return o;
    };
    // A window that is accepted as it stands. Each window case below changes a single field of it,
    // so the refusal can only be about that field.
    const QJsonObject fine = window("mtd:prior", "day", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10");
    struct Case {
        const char *name, *function;
        QJsonObject args;
        const char *code;
    };
    // Both ends of a range count as days. From 1 June 2025 to 6 July 2026 is 365 + 35 days apart,
    // so 401 days; the chart end is tried in the same way from 1 May 2025 to 5 June 2026. In the
    // cash-flow case the comparison is 366 days long and so within the limit, which leaves the
    // current range as the one that is too long.
    const Case cases[] = {
        {"month 13", "analytics:getAnalyticsDashboard", dashboardArgs("2025-13"), "INVALID_MONTH"},
        {"two dashes", "analytics:getAnalyticsDashboard", dashboardArgs("2025--03"), "INVALID_MONTH"},
        {"before 2000", "analytics:getAnalyticsDashboard", dashboardArgs("1999-12"), "INVALID_MONTH"},
        {"day 32", "analytics:getAnalyticsDashboard", dashboardArgs("2025-03", 32), "INVALID_DAY_OF_MONTH"},
        {"half a day", "analytics:getAnalyticsDashboard", with(dashboardArgs("2025-03"), "asOfDay", 2.5), "INVALID_DAY_OF_MONTH"},
        {"25 months", "analytics:getAnalyticsDashboard", with(dashboardArgs("2025-03"), "historyMonths", 25.0), "INVALID_MONTH_COUNT"},
        {"no trend months", "analytics:getAnalyticsDashboard", with(dashboardArgs("2025-03"), "trendMonths", 0.0), "INVALID_MONTH_COUNT"},
        {"11 windows", "trends:getTrendComparisons", {{s("windows"), eleven}}, "INVALID_WINDOWS"},
        {"no window", "trends:getTrendComparisons", {{s("windows"), QJsonArray()}}, "INVALID_WINDOWS"},
        {"yearly buckets", "trends:getTrendComparisons", windows(with(fine, "bucketSize", s("year"))), "INVALID_BUCKET"},
        {"a long key", "trends:getTrendComparisons", windows(with(fine, "key", QString(41, u'k'))), "INVALID_KEY"},
        {"401 days", "trends:getTrendComparisons", windows(with(fine, "endDate", s("2026-07-06"))), "RANGE_TOO_LONG"},
        {"backwards", "trends:getTrendComparisons", windows(with(fine, "comparisonStartDate", s("2025-05-11"))), "INVALID_RANGE"},
        {"no such day", "trends:getTrendComparisons", windows(with(fine, "startDate", s("2025-02-30"))), "INVALID_DAY"},
        {"a chart end too far", "trends:getTrendComparisons", windows(with(fine, "comparisonChartEndDate", s("2026-06-05"))),
         "RANGE_TOO_LONG"},
        {"6 ranges", "analytics:getCashFlowDashboards", {{s("ranges"), six}}, "INVALID_RANGES"},
        {"a 401-day range", "analytics:getCashFlowDashboards",
         ranges(range("year", "2024-06-05", "2025-07-10", "2023-06-05", "2024-06-04")), "RANGE_TOO_LONG"},
        {"an empty preset", "analytics:getCashFlowDashboards",
         ranges(range("", "2025-06-01", "2025-06-10", "2025-05-01", "2025-05-10")), "INVALID_KEY"},
    };
    // EXPECT rather than ASSERT, so one wrong code does not hide the cases after it.
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(viewer->query(c.function, c.args)), s(c.code)) << c.name;
    // The longest range there may be: 400 days.
    const auto longest = viewer->query("trends:getTrendComparisons", windows(with(fine, "endDate", s("2026-07-05"))));
    // One day shorter than the refused case, which pins the limit from both sides.
    EXPECT_TRUE(longest && *longest) << (longest && !*longest ? longest->error().message : std::string());

    // Someone signed in without a household.
    auto stranger = member(backend->store().insert(s("users"), {{s("email"), s("stranger@example.com")}}));
    // The user exists and can sign in but has no row in members. The refusal must therefore come
    // from the missing household, not from the sign-in.
    EXPECT_EQ(LoopbackMember::refusalCode(stranger->query("analytics:getAnalyticsDashboard", dashboardArgs("2025-06"))), s("NO_HOUSEHOLD"));
}

// A household without transactions is no error: the three functions answer in their usual form,
// with empty lists and zero sums.
TEST_F(InsightsFunctionsTest, TheEmptyNeighboursGetEmptyAnswers)
{
    const QJsonObject dashboard = ok(neighbour->query("analytics:getAnalyticsDashboard", dashboardArgs("2025-06", 10)), "dashboard");
    EXPECT_FALSE(dashboard.value(s("hasActivity")).toBool());
    EXPECT_EQ(dashboard.value(s("breakdown")).toArray(), QJsonArray());
    EXPECT_EQ(dashboard.value(s("availableMonths")).toArray(), QJsonArray());
    EXPECT_EQ(dashboard.value(s("paceBaseline")).toArray(), QJsonArray());
    EXPECT_EQ(dashboard.value(s("trend")).toObject().value(s("categoryTrends")).toArray(), QJsonArray());
    for (const auto &point : dashboard.value(s("history")).toArray())
        EXPECT_EQ(point.toObject().value(s("expenses")).toDouble(), 0);

    const QJsonObject w = ok(neighbour->query("trends:getTrendComparisons",
                                              {{s("windows"), QJsonArray{window("mtd:prior", "day", "2025-06-01", "2025-06-10",
                                                                                "2025-05-01", "2025-05-10")}}}),
                             "trends")
                              .value(s("windows")).toArray().first().toObject();
    EXPECT_EQ(w.value(s("current")).toObject().value(s("transactionCount")).toDouble(), 0);
    EXPECT_EQ(w.value(s("categories")).toArray(), QJsonArray());
    EXPECT_EQ(w.value(s("merchants")).toArray(), QJsonArray());

    const QJsonObject d = ok(neighbour->query("analytics:getCashFlowDashboards",
                                              {{s("ranges"), QJsonArray{range("month-to-date", "2025-06-01", "2025-06-10", "2025-05-01",
                                                                              "2025-05-10")}}}),
                             "cash flow")
                              .value(s("dashboards")).toArray().first().toObject();
    EXPECT_EQ(d.value(s("spendCategories")).toArray(), QJsonArray());
    EXPECT_EQ(d.value(s("summary")).toObject().value(s("spend")).toDouble(), 0);
}

// The feed's three-month net worth is asked for as the accounts page asks for it.
TEST_F(InsightsFunctionsTest, TheNetWorthOfThreeMonthsAnswers)
{
    const auto reply = owner->query("netWorthHistory:getNetWorthHistory", {{s("range"), s("3M")}, {s("asOf"), s("2025-03-15")}});
    ASSERT_TRUE(reply && *reply) << (reply && !*reply ? reply->error().message : std::string());
    // Two stars, as the reply is an optional around a value or an error; the assertion above has
    // made sure of both.
    EXPECT_FALSE((**reply).toObject().value(s("points")).toArray().isEmpty());
}

// The demo's month to analyse, on its own today.
TEST_F(InsightsFunctionsTest, TheDemoMonthHasSomethingForEveryInsight)
{
    const QJsonObject reply = ok(owner->query("analytics:getAnalyticsDashboard",
                                              {{s("month"), s("2025-03")}, {s("historyMonths"), 10.0}, {s("trendMonths"), 8.0},
                                               {s("asOfDay"), 15.0}}),
                                 "dashboard");
    const QJsonArray breakdown = reply.value(s("breakdown")).toArray();
    // A category that is missing from the breakdown reads as 0 everywhere, so a check for zero is
    // paired below with one that needs a real amount.
    const auto named = [&](const char *name) { return objectIn(breakdown, "categoryName", s(name)); };
    EXPECT_GT(named("Garden").value(s("percentUsed")).toDouble(), 100);
    EXPECT_EQ(named("Books").value(s("percentUsed")).toDouble(), 90);
    EXPECT_LT(named("Electronics").value(s("actual")).toDouble(), 0) << "refunds beyond its spending";
    // Spending without a budget that is big enough to matter: at least 50, and at least a tenth of
    // all that was spent.
    const QJsonObject office = named("Home Office");
    EXPECT_EQ(office.value(s("budgeted")).toDouble(), 0);
    EXPECT_GE(office.value(s("actual")).toDouble(), 50);
    // Adds up only the expense categories above zero. Electronics, below zero through its refunds,
    // would otherwise shrink the total that the tenth is measured against.
    double gross = 0;
    int spending = 0;
    for (const auto &row : breakdown)
        if (row.toObject().value(s("categoryType")).toString() == s("Expense") && row.toObject().value(s("actual")).toDouble() > 0) {
            gross += row.toObject().value(s("actual")).toDouble();
            ++spending;
        }
    EXPECT_GE(office.value(s("actual")).toDouble(), gross / 10);
    EXPECT_GE(spending, 8);

    // Three months within their plan after one over it.
    const QJsonArray plans = reply.value(s("trend")).toObject().value(s("monthlyComparison")).toArray();
    // The last entry is March itself, so k = 1 to 3 are February, January and December. Counting
    // from the end keeps this right if more trend months are asked for.
    for (int k = 1; k <= 3; ++k)
        EXPECT_GE(plans.at(plans.size() - 1 - k).toObject().value(s("totalDifference")).toDouble(), 0) << k << " months back";
    // The fifth from the end is November, the month over its plan before the three good ones.
    EXPECT_LT(plans.at(plans.size() - 5).toObject().value(s("totalDifference")).toDouble(), 0);

    const QJsonArray changes = reply.value(s("trend")).toObject().value(s("categoryTrends")).toArray();
    const auto changeOf = [&](const char *name) { return objectIn(changes, "categoryName", s(name)); };
    // Twice February's spending.
    EXPECT_EQ(changeOf("Books").value(s("percentChange")).toDouble(), 100);
    EXPECT_EQ(changeOf("Hobbies").value(s("currentMonth")).toDouble(), 0);
    // This also shows that Hobbies is in the list at all, since the 0 checked before it would be
    // read from a missing entry too.
    EXPECT_EQ(changeOf("Hobbies").value(s("trend")).toString(), s("down"));

    const QJsonObject march = ok(owner->query("trends:getTrendComparisons",
                                              {{s("windows"), QJsonArray{window("mtd:prior", "day", "2025-03-01", "2025-03-15",
                                                                                "2025-02-01", "2025-02-15")}}}),
                                 "trends")
                                  .value(s("windows")).toArray().first().toObject();
    const QJsonObject shop = objectIn(march.value(s("merchants")).toArray(), "name", s("Lantern Bookshop"));
    EXPECT_EQ(shop.value(s("current")).toDouble(), 90);
    // Taken with the 90 above, this shows a merchant that is present now and had no transaction in
    // the earlier period.
    EXPECT_EQ(shop.value(s("comparisonCount")).toDouble(), 0) << "a merchant new this month";
}

// The category lines a transaction is summed by follow it through every write, over loopback.
TEST_F(InsightsFunctionsTest, TheCategoryLinesFollowEachWrite)
{
    // Reads one day's lines straight from the store as "kind category merchant cents count".
    // Generated category ids are swapped for fixed words and the rows sorted, so that the expected
    // text is the same on every run.
    const auto day = [&](const char *d) {
        QStringList out;
        for (const auto &t : CategoryLines::totals(backend->store(), DocumentQuery::from(s("transactions")).inHousehold(demo).days(s(d), s(d)),
                                                         CategoryLines::ByDay | CategoryLines::ByKind | CategoryLines::ByCategory
                                                             | CategoryLines::ByMerchant))
            out.append(s("%1 %2 %3 %4 %5").arg(t.kind, t.category == lessons ? s("lessons") : t.category == gigs ? s("gigs") : t.category,
                                                t.merchant).arg(t.cents).arg(t.count));
        out.sort();
        return out;
    };
    const auto done = [](const std::optional<LoopbackMember::Result> &r) { return r && *r; };
    // A subscribed dashboard of the month is sent again once a write changes its figures.
    std::vector<double> spent;
    QObject context;
    // The whole of June, so that a write on the 15th falls inside the range and changes its
    // spending.
    const QJsonObject june{{s("ranges"), QJsonArray{range("june", "2025-06-01", "2025-06-30", "2025-05-01", "2025-05-31")}}};
    auto subscription = owner->client->subscribe<QJsonValue>(
        "analytics:getCashFlowDashboards", QJsonDocument(june).toJson(QJsonDocument::Compact).toStdString(),
        [](std::string_view json) -> Expected<QJsonValue, std::string> {
            return QJsonValue(QJsonDocument::fromJson(QByteArray(json.data(), qsizetype(json.size()))).object());
        },
        &context, [&](Expected<QJsonValue, realtime::ClientError> v) {
            if (v)
                spent.push_back(v->toObject().value(s("dashboards")).toArray().first().toObject().value(s("summary")).toObject()
                                    .value(s("spend")).toDouble());
        });
    // The first answer must be in before anything is written; otherwise the second one could not
    // be put down to the write.
    ASSERT_TRUE(LoopbackMember::wait([&] { return spent.size() == 1; }));
    EXPECT_EQ(spent.back(), 190);
    const auto added = owner->mutate("transactions:addTransaction",
                                     {{s("accountId"), account.value(s("Cashback Card"))}, {s("type"), s("Expense")}, {s("amount"), -80.25},
                                      {s("description"), s("  Tuning Fork  ")}, {s("date"), s("2025-06-15")}, {s("categoryId"), lessons}});
    ASSERT_TRUE(done(added));
    const QString id = (**added).toString();
    // The line's merchant comes from the trimmed description, as no merchant name was given, and
    // its amount is kept in cents with its sign: -80.25 becomes -8025.
    EXPECT_EQ(day("2025-06-15"), QStringList{s("expense lessons Tuning Fork -8025 1")});
    ASSERT_TRUE(LoopbackMember::wait([&] { return spent.size() == 2; }));
    // The subscription delivers the new sum without being asked again: 190 + 80.25.
    EXPECT_DOUBLE_EQ(spent.back(), 270.25);

    ASSERT_TRUE(done(owner->mutate("transactions:updateTransaction",
                                   {{s("transactionId"), id}, {s("type"), s("Refund/Return")}, {s("amount"), 20.0}})));
    // Still a single row: the update replaced the old line instead of adding one next to it. The
    // kind and the sign changed together.
    EXPECT_EQ(day("2025-06-15"), QStringList{s("refund lessons Tuning Fork 2000 1")});

    ASSERT_TRUE(done(owner->mutate("transactions:updateTransaction",
                                   {{s("transactionId"), id}, {s("type"), s("Expense")}, {s("amount"), -95.0},
                                    {s("categoryLines"), QJsonArray{QJsonObject{{s("categoryId"), lessons}, {s("amount"), -60.0}},
                                                                    QJsonObject{{s("categoryId"), gigs}, {s("amount"), -35.0}}}}})));
    // Each split line a row; the transaction counted once.
    EXPECT_EQ(day("2025-06-15"), (QStringList{s("expense gigs Tuning Fork -3500 0"), s("expense lessons Tuning Fork -6000 1")}));

    ASSERT_TRUE(done(owner->mutate("transactions:updateTransaction", {{s("transactionId"), id}, {s("date"), s("2025-06-16")}})));
    // Moving the date has to take both split lines along; one left behind would be counted on the
    // old day as well.
    EXPECT_EQ(day("2025-06-15"), QStringList());
    EXPECT_EQ(day("2025-06-16").size(), 2);

    ASSERT_TRUE(done(owner->mutate("transactions:deleteTransaction", {{s("transactionId"), id}})));
    // No line may outlive its transaction, or the sums would go on including it.
    EXPECT_EQ(day("2025-06-16"), QStringList());
}

// The sums read the lines' day index and nothing else: not the table, not a document.
TEST(InsightsLines, TheSumsReadTheDayIndexAlone)
{
    LocalDocumentStore store;
    // Three shapes of query: grouped by month, grouped by day with merchants, and 0, which stands
    // here for the ungrouped scan.
    for (const unsigned by : {unsigned(CategoryLines::ByMonth | CategoryLines::ByKind | CategoryLines::ByCategory),
                              CategoryLines::ByDay | CategoryLines::ByKind | CategoryLines::ByCategory | CategoryLines::ByMerchant,
                              0u /* the scan line by line */}) {
        QStringList plan;
        store.withConnection([&](SqliteConnection &c) {
            const std::string sql = by == 0 ? CategoryLines::scanSql(true) : CategoryLines::totalsSql(by);
            // EXPLAIN QUERY PLAN returns the steps SQLite would take without running the query, so
            // an empty store will do. Column 3 holds the readable description of each step.
            SqliteStatement statement = c.prepare("EXPLAIN QUERY PLAN " + sql);
            while (statement.step() == SqliteStatement::Step::Row)
                plan.append(statement.text(3));
        });
        ASSERT_FALSE(plan.isEmpty());
        // A covering index holds every column the query reads, so SQLite need not visit the table.
        // A sum that starts to use a column outside the index fails here.
        EXPECT_TRUE(plan.first().contains(s("USING COVERING INDEX document_lines_by_day"))) << plan.join(u'\n').toStdString();
        // Walking the whole index is refused as well: the query has to search for its part of it.
        EXPECT_FALSE(plan.join(u'\n').contains(s("SCAN document_lines"))) << plan.join(u'\n').toStdString();
        // "document_lines" does not contain "documents", so this matches only a step that reads
        // the documents themselves.
        EXPECT_FALSE(plan.join(u'\n').contains(s("documents"))) << plan.join(u'\n').toStdString();
    }
}

// A database of data version 7 has category lines without kinds, merchants and cents: opening it
// adds them, filled from the transactions in one go, with their day index (and the category
// index of that version, which did not hold the kind).
TEST(InsightsLines, AnEarlierVersionDatabaseGetsTheInsightsColumns)
{
    // The database must be a real file, because it is closed and opened again several times; the
    // folder is removed when the test ends.
    QTemporaryDir dir;
    const QString path = dir.filePath(s("local-backend.db"));
    {
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        // One transaction has a category and a merchant, the other neither. The second shows that
        // the description stands in for the merchant and that a transaction without a category
        // still gets a line.
        ASSERT_TRUE((*db)->initialize([&] {
            (*db)->insert(s("transactions"), {{s("householdId"), s("h")}, {s("accountId"), s("a")}, {s("date"), s("2025-03-01")},
                                              {s("type"), s("Expense")}, {s("amount"), -12.5}, {s("categoryId"), s("c")},
                                              {s("merchantName"), s("Corner Deli")}});
            (*db)->insert(s("transactions"), {{s("householdId"), s("h")}, {s("accountId"), s("a")}, {s("date"), s("2025-03-02")},
                                              {s("type"), s("Income")}, {s("amount"), 100.0}, {s("description"), s("Payroll")}});
            return true;
        }, nullptr));
    }
    {
        // Plain SQLite takes the tables back to their earlier form. The block before has ended, so
        // the store is closed by now.
        sqlite3 *raw = nullptr;
        ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &raw), SQLITE_OK);
        // The indexes go first, as SQLite will not drop a column that an index uses. Lines with an
        // empty category are deleted too, so opening must add the line for Payroll and not just
        // fill in columns. The version is set last: sqlite3_exec stops at the first error, so 7 is
        // written only if everything before it worked.
        EXPECT_EQ(sqlite3_exec(raw,
                               "DROP INDEX document_lines_by_day; DROP INDEX document_lines_by_category; "
                               "ALTER TABLE document_lines DROP COLUMN kind; "
                               "ALTER TABLE document_lines DROP COLUMN merchant; ALTER TABLE document_lines DROP COLUMN cents; "
                               "ALTER TABLE document_lines DROP COLUMN first; DELETE FROM document_lines WHERE category = ''; "
                               "CREATE INDEX document_lines_by_category ON document_lines (tbl, household, category, day, id, account, amount); "
                               "PRAGMA user_version = 7",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(raw);
        sqlite3_close(raw);
    }
    // The same lines are expected both times, so an upgrade that ran twice and doubled a count or
    // an amount would show in the second run.
    for (int run = 0; run < 2; ++run) { // the second opening finds it up to date
        auto db = LocalDocumentStore::open(path);
        ASSERT_TRUE(db) << db.error().toStdString();
        QStringList lines;
        for (const auto &t : CategoryLines::totals(**db, DocumentQuery::from(s("transactions")).inHousehold(s("h")),
                                               CategoryLines::ByDay | CategoryLines::ByKind | CategoryLines::ByCategory
                                                   | CategoryLines::ByMerchant))
            lines.append(s("%1 %2 %3 %4 %5 %6").arg(t.period, t.kind, t.category, t.merchant).arg(t.cents).arg(t.count));
        // -12.5 becomes -1250 cents and 100 becomes 10000. The two spaces before Payroll are its
        // empty category. The lines are not sorted here, so the totals must come in order of day.
        EXPECT_EQ(lines, (QStringList{s("2025-03-01 expense c Corner Deli -1250 1"), s("2025-03-02 income  Payroll 10000 1")}))
            << "run " << run;
    }
}

} // namespace
} // namespace fenlark::localbackend
