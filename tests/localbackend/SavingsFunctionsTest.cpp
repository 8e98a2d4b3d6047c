// The embedded backend's savings goals functions, called straight through its function table:
// the demo goals and their progress, the contribution writes, and the household and role checks.
#include "DemoHouseholdTest.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Runs the savings functions against the demo household's four goals, with one more goal placed in
// another household. Most checks read goals back through the query functions after each write, so
// the amounts are the ones a caller would see. The store is read directly where no query would
// show the answer, as for contributions whose goal is gone.
class SavingsFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        // An active goal with a target of 500. If it leaked into the demo household, the goal
        // counts and the target total below would be off.
        foreignGoal = backend->store().insert(
            s("savingsGoals"), {{s("householdId"), other}, {s("name"), s("Boat")}, {s("targetAmount"), 500}, {s("isActive"), true}});
    }
    // A refusal is recorded as a test failure and the caller gets a null value, so later lookups
    // find nothing instead of crashing.
    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        auto result = call(FunctionKind::Query, name, args);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // Queries afresh on each call, so it shows the effect of the latest write. Inactive goals are
    // included so that an archived one can still be found; a name with no match gives an empty
    // object.
    QJsonObject goalNamed(const QString &name)
    {
        for (const auto &g : query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray())
            if (g.toObject().value(s("name")).toString() == name)
                return g.toObject();
        return {};
    }
    // Joins message and code because a check may look for either: "NOT_FOUND" is a code, while a
    // validator failure is recognised by its message. Gives an empty string for a success.
    static QString errorText(const FunctionResult &result)
    {
        return result ? QString() : result.error().message + QLatin1Char(' ') + result.error().code();
    }

    QString foreignGoal;
};

TEST_F(SavingsFunctionsTest, DemoGoalsCarryTheirProgressAndTotals)
{
    const QJsonArray goals = query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray();
    ASSERT_EQ(goals.size(), 4);
    for (const auto &value : goals) {
        const QJsonObject g = value.toObject();
        // The household's id is handed out under the key clerkOrgId, and the stored key
        // householdId must not appear.
        EXPECT_EQ(g.value(s("clerkOrgId")).toString(), demo);
        EXPECT_FALSE(g.contains(s("householdId")));
        EXPECT_TRUE(g.value(s("color")).toString().startsWith(QLatin1Char('#')));
        EXPECT_FALSE(g.value(s("icon")).toString().isEmpty());
        EXPECT_TRUE(g.value(s("contributionCount")).isDouble());
        EXPECT_NE(g.value(s("name")).toString(), s("Boat")) << "another household's goal";
    }
    const QJsonObject fund = goalNamed(s("Emergency fund"));
    // Eight deposits of 850 make 6800, and less the 400 withdrawn that leaves 6400. Against a
    // target of 10000 this is the 64 percent checked next.
    EXPECT_EQ(fund.value(s("currentAmount")).toDouble(), 8 * 850 - 400) << "deposits less the withdrawal";
    EXPECT_EQ(fund.value(s("percentComplete")).toDouble(), 64);
    // A goal without a target date leaves the key out instead of sending an empty one.
    EXPECT_FALSE(fund.contains(s("targetDate")));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("targetDate")).toString(), s("2025-07-15"));
    const QJsonObject laptop = goalNamed(s("New laptop"));
    // Saved equals target, which makes this the one goal counted in goalsReached below.
    EXPECT_EQ(laptop.value(s("currentAmount")).toDouble(), laptop.value(s("targetAmount")).toDouble());
    EXPECT_EQ(laptop.value(s("percentComplete")).toDouble(), 100);

    const QJsonObject summary = query("savingsGoals:getSavingsGoalSummary").toObject();
    EXPECT_EQ(summary.value(s("totalGoals")).toInt(), 4);
    EXPECT_EQ(summary.value(s("activeGoals")).toInt(), 4);
    EXPECT_EQ(summary.value(s("goalsReached")).toInt(), 1);
    // The four demo targets add up to 15800; the other household's 500 would make it 16300.
    EXPECT_EQ(summary.value(s("totalTarget")).toDouble(), 10000 + 3200 + 1800 + 800);
    // The amounts saved add up to 9470.
    EXPECT_EQ(summary.value(s("totalSaved")).toDouble(), 6400 + 1150 + 1800 + 120);

    const QJsonArray recent = query("savingsGoals:getAllContributions", {{s("limit"), 5}}).toArray();
    ASSERT_EQ(recent.size(), 5);
    // Dates are compared as text, which works because year-month-day strings sort in date order.
    // Contributions on the same day may come in either order.
    for (int i = 1; i < recent.size(); ++i)
        EXPECT_GE(recent[i - 1].toObject().value(s("date")).toString(), recent[i].toObject().value(s("date")).toString());
    EXPECT_FALSE(recent[0].toObject().value(s("goalName")).toString().isEmpty());
}

