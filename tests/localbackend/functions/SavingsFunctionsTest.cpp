// The embedded backend's savings goals functions, called straight through its function table:
// the demo goals and their progress, the contribution writes, and the household and role checks;
// over loopback, the goals' links to accounts as owner, viewer, partner and neighbour, and an
// update's nulls and left-out keys.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <optional>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// Fixture for the savings tests: the demo household from the base class plus one goal of a second
// household, so a read or write that ignored the household would show. The helpers go through the
// function table, so what they return has passed the backend's own checks, while tests that need
// the raw row read backend->store() instead.
class SavingsFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base class has to run first, because the insert below already uses the backend and
        // the household ids.
        DemoHouseholdTest::SetUp();
        // The goal is active, so it would turn up in both the short and the full list if the
        // household filter failed. The insert returns the new row's id, which the tests use to try
        // to reach it.
        foreignGoal = backend->store().insert(
            s("savingsGoals"), {{s("householdId"), other}, {s("name"), s("Boat")}, {s("targetAmount"), 500}, {s("isActive"), true}});
    }
    // Runs a query that is expected to succeed. A refusal is recorded with EXPECT, since ASSERT
    // cannot be used in a function that returns a value, and a null value is returned; toArray()
    // and toObject() turn that into empties, so the test carries on and reports its other checks.
    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        auto result = call(FunctionKind::Query, name, args);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    // Fetches the list again on every call, so it shows the state after the latest write, and asks
    // for inactive goals so that an archived one is still found. The first match wins. Without a
    // match the object is empty, and its fields then read as 0, false or an empty string.
    QJsonObject goalNamed(const QString &name)
    {
        for (const auto &g : query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray())
            if (g.toObject().value(s("name")).toString() == name)
                return g.toObject();
        return {};
    }
    // Joins the message and the code with a space, so a single contains() can match either of
    // them. A successful result gives an empty string.
    static QString errorText(const FunctionResult &result)
    {
        return result ? QString() : result.error().message + QLatin1Char(' ') + result.error().code();
    }

    // Id of the other household's "Boat" goal, set anew for each test by SetUp.
    QString foreignGoal;
};

