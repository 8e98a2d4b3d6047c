// A deposit split over savings goals through the embedded backend: what a deposit may still
// give and what the goals of one account may take, replacing its parts, the checks on each part, the parts following their deposit, and
// over loopback the owner, a viewer and a neighbouring household.
#include "DemoHouseholdTest.h"
#include "LoopbackMember.h"
#include "localbackend/sync/LocalSyncServer.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>

#include <map>

namespace fenlark::localbackend {
namespace {

using fixture::s;

// An account of its own with a pay of 1000, a bonus of 500 and 1200 spent: 300 in it, and a goal
// that follows it.
class AllocationFunctionsTest : public fixture::DemoHouseholdTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because everything below uses its backend and the demo and
        // other households.
        DemoHouseholdTest::SetUp();
        auto &db = backend->store();
        account = db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Test Checking")}, {s("type"), s("Checking")},
                                            {s("openingBalance"), 0}, {s("isActive"), true}});
        pay = row(1000, "2025-03-01");
        bonus = row(500, "2025-03-05");
        spend = row(-1200, "2025-03-06");
        // Goal ids by name, read before Mirror is inserted below, so the map leaves Mirror out and
        // a loop over it does not touch that goal.
        for (const auto &g : db.select(DocumentQuery::from(s("savingsGoals")).inHousehold(demo)))
            goals[g.value(s("name")).toString()] = g.value(s("_id")).toString();
        // A goal outside the demo household, for the case where a part names a goal the caller has
        // no access to.
        foreignGoal = db.insert(s("savingsGoals"), {{s("householdId"), other}, {s("name"), s("Boat")}, {s("targetAmount"), 500}, {s("isActive"), true}});
        // Tied to the account with the accountBalance funding mode, so a part given to it by hand
        // has to be refused.
        following = db.insert(s("savingsGoals"), {{s("householdId"), demo}, {s("name"), s("Mirror")}, {s("targetAmount"), 500}, {s("isActive"), true},
                                                  {s("accountId"), account}, {s("fundingMode"), s("accountBalance")}});
    }
    // Puts a row straight into the store, past the backend's functions and their checks. The sign
    // of the amount decides whether it is a deposit.
    QString row(double amount, const char *day)
    {
        // The month is the first seven characters of the day, so "2025-03-05" is stored with
        // "2025-03" and the two fields agree.
        return backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), account}, {s("amount"), amount},
                                                           {s("date"), s(day)}, {s("month"), QString::fromLatin1(day, 7)},
                                                           {s("description"), amount > 0 ? s("Pay") : s("Shop")}});
    }
    // Builds the argument as a list in the order given, with no rounding or merging. That lets a
    // test send 50.004, a negative part or the same goal twice and see how the backend takes it.
    static QJsonArray parts(std::initializer_list<std::pair<QString, double>> lines)
    {
        QJsonArray out;
        for (const auto &[goal, amount] : lines)
            out.append(QJsonObject{{s("goalId"), goal}, {s("amount"), amount}});
        return out;
    }
    // Hands back the raw result without any expectation, since many callers want a refusal and
    // read its code.
    FunctionResult allocate(const QString &transaction, const QJsonArray &lines)
    {
        return call(FunctionKind::Mutation, "savingsGoals:allocateTransactionToGoals", {{s("transactionId"), transaction}, {s("allocations"), lines}});
    }
    // Three outcomes stay apart: a JSON null when the backend says the row has no capacity, the
    // number when it has one, and -1 when the call itself failed. EXPECT_TRUE does not stop the
    // test, so the failed case still needs a value, and -1 matches no expected capacity.
    QJsonValue capacity(const QString &transaction)
    {
        const auto r = call(FunctionKind::Query, "savingsGoals:getTransactionAllocationCapacity", {{s("transactionId"), transaction}});
        EXPECT_TRUE(r) << (r ? "" : r.error().message.toStdString());
        return r ? (r->isNull() ? QJsonValue() : r->toObject().value(s("availableToAllocate"))) : QJsonValue(-1);
    }
    // The deposit's parts, goal by goal.
    std::map<QString, double> saved(const QString &transaction)
    {
        // Keyed by goal id, so comparisons do not depend on the order in which the backend lists
        // the parts.
        std::map<QString, double> out;
        const auto r = call(FunctionKind::Query, "savingsGoals:getTransactionAllocations", {{s("transactionId"), transaction}});
        EXPECT_TRUE(r);
        for (const auto &v : r ? r->toArray() : QJsonArray())
            out[v.toObject().value(s("savingsGoalId")).toString()] = v.toObject().value(s("amount")).toDouble();
        return out;
    }
    // What the goal holds now, from all its sources and not just one deposit. A failed call gives
    // -1, so it can't pass for an empty goal.
    double held(const QString &goal)
    {
        const auto r = call(FunctionKind::Query, "savingsGoals:getSavingsGoal", {{s("goalId"), goal}});
        return r ? r->toObject().value(s("goal")).toObject().value(s("currentAmount")).toDouble() : -1;
    }

    QString account, pay, bonus, spend, foreignGoal, following;
    // Looked up with operator[], which gives an empty id for a name that is not there. The names
    // used in the tests must therefore match the demo household's goals exactly.
    std::map<QString, QString> goals;
};