TEST_F(SavingsFunctionsTest, ContributionsMoveTheGoalAndArchivingHidesIt)
{
    // Keeps the id, since the goal can no longer be looked up by name once it is deleted for good.
    const QString trip = goalNamed(s("Summer trip")).value(s("_id")).toString();
    auto added = call(FunctionKind::Mutation, "savingsGoals:addManualContribution",
                      {{s("goalId"), trip}, {s("amount"), 50}, {s("date"), s("2025-03-14")}, {s("note"), s("  Bonus ")}});
    // Must stop the test on failure, because the next line dereferences the result.
    ASSERT_TRUE(added) << errorText(added).toStdString();
    const QString contribution = added->toString();
    // The trip starts at 1150, so a deposit of 50 gives 1200.
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1200);

    const QJsonObject detail = query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject();
    EXPECT_EQ(detail.value(s("goal")).toObject().value(s("name")).toString(), s("Summer trip"));
    // Finds the contribution added above by its id in a goal's detail, or gives an empty object
    // when it is not there.
    const auto contributionIn = [&](const QJsonObject &goalDetail) {
        for (const auto &c : goalDetail.value(s("contributions")).toArray())
            if (c.toObject().value(s("_id")).toString() == contribution)
                return c.toObject();
        return QJsonObject();
    };
    EXPECT_EQ(contributionIn(detail).value(s("note")).toString(), s("Bonus")) << "trimmed";

    // A negative amount is a withdrawal. This call leaves the note out on purpose, for the check
    // on it further down.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:updateContribution",
                     {{s("contributionId"), contribution}, {s("amount"), -30}, {s("date"), s("2025-03-14")}}));
    // The edit replaces the old amount and is not added to it: 1150 - 30 = 1120, where adding to
    // 1200 would give 1170.
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1120);
    const QJsonObject edited = contributionIn(query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject());
    EXPECT_EQ(edited.value(s("amount")).toDouble(), -30);
    EXPECT_FALSE(edited.contains(s("note"))) << "an edit without a note drops the old one";
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:removeContribution", {{s("contributionId"), contribution}}));
    // With the contribution removed, the goal is back at its starting amount.
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1150);

    // Despite its name this function only archives: the goal turns inactive and can be restored.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_FALSE(goalNamed(s("Summer trip")).value(s("isActive")).toBool()) << "archived, still listed";
    EXPECT_EQ(query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray().size(), 3);
    // The summary leaves archived goals out of totalGoals, so 4 become 3.
    EXPECT_EQ(query("savingsGoals:getSavingsGoalSummary").toObject().value(s("totalGoals")).toInt(), 3);
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:restoreSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).value(s("isActive")).toBool());

    // This one removes the goal itself. It runs after the restore, so the goal is active when it
    // is deleted.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:permanentlyDeleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).isEmpty());
    // Looks in the store itself, because a contribution left behind would have no goal to be
    // listed under.
    EXPECT_TRUE(backend->store().find(s("savingsContributions"), [&](const QJsonObject &c) {
        return c.value(s("goalId")).toString() == trip;
    }).isEmpty()) << "its history goes with it";
}

