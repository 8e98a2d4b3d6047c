// A goal's funding plan through the embedded backend's function table: the period that holds
// today and what went into it, saving and removing a plan, and the values a plan may take.
#include "DemoHouseholdTest.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QJsonObject>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Saves funding plans on a single goal through fundingTargets:save and reads them back through
// fundingTargets:get as of a day the test picks. SetUp puts a new goal in the store for each test,
// and contributions are written straight to the store too, while plans go through the function
// table and so meet its checks. A test keeps working on that one goal: an accepted save replaces
// the plan before it and a refused one leaves it, so the order of the steps within a test matters.
class FundingTargetFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base goes first: the insert below needs the backend and the household id that come
        // from it.
        DemoHouseholdTest::SetUp();
        // The baseline of 30 is part of what the goal holds, so it lowers what a top-up plan still
        // needs, but it is no contribution and never shows up as funded in a period.
        goal = backend->store().insert(s("savingsGoals"), {{s("householdId"), demo}, {s("name"), s("Bike")}, {s("targetAmount"), 900},
                                                           {s("isActive"), true}, {s("baselineAmount"), 30}});
    }
    void contribute(double amount, const char *day)
    {
        backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), goal}, {s("amount"), amount},
                                                            {s("type"), s("manual")}, {s("date"), s(day)}});
    }
    FunctionResult save(const QJsonValue &target, const QString &user = s("owner1"))
    {
        // A null target goes through here as well and removes the plan. The user is a plain
        // QString, so a signed-out call can't be made with this helper and has to use call()
        // directly.
        return call(FunctionKind::Mutation, "fundingTargets:save", {{s("goalId"), goal}, {s("target"), target}}, user);
    }
    QJsonValue get(const char *today)
    {
        // Noon local time stands for the day, well away from midnight on either side, where a
        // shift of an hour could land on the neighbouring date.
        const qint64 at = QDateTime(QDate::fromString(s(today), Qt::ISODate), QTime(12, 0)).toMSecsSinceEpoch();
        auto result = call(FunctionKind::Query, "fundingTargets:get", {{s("goalId"), goal}}, s("owner1"), at);
        EXPECT_TRUE(result) << (result ? "" : result.error().message.toStdString());
        // A refused query also comes back as null, the same value as "no plan"; the EXPECT above
        // is what tells the two apart in the test's result.
        return result ? *result : QJsonValue();
    }
    static QJsonObject plan(double amount, const char *cadence, const char *behavior, const char *start)
    {
        // Exactly the four fields a stored plan has, so a test can compare this object with the
        // stored one as a whole.
        return {{s("amount"), amount}, {s("cadence"), s(cadence)}, {s("behavior"), s(behavior)}, {s("startDate"), s(start)}};
    }

    QString goal;
};

// The period holding today counts from the first day; what positive contributions put in it is
// funded; a top-up plan needs what the goal lacks of the amount instead.
TEST_F(FundingTargetFunctionsTest, ThePeriodHoldingTodayAndWhatWentIntoIt)
{
    contribute(20, "2025-03-02");
    contribute(15, "2025-03-05");
    contribute(-10, "2025-03-06"); // a withdrawal funds nothing
    contribute(40, "2025-02-27");
    struct Case {
        const char *name;
        QJsonObject plan;
        const char *today;
        const char *from, *to;
        bool notStarted;
        double funded, remaining, perMonth;
    };
    // Both ends of a period are inclusive. Weeks from 17 February run to the 23rd, to 2 March,
    // then 3 to 9 March, so the 20 of 2 March just misses the third. Of 50 a week 15 is in and 35
    // remains, and 50 * 52 / 12 gives 216.67 a month. From the 31st, February's period starts on
    // the 28th, a day after the 40 came in.
    const Case cases[] = {
        {"weekly, third week", plan(50, "weekly", "setAside", "2025-02-17"), "2025-03-05", "2025-03-03", "2025-03-09", false, 15, 35, 216.67},
        {"weekly, on its first day", plan(50, "weekly", "setAside", "2025-02-17"), "2025-03-03", "2025-03-03", "2025-03-09", false, 15, 35, 216.67},
        {"monthly from the 31st", plan(100, "monthly", "setAside", "2025-01-31"), "2025-03-05", "2025-02-28", "2025-03-30", false, 35, 65, 100},
        {"monthly, funded past the amount", plan(30, "monthly", "setAside", "2025-03-01"), "2025-03-15", "2025-03-01", "2025-03-31", false, 35, 0, 30},
        {"annual", plan(1200, "annual", "setAside", "2024-06-01"), "2025-03-05", "2024-06-01", "2025-05-31", false, 75, 1125, 100},
        {"not started", plan(100, "monthly", "setAside", "2025-04-10"), "2025-03-05", "2025-04-10", "2025-05-09", true, 0, 100, 100},
        // The goal holds 30 + 20 + 15 - 10 + 40 = 95.
        {"top up", plan(120, "monthly", "refill", "2025-03-01"), "2025-03-15", "2025-03-01", "2025-03-31", false, 35, 25, 120},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(save(c.plan));
        // With today on 3 March the 15 dated 5 March already counts: funding covers the whole
        // period, not just the days up to today.
        const QJsonObject t = get(c.today).toObject();
        for (const char *key : {"amount", "cadence", "behavior", "startDate", "periodStart", "periodEnd", "remaining", "fundedThisPeriod",
                                "monthlyEquivalent", "notStarted", "previewContribution", "remainingAfterPreview"})
            EXPECT_TRUE(t.contains(s(key))) << key;
        EXPECT_EQ(t.value(s("startDate")), c.plan.value(s("startDate")));
        EXPECT_EQ(t.value(s("periodStart")).toString(), s(c.from));
        EXPECT_EQ(t.value(s("periodEnd")).toString(), s(c.to));
        EXPECT_EQ(t.value(s("notStarted")).toBool(), c.notStarted);
        EXPECT_DOUBLE_EQ(t.value(s("fundedThisPeriod")).toDouble(), c.notStarted ? 0 : c.funded);
        // Never below zero: 35 put into a plan of 30 leaves 0. The top-up case takes the goal's
        // balance instead, 120 - 95 = 25, though its funded figure is still 35.
        EXPECT_DOUBLE_EQ(t.value(s("remaining")).toDouble(), c.remaining);
        EXPECT_DOUBLE_EQ(t.value(s("monthlyEquivalent")).toDouble(), c.perMonth);
        // Only the sum is held to, so the preview may suggest any split as long as its two parts
        // make up what remains.
        EXPECT_DOUBLE_EQ(t.value(s("previewContribution")).toDouble() + t.value(s("remainingAfterPreview")).toDouble(), c.remaining);
    }
}