// What a deposit may give is a rule of the deposit and of the goals' accounts, never of what
// the deposit's own account holds on the day asked: the same pay can be split the same way the
// week after the money was spent.
TEST_F(AllocationFunctionsTest, ADepositGivesItsAmountWhateverItsAccountHoldsToday)
{
    const QString fund = goals[s("Emergency fund")], trip = goals[s("Summer trip")];
    EXPECT_TRUE(capacity(spend).isNull()) << "only a deposit has a capacity";
    EXPECT_EQ(capacity(pay).toDouble(), 1000) << "the whole pay, though the account holds 300";
    // Read before any part is saved, as the demo goal may already hold money; later checks compare
    // against this and not against a fixed sum.
    const double fundBefore = held(fund);

    ASSERT_TRUE(allocate(bonus, parts({{fund, 100}})));
    EXPECT_EQ(capacity(pay).toDouble(), 1000) << "another deposit's parts leave it alone";
    // The 50.004 is there to be rounded: the next check compares doubles exactly and wants 50.
    ASSERT_TRUE(allocate(pay, parts({{fund, 150}, {trip, 50.004}})));
    EXPECT_EQ(saved(pay), (std::map<QString, double>{{fund, 150}, {trip, 50}}));
    // 100 from the bonus and 150 from the pay: parts of different deposits add up on one goal.
    EXPECT_EQ(held(fund), fundBefore + 250);

    // Brings the account from 300 down to 50, far below what the pay is about to give.
    row(-250, "2025-03-07");
    EXPECT_EQ(capacity(pay).toDouble(), 1000) << "money spent since changes nothing";
    // 600 and 400 use up the 1000 exactly. They fit only because the 150 and 50 saved before are
    // given back first; counted on top, the set would come to 1200.
    ASSERT_TRUE(allocate(pay, parts({{fund, 600}, {trip, 400}})));
    EXPECT_EQ(saved(pay), (std::map<QString, double>{{fund, 600}, {trip, 400}})) << "replaced, not added";

    // A part the owner does not see: the partner's, to their goal on their private account.
    QString bike;
    for (const auto &g : backend->store().select(DocumentQuery::from(s("savingsGoals")).inHousehold(demo)))
        if (g.value(s("name")).toString() == s("Jordan's bike"))
            bike = g.value(s("_id")).toString();
    ASSERT_FALSE(bike.isEmpty());
    // Stored directly, so no allocation check runs on it. The bonus of 500 now has 120 taken by
    // this part and 100 by the fund; the 100 is given back when the owner asks, the 120 is not,
    // which leaves 380.
    backend->store().insert(s("savingsContributions"), {{s("householdId"), demo}, {s("goalId"), bike}, {s("amount"), 120.0}, {s("type"), s("transaction")},
                                                        {s("transactionId"), bonus}, {s("accountId"), account}, {s("date"), s("2025-03-05")}});
    EXPECT_EQ(capacity(bonus).toDouble(), 380) << "less the part the owner does not see";
    // 380.01 and the hidden 120 make 500.01, one cent above the bonus.
    EXPECT_EQ(allocate(bonus, parts({{fund, 380.01}})).error().code(), s("OVER_DEPOSIT")) << "with the part the owner does not see";
    EXPECT_TRUE(allocate(bonus, parts({{fund, 380.004}}))) << "within half a cent";

    // One refused request: the name only labels a failure, the code is what the backend must
    // answer.
    struct Case {
        const char *name;
        QString transaction;
        QJsonArray lines;
        const char *code;
    };
    // Deleting a goal that exists archives it: the case below expects GOAL_ARCHIVED for it, not
    // NOT_FOUND.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), goals[s("New laptop")]}}));
    // Each case breaks one rule and stays clear of the others, so the code shows which check
    // answered. 900 and 100.01 make 1000.01 against a pay of 1000, while the bonus cases ask for
    // far less than its 380. 0.004 comes to nothing in cents, and 10 with -5 has a positive sum,
    // so parts must be checked one by one.
    const Case cases[] = {
        {"more than the deposit", pay, parts({{fund, 900}, {trip, 100.01}}), "OVER_DEPOSIT"},
        {"money going out", spend, parts({{fund, 10}}), "NOT_A_DEPOSIT"},
        {"an archived goal", bonus, parts({{goals[s("New laptop")], 10}}), "GOAL_ARCHIVED"},
        {"a goal that follows its account", bonus, parts({{following, 10}}), "GOAL_FOLLOWS_ACCOUNT"},
        {"one goal twice", bonus, parts({{fund, 10}, {fund, 20}}), "DUPLICATE_GOAL"},
        {"nothing", bonus, parts({{fund, 0.004}}), "INVALID_AMOUNT"},
        {"a negative part", bonus, parts({{trip, 10}, {fund, -5}}), "INVALID_AMOUNT"},
        {"another household's goal", bonus, parts({{foreignGoal, 10}}), "NOT_FOUND"},
        {"no such deposit", s("nothing"), parts({{fund, 10}}), "NOT_FOUND"},
    };
    for (const auto &c : cases) {
        const auto result = allocate(c.transaction, c.lines);
        // Stops here if the call went through, because the next line reads the error, which only a
        // refusal has.
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().code(), s(c.code)) << c.name;
    }
    // The negative case lists a good part for the trip first, so a set written part by part would
    // show up here as an extra goal. The partner's 120 is absent because the owner's reply leaves
    // it out.
    EXPECT_EQ(saved(bonus), (std::map<QString, double>{{fund, 380}})) << "a refused set leaves the saved one";

    ASSERT_TRUE(allocate(bonus, {}));
    EXPECT_TRUE(saved(bonus).empty()) << "an empty set removes every part";
}

