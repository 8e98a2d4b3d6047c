// The embedded backend's savings goals functions, called straight through its function table:
// the demo goals and their progress, the contribution writes, and the household and role checks;
// over loopback, the goals' links to accounts as owner, viewer, partner and neighbour.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace fenlark::localbackend {
namespace {

using fixture::s;

class SavingsFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        DemoHouseholdTest::SetUp();
        foreignGoal = backend->store().insert(
            s("savingsGoals"), {{s("householdId"), other}, {s("name"), s("Boat")}, {s("targetAmount"), 500}, {s("isActive"), true}});
    }
    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        auto result = call(FunctionKind::Query, name, args);
        EXPECT_TRUE(result) << name << ": " << (result ? "" : result.error().message.toStdString());
        return result ? *result : QJsonValue();
    }
    QJsonObject goalNamed(const QString &name)
    {
        for (const auto &g : query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}).toArray())
            if (g.toObject().value(s("name")).toString() == name)
                return g.toObject();
        return {};
    }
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
        EXPECT_EQ(g.value(s("clerkOrgId")).toString(), demo);
        EXPECT_FALSE(g.contains(s("householdId")));
        EXPECT_TRUE(g.value(s("color")).toString().startsWith(QLatin1Char('#')));
        EXPECT_FALSE(g.value(s("icon")).toString().isEmpty());
        EXPECT_TRUE(g.value(s("contributionCount")).isDouble());
        EXPECT_NE(g.value(s("name")).toString(), s("Boat")) << "another household's goal";
    }
    const QJsonObject fund = goalNamed(s("Emergency fund"));
    EXPECT_EQ(fund.value(s("currentAmount")).toDouble(), 8 * 850 - 400) << "deposits less the withdrawal";
    EXPECT_EQ(fund.value(s("percentComplete")).toDouble(), 64);
    EXPECT_FALSE(fund.contains(s("targetDate")));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("targetDate")).toString(), s("2025-07-15"));
    const QJsonObject laptop = goalNamed(s("New laptop"));
    EXPECT_EQ(laptop.value(s("currentAmount")).toDouble(), laptop.value(s("targetAmount")).toDouble());
    EXPECT_EQ(laptop.value(s("percentComplete")).toDouble(), 100);

    const QJsonObject summary = query("savingsGoals:getSavingsGoalSummary").toObject();
    EXPECT_EQ(summary.value(s("totalGoals")).toInt(), 4);
    EXPECT_EQ(summary.value(s("activeGoals")).toInt(), 4);
    EXPECT_EQ(summary.value(s("goalsReached")).toInt(), 1);
    EXPECT_EQ(summary.value(s("totalTarget")).toDouble(), 10000 + 3200 + 1800 + 800);
    EXPECT_EQ(summary.value(s("totalSaved")).toDouble(), 6400 + 1150 + 1800 + 120);

    const QJsonArray recent = query("savingsGoals:getAllContributions", {{s("limit"), 5}}).toArray();
    ASSERT_EQ(recent.size(), 5);
    for (int i = 1; i < recent.size(); ++i)
        EXPECT_GE(recent[i - 1].toObject().value(s("date")).toString(), recent[i].toObject().value(s("date")).toString());
    EXPECT_FALSE(recent[0].toObject().value(s("goalName")).toString().isEmpty());
}