// Reads the same goals in three ways: as a list, as a summary and as recent contributions. The
// figures gathered while walking the list are later held against the summary, so the two queries
// have to agree with each other as well as with the demo numbers.
TEST_F(SavingsFunctionsTest, DemoGoalsCarryTheirProgressAndTotals)
{
    const QJsonArray goals = query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray();
    ASSERT_EQ(goals.size(), 8);
    // Gathered over the active goals alone, because the list above leaves the archived one out.
    double saved = 0, target = 0;
    int reached = 0;
    for (const auto &value : goals) {
        const QJsonObject g = value.toObject();
        // The household id goes out under the name clerkOrgId; the stored key householdId must not
        // appear beside it.
        EXPECT_EQ(g.value(s("clerkOrgId")).toString(), demo);
        EXPECT_FALSE(g.contains(s("householdId")));
        EXPECT_FALSE(g.contains(s("fundingTarget"))) << "the plan is read on its own";
        EXPECT_TRUE(g.value(s("color")).toString().startsWith(QLatin1Char('#')));
        EXPECT_FALSE(g.value(s("icon")).toString().isEmpty());
        // isDouble() is true for any JSON number and false for a missing key, so a goal without
        // contributions would still have to send a 0.
        EXPECT_TRUE(g.value(s("contributionCount")).isDouble());
        EXPECT_FALSE(g.value(s("accountName")).toString().isEmpty());
        EXPECT_NE(g.value(s("name")).toString(), s("Boat")) << "another household's goal";
        EXPECT_NE(g.value(s("name")).toString(), s("Jordan's bike")) << "the partner's private goal";
        saved += g.value(s("currentAmount")).toDouble();
        target += g.value(s("targetAmount")).toDouble();
        // The comparison adds 1 when the goal has reached its target and 0 otherwise; a goal
        // exactly at its target counts as reached.
        reached += g.value(s("currentAmount")).toDouble() >= g.value(s("targetAmount")).toDouble();
    }
    const QJsonObject fund = goalNamed(s("Emergency fund"));
    // Eight transfers of 400 make 3200, and the withdrawal of 400 leaves 2800. A withdrawal is
    // therefore a contribution with a negative effect on the goal.
    EXPECT_EQ(fund.value(s("currentAmount")).toDouble(), 8 * 400 - 400) << "eight monthly transfers less the withdrawal";
    EXPECT_EQ(fund.value(s("percentComplete")).toDouble(), 28);
    // A goal without a target date leaves the key out of the answer, where a null would still
    // count as contained.
    EXPECT_FALSE(fund.contains(s("targetDate")));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("targetDate")).toString(), s("2025-07-15"));
    // 1150 and 250 make 1400, the starting figure that the contribution test below counts from.
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1150 + 250) << "and its part of the last paycheck";
    EXPECT_EQ(goalNamed(s("Kitchen refresh")).value(s("contributionCount")).toInt(), 7);
    const QJsonObject laptop = goalNamed(s("New laptop"));
    // This goal sits exactly on its target, which is the edge case for goalsReached and for a
    // percentage of 100.
    EXPECT_EQ(laptop.value(s("currentAmount")).toDouble(), laptop.value(s("targetAmount")).toDouble());
    EXPECT_EQ(laptop.value(s("percentComplete")).toDouble(), 100);
    EXPECT_EQ(goalNamed(s("Rainy day cushion")).value(s("fundingMode")).toString(), s("accountBalance"));
    EXPECT_FALSE(goalNamed(s("Old car repairs")).value(s("isActive")).toBool());

    const QJsonObject summary = query("savingsGoals:getSavingsGoalSummary").toObject();
    const qint64 everyGoal = query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray().size();
    ASSERT_EQ(everyGoal, 9) << "the active ones and the archived car repairs";
    EXPECT_EQ(summary.value(s("totalGoals")).toInt(), everyGoal) << "every goal, archived ones too";
    EXPECT_EQ(summary.value(s("activeGoals")).toInt(), 8);
    EXPECT_EQ(summary.value(s("goalsReached")).toInt(), reached);
    // The target, saved and reached figures were summed over the eight active goals, so the
    // archived goal counts in totalGoals (nine) but adds nothing to the money or to goalsReached.
    EXPECT_DOUBLE_EQ(summary.value(s("totalTarget")).toDouble(), target) << "the goals' own figures, added up";
    // Sums of doubles can differ in their last digits when the terms are added in another order,
    // hence a tolerance, here far below one cent.
    EXPECT_NEAR(summary.value(s("totalSaved")).toDouble(), saved, 0.001);

    const QJsonArray recent = query("savingsGoals:getAllContributions", {{s("limit"), 5}}).toArray();
    ASSERT_EQ(recent.size(), 5);
    // Newest first. The dates are year-month-day text with leading zeros, so comparing them as
    // strings gives the order of the days; two contributions on the same day may stand in either
    // order.
    for (int i = 1; i < recent.size(); ++i)
        EXPECT_GE(recent[i - 1].toObject().value(s("date")).toString(), recent[i].toObject().value(s("date")).toString());
    EXPECT_FALSE(recent[0].toObject().value(s("goalName")).toString().isEmpty());
    // Each is the stored contribution less its household and account, with its goal's name and
    // colour (when it has one).
    for (const QJsonValue &row : recent) {
        // Rebuilds the expected answer from the stored row and compares whole objects, so a stored
        // key that slipped into the answer fails the test just as a missing one does.
        QJsonObject expected = *backend->store().get(s("savingsContributions"), row.toObject().value(s("_id")).toString());
        const QJsonObject goal = *backend->store().get(s("savingsGoals"), expected.value(s("goalId")).toString());
        expected.remove(s("householdId"));
        expected.remove(s("accountId"));
        expected.insert(s("goalName"), goal.value(s("name")));
        if (goal.contains(s("color")))
            expected.insert(s("goalColor"), goal.value(s("color")));
        EXPECT_EQ(row.toObject(), expected);
    }
    // Twenty more rows lift the household's contributions from 37 to 57. With 37 the default limit
    // of 50 could not be seen at work; with 57 the default cuts the list and a limit of 200
    // returns them all. They are added after the totals were checked, because they change the
    // fund's saved amount.
    backend->server().write([&] {
        for (int i = 0; i < 20; ++i)
            backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), fund.value(s("_id"))}, {s("amount"), 5},
                                                                {s("type"), s("manual")}, {s("date"), s("2024-01-01")}});
    });
    EXPECT_EQ(query("savingsGoals:getAllContributions").toArray().size(), 50) << "50 unless asked";
    EXPECT_EQ(query("savingsGoals:getAllContributions", {{s("limit"), 200}}).toArray().size(), 37 + 20);

    // A new household starts with nothing to show.
    backend->store().insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
    // The fixture's goal belongs to this very household, so it has to go before the household can
    // count as empty.
    backend->store().remove(s("savingsGoals"), foreignGoal);
    // Asks as the neighbour, whose membership was stored just above; without that row this user
    // would belong to no household here.
    const auto fresh = [&](const char *name, const QJsonObject &args) { return *call(FunctionKind::Query, name, args, s("neighbour1")); };
    EXPECT_TRUE(fresh("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray().isEmpty());
    EXPECT_TRUE(fresh("savingsGoals:getAllContributions", {}).toArray().isEmpty());
    // Comparing the whole object requires the five figures to be present as zeros, not left out,
    // and allows no further key.
    EXPECT_EQ(fresh("savingsGoals:getSavingsGoalSummary", {}).toObject(),
              (QJsonObject{{s("totalGoals"), 0}, {s("activeGoals"), 0}, {s("totalSaved"), 0}, {s("totalTarget"), 0}, {s("goalsReached"), 0}}));
}

// Follows one goal through its life. Its saved amount goes from 1400 to 1450 with a deposit of 50,
// to 1370 when that deposit is edited to -30, and back to 1400 when it is removed. The goal is
// then archived, restored and finally deleted for good.
TEST_F(SavingsFunctionsTest, ContributionsMoveTheGoalAndArchivingHidesIt)
{
    const QString trip = goalNamed(s("Summer trip")).value(s("_id")).toString();
    auto added = call(FunctionKind::Mutation, "savingsGoals:addManualContribution",
                      {{s("goalId"), trip}, {s("amount"), 50}, {s("date"), s("2025-03-14")}, {s("note"), s("  Bonus ")}});
    ASSERT_TRUE(added) << errorText(added).toStdString();
    // The mutation answers with the new contribution's id, which the edit and the removal below
    // need.
    const QString contribution = added->toString();
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1450);

    const QJsonObject detail = query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject();
    EXPECT_EQ(detail.value(s("goal")).toObject().value(s("name")).toString(), s("Summer trip"));
    // Finds the contribution by its id in a goal's detail answer, or returns an empty object when
    // it is not listed.
    const auto contributionIn = [&](const QJsonObject &goalDetail) {
        for (const auto &c : goalDetail.value(s("contributions")).toArray())
            if (c.toObject().value(s("_id")).toString() == contribution)
                return c.toObject();
        return QJsonObject();
    };
    EXPECT_EQ(contributionIn(detail).value(s("note")).toString(), s("Bonus")) << "trimmed";

    // An edit replaces the old amount instead of adding to it: 1400 - 30 gives 1370, where adding
    // would have given 1420. Negative amounts are accepted as withdrawals. The note is left out on
    // purpose, for the check that follows.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:updateContribution",
                     {{s("contributionId"), contribution}, {s("amount"), -30}, {s("date"), s("2025-03-14")}}));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1370);
    const QJsonObject edited = contributionIn(query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject());
    EXPECT_EQ(edited.value(s("amount")).toDouble(), -30);
    // Contributions differ from goals here: an update of a goal keeps the keys it leaves out, as a
    // later test shows.
    EXPECT_FALSE(edited.contains(s("note"))) << "an edit without a note drops the old one";
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:removeContribution", {{s("contributionId"), contribution}}));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1400);

    // deleteSavingsGoal archives: it turns isActive off and leaves the row and its contributions
    // in place. The active count falls from 8 to 7 while the total stays at 9. Removing the row
    // takes permanentlyDeleteSavingsGoal.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_FALSE(goalNamed(s("Summer trip")).value(s("isActive")).toBool()) << "archived, still listed";
    EXPECT_EQ(query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray().size(), 7);
    const QJsonObject archivedSummary = query("savingsGoals:getSavingsGoalSummary").toObject();
    EXPECT_EQ(archivedSummary.value(s("activeGoals")).toInt(), 7);
    EXPECT_EQ(archivedSummary.value(s("totalGoals")).toInt(), 9) << "an archived goal is still a goal";
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:restoreSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).value(s("isActive")).toBool());

    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:permanentlyDeleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).isEmpty());
    // Searches the store itself, since a query that reaches contributions through their goal could
    // not show rows whose goal is gone.
    EXPECT_TRUE(backend->store().find(s("savingsContributions"), [&](const QJsonObject &c) {
        return c.value(s("goalId")).toString() == trip;
    }).isEmpty()) << "its history goes with it";
}