TEST_F(SavingsFunctionsTest, RefusesOtherHouseholdsViewersAndBadValues)
{
    const QString fund = goalNamed(s("Emergency fund")).value(s("_id")).toString();
    // An existing contribution of the demo household, so that the viewer's attempt to remove it
    // can fail only on the role.
    const QString ownContribution = query("savingsGoals:getSavingsGoal", {{s("goalId"), fund}})
                                        .toObject().value(s("contributions")).toArray().first().toObject().value(s("_id")).toString();
    // Inserted straight into the store because addManualContribution is the manual route, and this
    // case needs a contribution of another type.
    const QString roundUp = backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), fund},
                                                                                {s("amount"), 5}, {s("type"), s("roundUp")},
                                                                                {s("date"), s("2025-03-10")}});
    // One call that must be refused. The error is a piece of text to find in errorText(), so it
    // may be a code or part of a message; the name only labels a failure.
    struct Case
    {
        const char *name;
        const char *function;
        QJsonObject args;
        QString user;
        const char *error;
    };
    const QString owner = s("owner1"), viewer = s("viewer1");
    // Each case has one thing wrong and is otherwise well formed, so the expected error points to
    // the check that caught it. Another household's goal answers NOT_FOUND, while a viewer's write
    // inside the demo household answers FORBIDDEN.
    const std::vector<Case> cases = {
        {"read another household's goal", "savingsGoals:getSavingsGoal", {{s("goalId"), foreignGoal}}, owner, "NOT_FOUND"},
        {"archive another household's goal", "savingsGoals:deleteSavingsGoal", {{s("goalId"), foreignGoal}}, owner, "NOT_FOUND"},
        {"delete another household's goal", "savingsGoals:permanentlyDeleteSavingsGoal", {{s("goalId"), foreignGoal}}, owner,
         "NOT_FOUND"},
        {"deposit into another household's goal", "savingsGoals:addManualContribution",
         {{s("goalId"), foreignGoal}, {s("amount"), 5}, {s("date"), s("2025-03-01")}}, owner, "NOT_FOUND"},
        {"viewer archives", "savingsGoals:deleteSavingsGoal", {{s("goalId"), fund}}, viewer, "FORBIDDEN"},
        {"viewer deposits", "savingsGoals:addManualContribution", {{s("goalId"), fund}, {s("amount"), 5}, {s("date"), s("2025-03-01")}},
         viewer, "FORBIDDEN"},
        {"viewer removes", "savingsGoals:removeContribution", {{s("contributionId"), ownContribution}}, viewer, "FORBIDDEN"},
        {"zero amount", "savingsGoals:addManualContribution", {{s("goalId"), fund}, {s("amount"), 0}, {s("date"), s("2025-03-01")}},
         owner, "INVALID_AMOUNT"},
        {"not a day", "savingsGoals:addManualContribution", {{s("goalId"), fund}, {s("amount"), 5}, {s("date"), s("soon")}}, owner,
         "INVALID_DATE"},
        {"amount as text", "savingsGoals:addManualContribution", {{s("goalId"), fund}, {s("amount"), s("5")}, {s("date"), s("2025-03-01")}},
         owner, "Value does not match validator"},
        {"edit one from a transaction", "savingsGoals:updateContribution",
         {{s("contributionId"), roundUp}, {s("amount"), 9}, {s("date"), s("2025-03-01")}}, owner, "NOT_MANUAL"},
    };
    // Read after the roundUp insert, so that the insert cannot be mistaken for a change made by
    // one of the cases.
    const double before = goalNamed(s("Emergency fund")).value(s("currentAmount")).toDouble();
    for (const auto &c : cases) {
        // The function table needs the right kind for each call. Names with ":get" are queries, so
        // "savingsGoals:getSavingsGoal" is one and "savingsGoals:deleteSavingsGoal" is a mutation.
        const auto kind = QString::fromLatin1(c.function).contains(s(":get")) ? FunctionKind::Query : FunctionKind::Mutation;
        const auto result = call(kind, c.function, c.args, c.user);
        // An accepted call ends the test here, since it may have changed the data that later cases
        // depend on.
        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(errorText(result).contains(QLatin1String(c.error))) << c.name << ": " << errorText(result).toStdString();
    }
    // A refusal must also leave no trace: the refused deposits, edit and removal have not moved
    // the amount.
    EXPECT_EQ(goalNamed(s("Emergency fund")).value(s("currentAmount")).toDouble(), before);
    // Read from the store, as the owner cannot see this goal through the functions.
    EXPECT_TRUE(backend->store().get(s("savingsGoals"), foreignGoal));
    // The viewer's attempt to archive the fund had no effect either.
    EXPECT_TRUE(goalNamed(s("Emergency fund")).value(s("isActive")).toBool());
}

} // namespace
} // namespace fenlark::localbackend