TEST_F(FundingTargetFunctionsTest, ASavedPlanIsReplacedOrRemovedAndChecked)
{
    EXPECT_TRUE(get("2025-03-15").isNull()) << "no plan yet";
    ASSERT_TRUE(save(plan(25.004, "weekly", "setAside", "2025-03-03")));
    // Amounts are kept in whole cents, so 25.004 comes back as 25. The same rounding turns the
    // 0.001 further down into nothing, which is refused.
    EXPECT_EQ(get("2025-03-15").toObject().value(s("amount")).toDouble(), 25);
    ASSERT_TRUE(save(plan(40, "annual", "refill", "2025-01-01")));
    EXPECT_EQ(get("2025-03-15").toObject().value(s("cadence")).toString(), s("annual"));
    const QJsonObject stored = backend->store().get(s("savingsGoals"), goal)->value(s("fundingTarget")).toObject();
    // Compared as a whole object: the weekly plan saved before must leave no field behind, and no
    // derived value such as a period may be stored with the plan.
    EXPECT_EQ(stored, plan(40, "annual", "refill", "2025-01-01"));

    struct Case {
        const char *name;
        QJsonValue target;
        QString user;
        const char *code;
    };
    // The viewer's case sends null, a target the owner may send, so the refusal can come from the
    // role alone and shows that removing a plan needs the same right as setting one.
    const Case cases[] = {
        {"a daily plan", plan(40, "daily", "refill", "2025-01-01"), s("owner1"), "INVALID_PLAN"},
        {"an unknown style", plan(40, "weekly", "stash", "2025-01-01"), s("owner1"), "INVALID_PLAN"},
        {"nothing each period", plan(0.001, "weekly", "refill", "2025-01-01"), s("owner1"), "INVALID_PLAN"},
        {"a huge amount", plan(5e12, "weekly", "refill", "2025-01-01"), s("owner1"), "INVALID_PLAN"},
        {"no such day", plan(40, "weekly", "refill", "2025-13-01"), s("owner1"), "INVALID_DATE"},
        {"a viewer", QJsonValue::Null, s("viewer1"), "FORBIDDEN"},
    };
    for (const auto &c : cases) {
        const auto result = save(c.target, c.user);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().code(), s(c.code)) << c.name;
    }
    EXPECT_EQ(backend->store().get(s("savingsGoals"), goal)->value(s("fundingTarget")).toObject(), stored) << "left as it was";
    EXPECT_EQ(call(FunctionKind::Mutation, "fundingTargets:save", {{s("goalId"), goal}, {s("target"), plan(40, "weekly", "refill", "2025-01-01")}},
                   std::nullopt).error().code(), s("UNAUTHENTICATED")) << "signed out";

    ASSERT_TRUE(save(QJsonValue::Null));
    EXPECT_TRUE(get("2025-03-15").isNull()) << "null removes the plan";
    EXPECT_FALSE(save(plan(40, "weekly", "refill", "2025-01-01"), s("stranger")));

    // A goal that follows its account's balance is only ever topped up.
    backend->store().patch(s("savingsGoals"), goal, {{s("fundingMode"), s("accountBalance")}});
    ASSERT_TRUE(save(plan(40, "weekly", "setAside", "2025-01-01")));
    // The set-aside plan is accepted, not refused, and reads back as a top-up.
    EXPECT_EQ(get("2025-03-15").toObject().value(s("behavior")).toString(), s("refill"));
}

} // namespace
} // namespace fenlark::localbackend