// Each case is a call that must fail, with the user who makes it and a piece of the expected
// error. The checks after the loop make sure that the refused writes changed nothing.
TEST_F(SavingsFunctionsTest, RefusesOtherHouseholdsViewersAndBadValues)
{
    const QString fund = goalNamed(s("Emergency fund")).value(s("_id")).toString();
    // A real contribution of the fund, so that the viewer's attempt to remove it is refused for
    // the role and not for an unknown id.
    const QString ownContribution = query("savingsGoals:getSavingsGoal", {{s("goalId"), fund}})
                                        .toObject().value(s("contributions")).toArray().first().toObject().value(s("_id")).toString();
    // A contribution whose type is not manual, which updateContribution must refuse to edit. It is
    // stored before the fund's amount is noted below, so whatever it adds is in both readings.
    const QString roundUp = backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), fund},
                                                                                {s("amount"), 5}, {s("type"), s("roundUp")},
                                                                                {s("date"), s("2025-03-10")}});
    struct Case
    {
        const char *name;
        const char *function;
        QJsonObject args;
        QString user;
        // Looked for anywhere in the message or the code, because the wrongly typed amount is
        // recognised by its message and the other cases by their code.
        const char *error;
    };
    const QString owner = s("owner1"), viewer = s("viewer1");
    // Another household's goal answers NOT_FOUND, as an id that does not exist would, so the
    // caller does not learn that it is there. A viewer can already see the fund and is told
    // FORBIDDEN. An amount sent as text fails the argument validator, before the amount's own
    // rule, INVALID_AMOUNT, can apply.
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
    const double before = goalNamed(s("Emergency fund")).value(s("currentAmount")).toDouble();
    for (const auto &c : cases) {
        // The call needs the right kind, and the name tells it: reads start with "get" after the
        // colon. The colon matters, because "fundingTargets" has "get" in the middle of a word.
        const auto kind = QString::fromLatin1(c.function).contains(s(":get")) ? FunctionKind::Query : FunctionKind::Mutation;
        const auto result = call(kind, c.function, c.args, c.user);
        // ASSERT stops the test here, because the next line reads an error that a successful
        // result does not have.
        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(errorText(result).contains(QLatin1String(c.error))) << c.name << ": " << errorText(result).toStdString();
    }
    // The same deposits and withdrawals give the same double, so an exact comparison will do.
    EXPECT_EQ(goalNamed(s("Emergency fund")).value(s("currentAmount")).toDouble(), before);
    EXPECT_TRUE(backend->store().get(s("savingsGoals"), foreignGoal));
    EXPECT_TRUE(goalNamed(s("Emergency fund")).value(s("isActive")).toBool());
}