TEST_F(SavingsFunctionsTest, ContributionsMoveTheGoalAndArchivingHidesIt)
{
    const QString trip = goalNamed(s("Summer trip")).value(s("_id")).toString();
    auto added = call(FunctionKind::Mutation, "savingsGoals:addManualContribution",
                      {{s("goalId"), trip}, {s("amount"), 50}, {s("date"), s("2025-03-14")}, {s("note"), s("  Bonus ")}});
    ASSERT_TRUE(added) << errorText(added).toStdString();
    const QString contribution = added->toString();
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1200);

    const QJsonObject detail = query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject();
    EXPECT_EQ(detail.value(s("goal")).toObject().value(s("name")).toString(), s("Summer trip"));
    const auto contributionIn = [&](const QJsonObject &goalDetail) {
        for (const auto &c : goalDetail.value(s("contributions")).toArray())
            if (c.toObject().value(s("_id")).toString() == contribution)
                return c.toObject();
        return QJsonObject();
    };
    EXPECT_EQ(contributionIn(detail).value(s("note")).toString(), s("Bonus")) << "trimmed";

    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:updateContribution",
                     {{s("contributionId"), contribution}, {s("amount"), -30}, {s("date"), s("2025-03-14")}}));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1120);
    const QJsonObject edited = contributionIn(query("savingsGoals:getSavingsGoal", {{s("goalId"), trip}}).toObject());
    EXPECT_EQ(edited.value(s("amount")).toDouble(), -30);
    EXPECT_FALSE(edited.contains(s("note"))) << "an edit without a note drops the old one";
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:removeContribution", {{s("contributionId"), contribution}}));
    EXPECT_EQ(goalNamed(s("Summer trip")).value(s("currentAmount")).toDouble(), 1150);

    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_FALSE(goalNamed(s("Summer trip")).value(s("isActive")).toBool()) << "archived, still listed";
    EXPECT_EQ(query("savingsGoals:getSavingsGoals", {{s("includeInactive"), false}}).toArray().size(), 3);
    EXPECT_EQ(query("savingsGoals:getSavingsGoalSummary").toObject().value(s("totalGoals")).toInt(), 3);
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:restoreSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).value(s("isActive")).toBool());

    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:permanentlyDeleteSavingsGoal", {{s("goalId"), trip}}));
    EXPECT_TRUE(goalNamed(s("Summer trip")).isEmpty());
    EXPECT_TRUE(backend->store().find(s("savingsContributions"), [&](const QJsonObject &c) {
        return c.value(s("goalId")).toString() == trip;
    }).isEmpty()) << "its history goes with it";
}

TEST_F(SavingsFunctionsTest, RefusesOtherHouseholdsViewersAndBadValues)
{
    const QString fund = goalNamed(s("Emergency fund")).value(s("_id")).toString();
    const QString ownContribution = query("savingsGoals:getSavingsGoal", {{s("goalId"), fund}})
                                        .toObject().value(s("contributions")).toArray().first().toObject().value(s("_id")).toString();
    const QString roundUp = backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), fund},
                                                                                {s("amount"), 5}, {s("type"), s("roundUp")},
                                                                                {s("date"), s("2025-03-10")}});
    struct Case
    {
        const char *name;
        const char *function;
        QJsonObject args;
        QString user;
        const char *error;
    };
    const QString owner = s("owner1"), viewer = s("viewer1");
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
        const auto kind = QString::fromLatin1(c.function).contains(s(":get")) ? FunctionKind::Query : FunctionKind::Mutation;
        const auto result = call(kind, c.function, c.args, c.user);
        ASSERT_FALSE(result) << c.name;
        EXPECT_TRUE(errorText(result).contains(QLatin1String(c.error))) << c.name << ": " << errorText(result).toStdString();
    }
    EXPECT_EQ(goalNamed(s("Emergency fund")).value(s("currentAmount")).toDouble(), before);
    EXPECT_TRUE(backend->store().get(s("savingsGoals"), foreignGoal));
    EXPECT_TRUE(goalNamed(s("Emergency fund")).value(s("isActive")).toBool());
}