// An account's goals hold no more than the account: what a deposit gives the goals on one
// account stops at what its goals do not hold yet, its own parts given back; with no other goal
// to go to, the deposit's capacity says so.
TEST_F(AllocationFunctionsTest, TheGoalsOnOneAccountTakeNoMoreThanTheAccountHolds)
{
    auto &db = backend->store();
    // No transactions yet, so the account holds just its opening 200.
    const QString camp = db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Camp fund")}, {s("type"), s("Savings")},
                                                   {s("openingBalance"), 200}, {s("isActive"), true}});
    const auto made = call(FunctionKind::Mutation, "savingsGoals:createSavingsGoal",
                           {{s("name"), s("Tent")}, {s("targetAmount"), 400}, {s("accountId"), camp}});
    ASSERT_TRUE(made);
    const QString tent = made->toString();
    // A contribution that belongs to no deposit. It is never given back when a deposit is split
    // again, so the room for parts is 200 less 50, which is 150.
    ASSERT_TRUE(call(FunctionKind::Mutation, "savingsGoals:addManualContribution",
                     {{s("goalId"), tent}, {s("amount"), 50}, {s("date"), s("2025-03-02")}}));

    // Fills the account to the cent: 50 by hand and 150 from the pay make 200.
    ASSERT_TRUE(allocate(pay, parts({{tent, 150}})));
    EXPECT_TRUE(allocate(pay, parts({{tent, 150}}))) << "its own parts given back";
    const auto over = allocate(pay, parts({{tent, 150.01}}));
    ASSERT_FALSE(over);
    EXPECT_EQ(over.error().code(), s("OVER_ACCOUNT"));
    // The room named in the message already has the pay's own 150 given back; without that it
    // would read zero.
    EXPECT_TRUE(over.error().message.endsWith(s("The goals on Camp fund have room for $150.00 more; these parts put more there.")))
        << over.error().message.toStdString();
    // The bonus has plenty left to give, but only the pay's own parts are given back to the pay,
    // so for the bonus the account is full.
    EXPECT_EQ(allocate(bonus, parts({{tent, 0.01}})).error().code(), s("OVER_ACCOUNT")) << "the pay took the room";
    EXPECT_EQ(held(tent), 200);

    // The tent the only goal left to give to: the bonus has nothing for it, the pay its parts.
    for (const auto &[name, goal] : goals)
        call(FunctionKind::Mutation, "savingsGoals:deleteSavingsGoal", {{s("goalId"), goal}});
    // Mirror is still there but takes no parts, so the tent's full account alone sets the limit.
    EXPECT_EQ(capacity(bonus).toDouble(), 0);
    // The smaller of the two limits wins: the pay could give 1000, the tent's account takes 150.
    EXPECT_EQ(capacity(pay).toDouble(), 150);
    // Money taken out of the account: the saved parts stay, and may be split anew, but not raised.
    db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), camp}, {s("amount"), -100.0}, {s("date"), s("2025-03-08")},
                                  {s("month"), s("2025-03")}, {s("description"), s("Stove")}});
    // The account is down to 100, and 50 of that is the contribution made by hand. The capacity
    // falls below the 150 already saved.
    EXPECT_EQ(capacity(pay).toDouble(), 50);
    EXPECT_TRUE(allocate(pay, parts({{tent, 150}})));
    // One cent above the saved parts is a raise. The same request gave OVER_ACCOUNT while other
    // goals were open; now the deposit's own capacity is what refuses it.
    EXPECT_EQ(allocate(pay, parts({{tent, 150.01}})).error().code(), s("OVER_CAPACITY"));
}