// A goal links only an account its writer may see; a goal on another member's private account is
// that member's alone: the others find it in no list, no total, no recent contribution and under
// no id, and cannot write to it.
TEST_F(SavingsFunctionsTest, AnotherMembersPrivateGoalIsInNoAnswer)
{
    using fixture::LoopbackMember;
    // The writes and reads below go over loopback as four signed-in members, while db looks at the
    // stored rows directly to prepare the scene and to check the outcome.
    auto &db = backend->store();
    db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
    // The partner's user id is not a fixed text like "owner1", so it is looked up through the
    // Person key.
    const QString partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    QHash<QString, QString> account;
    // Maps account names to ids within the demo household. A name that is not there gives an empty
    // id later on, without an error.
    for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
    const QString theirs = account.value(s("Jordan's Checking")), mine = account.value(s("Personal Savings"));
    QString linked, linkedContribution;
    // Stored directly, which passes by the functions' role and account checks. The contribution
    // names no account of its own, so hiding it from the others has to go through its goal and
    // that goal's account.
    backend->server().write([&] {
        linked = db.insert(s("savingsGoals"), {{s("householdId"), demo}, {s("name"), s("Jordan's bike")}, {s("targetAmount"), 900},
                                               {s("isActive"), true}, {s("accountId"), theirs}});
        linkedContribution = db.insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), linked}, {s("amount"), 75},
                                                                    {s("type"), s("manual")}, {s("date"), s("2025-03-15")}});
    });
    // Signs a user in over loopback. The members are held by pointer, and the case table borrows
    // those pointers, so the four variables below must outlive it.
    const auto member = [&](const QString &user) {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    };
    const auto owner = member(s("owner1")), viewer = member(s("viewer1")), partner = member(partnerId), neighbour = member(s("neighbour1"));
    // Arguments that are valid as they stand. insert() replaces a key that is already there, so a
    // case names just the value it wants to change or add.
    const auto goal = [](const QJsonObject &extra) {
        QJsonObject args{{s("name"), s("Canoe")}, {s("targetAmount"), 500}, {s("color"), s("#2C4D75")}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    };
    struct Case {
        const char *name;
        LoopbackMember *who;
        const char *function;
        QJsonObject args;
        const char *code; // "" for a write that goes through
    };
    // The order matters: the refusals come first and the two writes that go through come last. The
    // owner's update with a null account would cut the goal loose from the partner's account and
    // so make it visible to the household; it must fail as NOT_FOUND. The partner's update renames
    // the goal but keeps the account, so the goal is still private for the checks below. A goal
    // that follows a balance without naming an account is refused as INVALID_GOAL.
    const Case cases[] = {
        {"a partner's private account", owner.get(), "savingsGoals:createSavingsGoal", goal({{s("accountId"), theirs}}), "NOT_FOUND"},
        {"another household's account", neighbour.get(), "savingsGoals:createSavingsGoal", goal({{s("accountId"), account.value(s("Home"))}}),
         "NOT_FOUND"},
        {"another household's goal", neighbour.get(), "savingsGoals:updateSavingsGoal", goal({{s("goalId"), linked}}), "NOT_FOUND"},
        {"a partner's private goal", owner.get(), "savingsGoals:updateSavingsGoal", goal({{s("goalId"), linked}, {s("accountId"), QJsonValue::Null}}),
         "NOT_FOUND"},
        {"archive a partner's private goal", owner.get(), "savingsGoals:deleteSavingsGoal", {{s("goalId"), linked}}, "NOT_FOUND"},
        {"deposit into a partner's private goal", owner.get(), "savingsGoals:addManualContribution",
         {{s("goalId"), linked}, {s("amount"), 5}, {s("date"), s("2025-03-01")}}, "NOT_FOUND"},
        {"edit a partner's private goal's contribution", owner.get(), "savingsGoals:updateContribution",
         {{s("contributionId"), linkedContribution}, {s("amount"), 5}, {s("date"), s("2025-03-01")}}, "NOT_FOUND"},
        {"a viewer's goal", viewer.get(), "savingsGoals:createSavingsGoal", goal({}), "FORBIDDEN"},
        {"following no account", owner.get(), "savingsGoals:createSavingsGoal", goal({{s("fundingMode"), s("accountBalance")}}), "INVALID_GOAL"},
        {"the owner's own private account", owner.get(), "savingsGoals:createSavingsGoal",
         goal({{s("accountId"), mine}, {s("fundingMode"), s("accountBalance")}, {s("includeExistingBalance"), true}}), ""},
        {"the partner's own private account", partner.get(), "savingsGoals:updateSavingsGoal",
         goal({{s("goalId"), linked}, {s("name"), s("Jordan's new bike")}, {s("accountId"), theirs}}), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate(c.function, c.args)), s(c.code)) << c.name;
    EXPECT_EQ(db.get(s("savingsGoals"), linked)->value(s("name")).toString(), s("Jordan's new bike"));

    // The ids a member gets in the full list. The answer has two layers, and both must hold before
    // the value is read; if either fails, the list is empty.
    const auto goalIds = [](LoopbackMember &who) {
        QStringList ids;
        const auto list = who.query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}});
        for (const auto &g : list && *list ? (*list)->toArray() : QJsonArray())
            ids.append(g.toObject().value(s("_id")).toString());
        return ids;
    };
    // Asks for 200, the highest limit accepted, so that the default of 50 cannot be the reason a
    // contribution is absent.
    const auto recentGoals = [](LoopbackMember &who) {
        QStringList ids;
        const auto list = who.query("savingsGoals:getAllContributions", {{s("limit"), 200}});
        for (const auto &c : list && *list ? (*list)->toArray() : QJsonArray())
            ids.append(c.toObject().value(s("goalId")).toString());
        return ids;
    };
    // Compares the summary's two counts with the lengths of the lists the same member receives. A
    // hidden goal that was still counted would make the summary larger than the list and give its
    // existence away.
    const auto totalsAgree = [](LoopbackMember &who) {
        const auto summary = who.query("savingsGoals:getSavingsGoalSummary");
        const auto active = who.query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}});
        const auto all = who.query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}});
        return summary && *summary && active && *active && all && *all
            && (*summary)->toObject().value(s("activeGoals")).toInt() == (*active)->toArray().size()
            && (*summary)->toObject().value(s("totalGoals")).toInt() == (*all)->toArray().size();
    };
    // The partner's view comes first: it shows that the goal and its contribution can be found by
    // these helpers, which gives weight to the absences checked for the others.
    EXPECT_TRUE(goalIds(*partner).contains(linked));
    EXPECT_TRUE(recentGoals(*partner).contains(linked));
    const auto theirDetail = partner->query("savingsGoals:getSavingsGoal", {{s("goalId"), linked}});
    EXPECT_TRUE(theirDetail && *theirDetail && (*theirDetail)->isObject());
    for (LoopbackMember *who : {owner.get(), viewer.get()}) {
        EXPECT_FALSE(goalIds(*who).contains(linked));
        EXPECT_FALSE(recentGoals(*who).contains(linked));
        EXPECT_TRUE(totalsAgree(*who)) << "out of the totals too";
        EXPECT_EQ(LoopbackMember::refusalCode(who->query("savingsGoals:getSavingsGoal", {{s("goalId"), linked}})), s("NOT_FOUND"));
        // The plan is read by another function, under the goal's id, so it needs the same
        // visibility check as the goal itself.
        EXPECT_EQ(LoopbackMember::refusalCode(who->query("fundingTargets:get", {{s("goalId"), linked}})), s("NOT_FOUND"));
    }
    // Equality, not contains(): the neighbour sees the one goal of that household, nothing of the
    // demo household, and no trace of the refused create.
    EXPECT_EQ(goalIds(*neighbour), QStringList{foreignGoal});
    // Searches the goals of all households. The refused creates used the name "Canoe" too, so any
    // of them that had been stored would raise the count above one.
    const auto byName = db.find(s("savingsGoals"), [](const QJsonObject &g) { return g.value(s("name")).toString() == s("Canoe"); });
    ASSERT_EQ(byName.size(), 1) << "only the owner's own link was made";
    EXPECT_FALSE(goalIds(*partner).contains(byName.first().value(s("_id")).toString())) << "the owner's private goal, the other way round";
}