// A goal links only an account its writer may see; a link to another member's private account
// is refused as any hidden account is, and one made before reads as no link to who may not see
// it, whose edits leave it in place.
TEST_F(SavingsFunctionsTest, GoalsLinkOnlyAccountsTheCallerSees)
{
    using fixture::LoopbackMember;
    auto &db = backend->store();
    db.insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
    const QString partnerId = db.select(DocumentQuery::from(s("users")).where(DocumentKey::Person, s("partner@demo.fenlark"))).first().value(s("_id")).toString();
    QHash<QString, QString> account;
    for (const auto &a : db.select(DocumentQuery::from(s("accounts")).inHousehold(demo)))
        account.insert(a.value(s("name")).toString(), a.value(s("_id")).toString());
    const QString theirs = account.value(s("Jordan's Checking")), mine = account.value(s("Personal Savings"));
    QString linked;
    backend->server().write([&] {
        linked = db.insert(s("savingsGoals"), {{s("householdId"), demo}, {s("name"), s("Jordan's bike")}, {s("targetAmount"), 900},
                                               {s("isActive"), true}, {s("accountId"), theirs}, {s("fundingMode"), s("accountBalance")}});
    });
    const auto member = [&](const QString &user) {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), user);
        EXPECT_TRUE(m->signIn()) << user.toStdString();
        return m;
    };
    const auto owner = member(s("owner1")), viewer = member(s("viewer1")), partner = member(partnerId), neighbour = member(s("neighbour1"));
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
    const Case cases[] = {
        {"a partner's private account", owner.get(), "savingsGoals:createSavingsGoal", goal({{s("accountId"), theirs}}), "NOT_FOUND"},
        {"relinked to a partner's private account", owner.get(), "savingsGoals:updateSavingsGoal",
         goal({{s("goalId"), linked}, {s("accountId"), theirs}}), "NOT_FOUND"},
        {"another household's account", neighbour.get(), "savingsGoals:createSavingsGoal", goal({{s("accountId"), account.value(s("Home"))}}),
         "NOT_FOUND"},
        {"another household's goal", neighbour.get(), "savingsGoals:updateSavingsGoal", goal({{s("goalId"), linked}}), "NOT_FOUND"},
        {"a viewer's goal", viewer.get(), "savingsGoals:createSavingsGoal", goal({}), "FORBIDDEN"},
        {"following no account", owner.get(), "savingsGoals:createSavingsGoal", goal({{s("fundingMode"), s("accountBalance")}}), "INVALID_GOAL"},
        {"a blank name", owner.get(), "savingsGoals:createSavingsGoal", goal({{s("name"), s("  ")}}), "INVALID_GOAL"},
        {"the owner's own private account", owner.get(), "savingsGoals:createSavingsGoal",
         goal({{s("accountId"), mine}, {s("fundingMode"), s("accountBalance")}, {s("includeExistingBalance"), true}}), ""},
        {"the partner's own private account", partner.get(), "savingsGoals:updateSavingsGoal",
         goal({{s("goalId"), linked}, {s("name"), s("Jordan's new bike")}, {s("accountId"), theirs}}), ""},
        {"edited by who does not see its account", owner.get(), "savingsGoals:updateSavingsGoal",
         goal({{s("goalId"), linked}, {s("name"), s("A bike")}, {s("accountId"), QJsonValue::Null}}), ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LoopbackMember::refusalCode(c.who->mutate(c.function, c.args)), s(c.code)) << c.name;
    EXPECT_EQ(db.get(s("savingsGoals"), linked)->value(s("accountId")).toString(), theirs) << "kept through the owner's edit";

    const auto linkOf = [&](LoopbackMember &who, const QString &goalId) {
        std::optional<QJsonValue> inList;
        const auto list = who.query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}});
        for (const auto &g : list && *list ? (*list)->toArray() : QJsonArray())
            if (g.toObject().value(s("_id")).toString() == goalId)
                inList = g.toObject().value(s("accountId"));
        const auto detail = who.query("savingsGoals:getSavingsGoal", {{s("goalId"), goalId}});
        EXPECT_TRUE(inList && detail && *detail);
        const QJsonValue inDetail = detail && *detail ? (*detail)->toObject().value(s("goal")).toObject().value(s("accountId")) : QJsonValue();
        EXPECT_EQ(inList.value_or(QJsonValue()), inDetail);
        return inDetail.toString();
    };
    EXPECT_EQ(linkOf(*partner, linked), theirs);
    EXPECT_EQ(linkOf(*owner, linked), QString());
    EXPECT_EQ(linkOf(*viewer, linked), QString());
    const auto byName = db.find(s("savingsGoals"), [](const QJsonObject &g) { return g.value(s("name")).toString() == s("Canoe"); });
    ASSERT_EQ(byName.size(), 1) << "only the owner's own link was made";
    EXPECT_EQ(linkOf(*owner, byName.first().value(s("_id")).toString()), mine);
    EXPECT_EQ(linkOf(*partner, byName.first().value(s("_id")).toString()), QString());
}

} // namespace
} // namespace fenlark::localbackend