// The parts go with their deposit: moved to another day they are still found, deleted they are
// gone from their goals.
TEST_F(AllocationFunctionsTest, PartsFollowTheirDeposit)
{
    const QString fund = goals[s("Emergency fund")];
    const double before = held(fund);
    ASSERT_TRUE(allocate(pay, parts({{fund, 200}})));
    ASSERT_TRUE(call(FunctionKind::Mutation, "transactions:updateTransaction", {{s("transactionId"), pay}, {s("date"), s("2025-03-09")}}));
    EXPECT_EQ(saved(pay), (std::map<QString, double>{{fund, 200}}));
    EXPECT_EQ(capacity(pay).toDouble(), 1000) << "its own parts, found on the new day, given back";
    ASSERT_TRUE(call(FunctionKind::Mutation, "transactions:deleteTransaction", {{s("transactionId"), pay}}));
    EXPECT_EQ(held(fund), before);
    // Searches the store itself and not a function's reply, so a leftover part would be found even
    // if no goal showed it.
    EXPECT_TRUE(backend->store().find(s("savingsContributions"), [&](const QJsonObject &c) {
        return c.value(s("transactionId")).toString() == pay;
    }).isEmpty());
}

// A transfer in is a deposit too: editing the pair moves its parts with it, and no edit of a
// deposit's amount leaves its parts above it.
TEST_F(AllocationFunctionsTest, PartsFollowAnEditedTransferAndNeverExceedTheNewAmount)
{
    auto &db = backend->store();
    const QString savings = db.insert(s("accounts"), {{s("householdId"), demo}, {s("name"), s("Test Savings")}, {s("type"), s("Savings")},
                                                      {s("openingBalance"), 0}, {s("isActive"), true}});
    // Writes one half of a transfer. The halves mirror each other: opposite amounts, and each
    // names the other's account.
    const auto side = [&](const QString &own, const QString &otherAccount, double amount) {
        return db.insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), own}, {s("amount"), amount}, {s("type"), s("Transfer")},
                                             {s("isTransfer"), true}, {s("transferAccountId"), otherAccount}, {s("date"), s("2025-03-07")},
                                             {s("month"), s("2025-03")}, {s("description"), s("To savings")}});
    };
    const QString out = side(account, savings, -250);
    const QString in = side(savings, account, 250);
    // The links can only be set once both rows exist, since each needs the other's id.
    db.patch(s("transactions"), out, {{s("linkedTransactionId"), in}});
    db.patch(s("transactions"), in, {{s("linkedTransactionId"), out}});
    const QString fund = goals[s("Emergency fund")];
    // The parts hang on the incoming half, the one with the positive amount.
    ASSERT_TRUE(allocate(in, parts({{fund, 200}})));
    // Edits the pair through its outgoing half, with a positive amount, so the checks on the
    // incoming half's parts show that the edit reaches the other row as well.
    const auto editTransfer = [&](double amount, const char *day) {
        return call(FunctionKind::Mutation, "transactions:updateTransferTransaction",
                    {{s("transactionId"), out}, {s("sourceAccountId"), account}, {s("destinationAccountId"), savings},
                     {s("amount"), amount}, {s("description"), s("To savings")}, {s("date"), s(day)}, {s("tagIds"), QJsonArray()},
                     {s("note"), QJsonValue::Null}});
    };
    const auto moved = editTransfer(250, "2025-03-12");
    ASSERT_TRUE(moved) << moved.error().message.toStdString();
    EXPECT_EQ(saved(in), (std::map<QString, double>{{fund, 200}})) << "the parts moved to the transfer's new day";
    // 150 would leave the 200 in parts uncovered, so the whole edit is refused and the parts stay
    // as they were.
    const auto lowered = editTransfer(150, "2025-03-12");
    ASSERT_FALSE(lowered);
    EXPECT_EQ(lowered.error().code(), s("PARTS_ABOVE_AMOUNT"));
    EXPECT_EQ(saved(in), (std::map<QString, double>{{fund, 200}}));
    EXPECT_TRUE(editTransfer(200.004, "2025-03-12")) << "within half a cent";

    // No edit of the pay's amount goes under its parts.
    ASSERT_TRUE(allocate(pay, parts({{fund, 40}})));
    const auto cut = call(FunctionKind::Mutation, "transactions:updateTransaction", {{s("transactionId"), pay}, {s("amount"), 30}});
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error().code(), s("PARTS_ABOVE_AMOUNT"));
    EXPECT_EQ(saved(pay), (std::map<QString, double>{{fund, 40}}));
    // An amount equal to the parts is allowed; only going below them, as 30 against 40 did, is
    // refused.
    EXPECT_TRUE(call(FunctionKind::Mutation, "transactions:updateTransaction", {{s("transactionId"), pay}, {s("amount"), 40}}));
}