// An update reads a null as "clear" and a key left out as "keep"; the icon and the colour clear
// the same way.
TEST_F(SavingsFunctionsTest, AnUpdateClearsNullsAndKeepsWhatItLeavesOut)
{
    // Borrows the account of a goal this caller can see, so the link passes the account check.
    const QString account = goalNamed(s("Summer trip")).value(s("accountId")).toString();
    auto made = call(FunctionKind::Mutation, "savingsGoals:createSavingsGoal",
                     {{s("name"), s(" Canoe ")}, {s("targetAmount"), 500}, {s("color"), s("#2C4D75")}, {s("icon"), s("\U0001F6F6")},
                      {s("description"), s("Red one")}, {s("accountId"), account}, {s("targetDate"), s("2025-09-01")}});
    ASSERT_TRUE(made) << errorText(made).toStdString();
    const QString id = made->toString();
    // Reads the stored row, not the answer of a query. contains() is true for a key that holds a
    // null, so the checks below require a cleared key to be gone from the row.
    const auto stored = [&] { return *backend->store().get(s("savingsGoals"), id); };
    EXPECT_EQ(stored().value(s("name")).toString(), s("Canoe"));

    // Sends the id and one field; the six other values given at creation must survive.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:updateSavingsGoal", {{s("goalId"), id}, {s("name"), s("Kayak")}}));
    QJsonObject goal = stored();
    EXPECT_EQ(goal.value(s("name")).toString(), s("Kayak"));
    for (const char *kept : {"targetAmount", "color", "icon", "description", "accountId", "targetDate"})
        EXPECT_TRUE(goal.contains(s(kept))) << kept << " kept when left out";

    // Mixes the three cases in one call: a new value for the target, nulls for four fields, and
    // the name and colour left out.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:updateSavingsGoal",
                     {{s("goalId"), id}, {s("targetAmount"), 650}, {s("icon"), QJsonValue::Null}, {s("description"), QJsonValue::Null},
                      {s("accountId"), QJsonValue::Null}, {s("targetDate"), QJsonValue::Null}}));
    goal = stored();
    EXPECT_EQ(goal.value(s("targetAmount")).toDouble(), 650);
    for (const char *cleared : {"icon", "description", "accountId", "targetDate"})
        EXPECT_FALSE(goal.contains(s(cleared))) << cleared << " cleared by a null";
    // Left out of both updates, so it still has the value from the creation.
    EXPECT_EQ(goal.value(s("color")).toString(), s("#2C4D75"));
    EXPECT_EQ(goal.value(s("name")).toString(), s("Kayak"));
}

// The same over the socket: a null reaches the backend as a clear and a key left out as a keep,
// and a plan saved as null is removed.
TEST_F(SavingsFunctionsTest, OverTheSocketANullClearsAndALeftOutKeyKeeps)
{
    using fixture::LoopbackMember;
    LoopbackMember owner(backend->deploymentUrl(), backend->tokens(), s("owner1"));
    ASSERT_TRUE(owner.signIn());
    const auto made = owner.mutate("savingsGoals:createSavingsGoal",
                                   {{s("name"), s("Canoe")}, {s("targetAmount"), 500}, {s("color"), s("#2C4D75")},
                                    {s("description"), s("Red one")}, {s("targetDate"), s("2025-09-01")}});
    // Both layers of the answer are checked before the id is taken from it, and ASSERT ends the
    // test if either fails.
    ASSERT_TRUE(made && *made) << LoopbackMember::refusalCode(made).toStdString();
    const QString id = (*made)->toString();
    const auto stored = [&] { return *backend->store().get(s("savingsGoals"), id); };

    // One field set, one sent as null and the rest left out, so a transport that dropped nulls or
    // filled in missing keys would fail one of the checks below.
    const auto updated = owner.mutate("savingsGoals:updateSavingsGoal",
                                      {{s("goalId"), id}, {s("name"), s("Kayak")}, {s("description"), QJsonValue::Null}});
    ASSERT_TRUE(updated && *updated) << LoopbackMember::refusalCode(updated).toStdString();
    const QJsonObject goal = stored();
    EXPECT_EQ(goal.value(s("name")).toString(), s("Kayak"));
    EXPECT_FALSE(goal.contains(s("description"))) << "cleared by a null";
    EXPECT_EQ(goal.value(s("targetDate")).toString(), s("2025-09-01")) << "kept when left out";
    EXPECT_EQ(goal.value(s("targetAmount")).toDouble(), 500) << "kept when left out";

    const QJsonObject plan{{s("amount"), 40}, {s("cadence"), s("monthly")}, {s("behavior"), s("setAside")}, {s("startDate"), s("2025-03-01")}};
    // The plan is kept inside the goal's own row under fundingTarget. The list of goals does not
    // send that key, so the plan has a query of its own.
    const auto saved = owner.mutate("fundingTargets:save", {{s("goalId"), id}, {s("target"), plan}});
    ASSERT_TRUE(saved && *saved) << LoopbackMember::refusalCode(saved).toStdString();
    ASSERT_TRUE(stored().contains(s("fundingTarget")));
    // The null sits in the argument that holds the whole plan, so it removes the key from the
    // goal's row and must leave the row in place.
    const auto removed = owner.mutate("fundingTargets:save", {{s("goalId"), id}, {s("target"), QJsonValue::Null}});
    ASSERT_TRUE(removed && *removed) << LoopbackMember::refusalCode(removed).toStdString();
    EXPECT_FALSE(stored().contains(s("fundingTarget")));
    // A goal without a plan answers successfully with a null; a refusal is kept for goals the
    // caller may not see.
    const auto read = owner.query("fundingTargets:get", {{s("goalId"), id}});
    ASSERT_TRUE(read && *read);
    EXPECT_TRUE((*read)->isNull()) << "no plan once removed";
    EXPECT_EQ(stored().value(s("name")).toString(), s("Kayak")) << "removing the plan keeps the goal";
}