TEST_F(AllocationFunctionsTest, OverLoopbackTheOwnerWritesTheViewerReadsAndTheNeighbourSeesNothing)
{
    using fixture::LoopbackMember;
    // An owner, but of the other household, so what stops this user is the household and not the
    // role.
    backend->store().insert(s("members"), {{s("householdId"), other}, {s("userId"), s("neighbour1")}, {s("role"), s("owner")}});
    const auto member = [&](const char *user) {
        auto m = std::make_unique<LoopbackMember>(backend->deploymentUrl(), backend->tokens(), s(user));
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and can't be
        // used in a lambda that returns one.
        EXPECT_TRUE(m->signIn()) << user;
        return m;
    };
    const auto owner = member("owner1"), viewer = member("viewer1"), neighbour = member("neighbour1");
    const QJsonObject write{{s("transactionId"), pay}, {s("allocations"), parts({{goals[s("Summer trip")], 40}})}};
    const QJsonObject read{{s("transactionId"), pay}};
    // The viewer belongs to the household and is told the write is not allowed. The neighbour gets
    // the same code as for a deposit that does not exist, so the answer does not reveal that it
    // does.
    EXPECT_EQ(LoopbackMember::refusalCode(viewer->mutate("savingsGoals:allocateTransactionToGoals", write)), s("FORBIDDEN"));
    EXPECT_EQ(LoopbackMember::refusalCode(neighbour->mutate("savingsGoals:allocateTransactionToGoals", write)), s("NOT_FOUND"));
    const auto done = owner->mutate("savingsGoals:allocateTransactionToGoals", write);
    // The reply wraps a result of its own, so both layers are checked before anything is read from
    // it.
    ASSERT_TRUE(done && *done);
    for (LoopbackMember *who : {owner.get(), viewer.get()}) {
        const auto rows = who->query("savingsGoals:getTransactionAllocations", read);
        ASSERT_TRUE(rows && *rows);
        ASSERT_EQ((*rows)->toArray().size(), 1);
        EXPECT_EQ((*rows)->toArray().first().toObject().value(s("savingsGoalId")).toString(), goals[s("Summer trip")]);
        const auto room = who->query("savingsGoals:getTransactionAllocationCapacity", read);
        ASSERT_TRUE(room && *room);
        // Still 1000 after giving 40, since the deposit's own part is given back, and the same
        // figure for viewer and owner.
        EXPECT_EQ((*room)->toObject().value(s("availableToAllocate")).toDouble(), 1000);
    }
    // Reads are refused outright too: an empty list or a null capacity would not pass here.
    for (const char *function : {"savingsGoals:getTransactionAllocations", "savingsGoals:getTransactionAllocationCapacity"})
        EXPECT_EQ(LoopbackMember::refusalCode(neighbour->query(function, read)), s("NOT_FOUND")) << function;
}

} // namespace
} // namespace fenlark::localbackend