// An account's goals never hold more than the account: a goal that follows it holds what its
// other goals leave (since it began, unless the balance then counts), a second one nothing more;
// contributions to it do not move it, and what another goal takes or gives back moves it.
TEST_F(SavingsFunctionsTest, AGoalThatFollowsItsAccountHoldsWhatItsOtherGoalsLeave)
{
    auto &db = backend->store();
    // Adds an account that holds its opening balance and nothing else, so the numbers below do not
    // depend on the demo data.
    const auto account = [&](const char *name, double opening) {
        return db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s(name)}, {s("type"), s("Savings")},
                                         {s("openingBalance"), opening}, {s("isActive"), true}});
    };
    const QString boat = account("Boat fund", 400), dinghy = account("Dinghy fund", 300);
    // Raises an account's balance with a stored transaction. The month repeats the first part of
    // the date, so the two have to be changed together.
    const auto deposit = [&](const QString &into, double amount) {
        db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), into}, {s("amount"), amount},
                                      {s("date"), s("2025-03-10")}, {s("month"), s("2025-03")}, {s("description"), s("Deposit")}});
    };
    // Returns the id when the function answers with a string, as the creates do, and an empty
    // string otherwise.
    const auto mutate = [&](const char *name, const QJsonObject &args) {
        const auto r = call(FunctionKind::Mutation, name, args);
        EXPECT_TRUE(r) << name << ": " << errorText(r).toStdString();
        return r && r->isString() ? r->toString() : QString();
    };
    // Without a value for includeExisting the goal is an ordinary one that holds what is
    // contributed to it. With a value it follows the account's balance, and the value tells
    // whether the money already there counts. The target is 1000 throughout, so a held amount of
    // 630 is 63 percent.
    const auto create = [&](const char *name, const QString &on, std::optional<bool> includeExisting) {
        QJsonObject args{{s("name"), s(name)}, {s("targetAmount"), 1000}, {s("accountId"), on}};
        if (includeExisting) {
            args.insert(s("fundingMode"), s("accountBalance"));
            args.insert(s("includeExistingBalance"), *includeExisting);
        }
        return mutate("savingsGoals:createSavingsGoal", args);
    };
    const auto held = [&](const char *name) { return goalNamed(s(name)).value(s("currentAmount")).toDouble(); };
    const auto add = [&](const QString &goal, double amount) {
        mutate("savingsGoals:addManualContribution", {{s("goalId"), goal}, {s("amount"), amount}, {s("date"), s("2025-03-11")}});
    };
    // The boat account now holds 400 + 100 = 500, of which the oars take 120.
    deposit(boat, 100);
    const QString oars = create("Oars", boat, std::nullopt);
    add(oars, 120);

    // The follower may take the existing balance, so it starts with 500 - 120 = 380.
    const QString whole = create("All of it", boat, true);
    EXPECT_EQ(held("All of it"), 380) << "the balance less what the oars hold";
    // The balance rises to 750 and the oars still hold 120, which leaves 630. The 999 contributed
    // to the follower does not count, because its amount comes from the account.
    deposit(boat, 250);
    add(whole, 999);
    EXPECT_EQ(held("All of it"), 630) << "the balance, not the contribution";
    EXPECT_EQ(goalNamed(s("All of it")).value(s("percentComplete")).toDouble(), 63);
    // The detail query must work out a follower's amount in the same way as the list does.
    EXPECT_EQ(query("savingsGoals:getSavingsGoal", {{s("goalId"), whole}}).toObject().value(s("goal")).toObject().value(s("currentAmount")).toDouble(),
              630);
    // The oars now hold 170, so the follower drops to 750 - 170 = 580 although nothing was written
    // to it.
    add(oars, 50);
    EXPECT_EQ(held("All of it"), 580) << "what the oars take comes out of it";
    // Two followers on one account do not both count the same money: the earlier one takes the
    // remainder and the later one is left with nothing. Together with the oars that is 170 + 580 +
    // 0 = 750, the account's balance.
    create("Second follower", boat, true);
    EXPECT_EQ(held("Second follower"), 0) << "the first follower holds the rest";
    EXPECT_EQ(held("Oars") + held("All of it") + held("Second follower"), 750) << "no more than the account holds";
    // An archived goal stops reserving its 170, so the first follower rises to the full 750.
    mutate("savingsGoals:deleteSavingsGoal", {{s("goalId"), oars}});
    EXPECT_EQ(held("All of it"), 750) << "an archived goal gives its money back";

    // The 300 already in the account is left out, so this follower starts at 0 and the later
    // deposit of 75 is all it holds.
    create("From now", dinghy, false);
    EXPECT_EQ(held("From now"), 0);
    deposit(dinghy, 75);
    EXPECT_EQ(held("From now"), 75) << "what came in since it began";
    EXPECT_EQ(goalNamed(s("From now")).value(s("accountName")).toString(), s("Dinghy fund"));
}

// Every value a goal or contribution write takes is checked where it arrives: each refusal
// carries a code and leaves the household as it was.
TEST_F(SavingsFunctionsTest, RefusesValuesOutsideTheirCaps)
{
    const QString fund = goalNamed(s("Emergency fund")).value(s("_id")).toString();
    const QString trip = goalNamed(s("Summer trip")).value(s("_id")).toString();
    // Archived up front, so the case that deposits into it is refused for its state, with
    // otherwise valid arguments.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), trip}}));
    const auto goal = [](const QJsonObject &extra) {
        QJsonObject args{{s("name"), s("Canoe")}, {s("targetAmount"), 500}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    };
    // A deposit that is valid as it stands; the extras replace or add single values, as in the
    // goal arguments above.
    const auto deposit = [&](const QString &goalId, const QJsonObject &extra) {
        QJsonObject args{{s("goalId"), goalId}, {s("amount"), 5}, {s("date"), s("2025-03-01")}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            args.insert(it.key(), it.value());
        return args;
    };
    struct Case {
        const char *name;
        const char *function;
        QJsonObject args;
        const char *code;
    };
    // Each row breaks one rule. 0.004 is above zero but comes to 0.00 when rounded to cents. -2e12
    // shows that the cap on amounts holds in both directions. 2025-02-30 has the right form but is
    // no day of the calendar, while 2025-3-1 is a real day without its leading zeros. Limits must
    // be whole numbers from 1 to 200.
    const Case cases[] = {
        {"a name of 101 characters", "savingsGoals:createSavingsGoal", goal({{s("name"), QString(101, u'n')}}), "INVALID_GOAL"},
        {"a target of zero", "savingsGoals:createSavingsGoal", goal({{s("targetAmount"), 0.004}}), "INVALID_GOAL"},
        {"a target past 1e12", "savingsGoals:createSavingsGoal", goal({{s("targetAmount"), 2e12}}), "INVALID_GOAL"},
        {"a colour by name", "savingsGoals:createSavingsGoal", goal({{s("color"), s("blue")}}), "INVALID_GOAL"},
        {"two icons", "savingsGoals:createSavingsGoal", goal({{s("icon"), s("\U0001F6F6\U0001F334")}}), "INVALID_GOAL"},
        {"a description of 501 characters", "savingsGoals:createSavingsGoal", goal({{s("description"), QString(501, u'd')}}), "INVALID_GOAL"},
        {"a day that is not", "savingsGoals:createSavingsGoal", goal({{s("targetDate"), s("2025-02-30")}}), "INVALID_DATE"},
        {"a name cleared", "savingsGoals:updateSavingsGoal", goal({{s("goalId"), fund}, {s("name"), s(" ")}}), "INVALID_GOAL"},
        {"a note of 501 characters", "savingsGoals:addManualContribution", deposit(fund, {{s("note"), QString(501, u'x')}}), "INVALID_NOTE"},
        {"an amount past 1e12", "savingsGoals:addManualContribution", deposit(fund, {{s("amount"), -2e12}}), "INVALID_AMOUNT"},
        {"a day not written as one", "savingsGoals:addManualContribution", deposit(fund, {{s("date"), s("2025-3-1")}}), "INVALID_DATE"},
        {"into an archived goal", "savingsGoals:addManualContribution", deposit(trip, {}), "GOAL_ARCHIVED"},
        {"no contributions", "savingsGoals:getAllContributions", {{s("limit"), 0}}, "INVALID_LIMIT"},
        {"too many contributions", "savingsGoals:getAllContributions", {{s("limit"), 201}}, "INVALID_LIMIT"},
        {"part of a contribution", "savingsGoals:getAllContributions", {{s("limit"), 2.5}}, "INVALID_LIMIT"},
    };
    // Counts the goals of all households in the store, so that a refused create which still left a
    // row would show after the loop.
    const auto before = backend->store().documents(s("savingsGoals")).size();
    for (const auto &c : cases) {
        const auto kind = QString::fromLatin1(c.function).contains(s(":get")) ? FunctionKind::Query : FunctionKind::Mutation;
        const auto result = call(kind, c.function, c.args);
        ASSERT_FALSE(result) << c.name;
        // The code has to match exactly here, so a right refusal for the wrong reason fails.
        EXPECT_EQ(result.error().code(), s(c.code)) << c.name << ": " << errorText(result).toStdString();
        // The message is meant to be shown to a person, so it must not contain a date pattern.
        EXPECT_FALSE(result.error().message.contains(s("yyyy"))) << c.name << ": a sentence for the person";
    }
    EXPECT_EQ(backend->store().documents(s("savingsGoals")).size(), before);
    // Three emoji held together by two joiners: five code points, or eight UTF-16 units, yet one
    // visible character. The icon rule must count visible characters, since counting units or code
    // points would refuse this one. It comes after the count check because it adds a goal.
    EXPECT_TRUE(call(FunctionKind::Mutation, "savingsGoals:createSavingsGoal", goal({{s("icon"), s("\U0001F469\u200D\U0001F469\u200D\U0001F467")}})))
        << "a family emoji is one icon";

    // The household's 200th goal is its last.
    backend->server().write([&] {
        // Starts from the household's present count, so the number of goals made earlier does not
        // matter. The filler goals are inactive, which shows that archived goals use up the limit
        // as well; the other household's goal is not counted.
        for (auto n = backend->store().count(DocumentQuery::from(s("savingsGoals")).inHousehold(demo)); n < 200; ++n)
            backend->store().insert(s("savingsGoals"), {{s("householdId"), demo}, {s("name"), s("Jar")}, {s("targetAmount"), 10}, {s("isActive"), false}});
    });
    // With 200 goals stored, a create with valid arguments is the 201st and is refused.
    EXPECT_EQ(call(FunctionKind::Mutation, "savingsGoals:createSavingsGoal", goal({})).error().code(), s("TOO_MANY_GOALS"));
}

} // namespace
} // namespace fenlark::localbackend
