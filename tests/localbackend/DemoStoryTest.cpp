// The demo household tells one story: its debts are its loan and card accounts, its card's
// statement comes from the card's own rows, its goals sit on real accounts, and its months
// mostly keep to their plan. Each figure is checked against plain SQL over the stored rows.
#include "InboxBackendTest.h"

#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"

#include <gtest/gtest.h>

#include <QJsonArray>

#include <cmath>
#include <map>

using namespace fenlark::localbackend;
using fixture::s;

namespace {

class DemoStoryTest : public fixture::InboxBackendTest
{
protected:
    // One number of plain SQL over the stored documents; `?1` is the demo household.
    double number(const std::string &sql, const QString &bound = {})
    {
        double out = 0;
        backend->store().withConnection([&](SqliteConnection &c) {
            SqliteStatement &statement = c.cached(sql);
            statement.bind(1, demo);
            if (!bound.isEmpty())
                statement.bind(2, bound);
            if (statement.step() == SqliteStatement::Step::Row)
                out = statement.real(0);
            statement.reset();
        });
        return out;
    }

    // An account's balance: its opening balance and every row on it.
    double balanceOf(const QString &account)
    {
        return std::round((backend->store().get(s("accounts"), account)->value(s("openingBalance")).toDouble()
                           + number("SELECT coalesce(sum(amount), 0) FROM documents WHERE tbl = 'transactions' AND household = ?1"
                                    " AND account = ?2",
                                    account))
                          * 100)
            / 100;
    }
};

TEST_F(DemoStoryTest, TheDebtsAreTheLoanAndCardAccountsAndOweWhatTheyOwe)
{
    const QJsonArray debts = ok(owner->query("debts:getDebts"), "debts").toArray();
    std::map<QString, double> owed; // by account id
    for (const char *name : {"Cashback Card", "Car Loan", "Student Loan", "Summit Balance Card", "Orchard Pay Later"})
        owed[id("accounts", name)] = -balanceOf(id("accounts", name));
    ASSERT_EQ(debts.size(), qsizetype(owed.size())) << "one debt per loan and card account, and no other";
    double total = 0;
    for (const auto &value : debts) {
        const QJsonObject debt = value.toObject();
        const QString account = debt.value(s("accountId")).toString();
        ASSERT_TRUE(owed.count(account)) << debt.value(s("name")).toString().toStdString();
        EXPECT_NEAR(debt.value(s("currentBalance")).toDouble(), owed[account], 0.001) << debt.value(s("name")).toString().toStdString();
        EXPECT_GT(owed[account], 0);
        const QJsonObject linked = debt.value(s("linkedAccount")).toObject();
        EXPECT_EQ(linked.value(s("accountId")).toString(), account);
        EXPECT_EQ(linked.value(s("name")).toString(), debt.value(s("name")).toString()) << "named as the account";
        EXPECT_FALSE(linked.value(s("last4")).toString().isEmpty());
        total += owed[account];
    }
    EXPECT_EQ(id("accounts", "Student Loan").isEmpty(), false);
    const QJsonObject summary = ok(owner->query("debts:getDebtSummary"), "summary").toObject();
    EXPECT_NEAR(summary.value(s("totalDebt")).toDouble(), total, 0.001);

    // The accounts page's debts are the same money.
    double accountsDebts = 0;
    for (const auto &value : ok(owner->query("accounts:getAccounts"), "accounts").toArray()) {
        const QJsonObject a = value.toObject();
        if (a.value(s("type")).toString() == s("Loan") || a.value(s("type")).toString() == s("Credit Card"))
            accountsDebts += std::abs(a.value(s("currentBalance")).toDouble());
    }
    EXPECT_NEAR(accountsDebts, total, 0.001);

    // A new row on the card moves its debt with it.
    const QString card = id("accounts", "Cashback Card");
    backend->store().insert(s("transactions"), {{s("householdId"), demo}, {s("accountId"), card}, {s("type"), s("Expense")},
                                                {s("amount"), -40.0}, {s("description"), s("Corner Deli")}, {s("date"), s("2025-03-15")},
                                                {s("month"), s("2025-03")}, {s("categoryId"), id("categories", "Groceries")}});
    for (const auto &value : ok(owner->query("debts:getDebts"), "debts after").toArray())
        if (value.toObject().value(s("accountId")).toString() == card) {
            EXPECT_NEAR(value.toObject().value(s("currentBalance")).toDouble(), owed[card] + 40, 0.001);
        }
}

// Its end is a next action from 60 days before: whatever day the demo starts on, even the first
// of a month, the promotion ends within them.
TEST(DemoDebtPlan, ThePromotionEndsWithinTheNextActionsWindowOnAnyDay)
{
    for (const QDate today : {QDate(2025, 3, 1), QDate(2025, 7, 1), QDate(2025, 7, 2), QDate(2025, 12, 2), QDate(2025, 1, 31)}) {
        LocalDocumentStore db;
        DemoHouseholdGenerator::Options options;
        options.today = today;
        options.otherHouseholds = false;
        DemoHouseholdGenerator::generate(db, options);
        QString end;
        for (const auto &d : db.documents(s("debts")))
            if (d.value(s("name")).toString() == s("Summit Balance Card"))
                end = d.value(s("promoAprEndDate")).toString();
        const qint64 days = today.daysTo(QDate::fromString(end, Qt::ISODate));
        EXPECT_GT(days, 31) << today.toString(Qt::ISODate).toStdString() << ": it lasts into the next month";
        EXPECT_LE(days, 60) << today.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(DemoStoryTest, TheDebtPlanHasAPromotionAMissingTermPaymentsAPaidOffLoanAndASavedPlan)
{
    std::map<QString, QJsonObject> byName;
    for (const auto &value : ok(owner->query("debts:getDebts", {{s("includeInactive"), true}}), "debts").toArray())
        byName[value.toObject().value(s("name")).toString()] = value.toObject();

    // The card's 0 % ends eight weeks on, in May: no interest in the first two months, its own
    // rate after. Eight weeks is inside the next actions' 60 days from any day of the year.
    const QJsonObject promo = byName[s("Summit Balance Card")];
    EXPECT_EQ(promo.value(s("promoApr")).toDouble(-1), 0);
    EXPECT_EQ(promo.value(s("promoAprEndDate")).toString(), s("2025-05-10"));
    const QJsonArray months = ok(owner->query("debts:getDebtPayoffSimulation", {{s("strategy"), s("avalanche")}, {s("monthlyExtraPayment"), 0}}),
                                 "simulation").toObject().value(s("monthlyBreakdown")).toArray();
    ASSERT_GE(months.size(), 3);
    const auto interestOn = [&](int month) {
        for (const auto &row : months[month - 1].toObject().value(s("debts")).toArray())
            if (row.toObject().value(s("debtId")) == promo.value(s("_id")))
                return row.toObject().value(s("interestCharge")).toDouble();
        return -1.0;
    };
    EXPECT_EQ(interestOn(1), 0);
    EXPECT_EQ(interestOn(2), 0);
    EXPECT_GT(interestOn(3), 0);
    bool warned = false;
    for (const auto &a : ok(owner->query("debtPlan:getDebtNextActions"), "actions").toArray())
        warned = warned || (a.toObject().value(s("kind")).toString() == s("promo_expiring") && a.toObject().value(s("debtId")) == promo.value(s("_id")));
    EXPECT_TRUE(warned) << "the promotion's end is a next action";

    const QJsonObject later = byName[s("Orchard Pay Later")];
    EXPECT_EQ(later.value(s("type")).toString(), s("BNPL"));
    EXPECT_EQ(later.value(s("missingFields")).toArray(), QJsonArray{s("termMonths")});

    // Paid off and closed: out of the plan, owing nothing, on its own account.
    const QJsonObject sofa = byName[s("Hearth Furniture Loan")];
    EXPECT_FALSE(sofa.value(s("isActive")).toBool(true));
    EXPECT_EQ(sofa.value(s("currentBalance")).toDouble(-1), 0);
    EXPECT_EQ(sofa.value(s("accountId")).toString(), id("accounts", "Hearth Furniture Loan"));
    EXPECT_EQ(ok(owner->query("debts:getDebtSummary"), "summary").toObject().value(s("activeDebtCount")).toInt(), 5);

    // The car loan's seven statement payments: each split adds up to what was paid.
    const QJsonObject car = ok(owner->query("debts:getDebtById", {{s("debtId"), byName[s("Car Loan")].value(s("_id"))}}), "car").toObject();
    const QJsonArray payments = car.value(s("payments")).toArray();
    ASSERT_EQ(payments.size(), 7);
    EXPECT_EQ(payments.first().toObject().value(s("date")).toString(), s("2025-03-05")) << "newest first";
    EXPECT_EQ(payments.last().toObject().value(s("date")).toString(), s("2024-09-05"));
    for (const auto &value : payments) {
        const QJsonObject p = value.toObject();
        EXPECT_EQ(p.value(s("allocationSource")).toString(), s("statement"));
        EXPECT_NEAR(p.value(s("principalPaid")).toDouble() + p.value(s("interestPaid")).toDouble(), p.value(s("amount")).toDouble(), 0.001);
        EXPECT_GT(p.value(s("interestPaid")).toDouble(), 70) << "6.49 % on some 14,000";
    }
    EXPECT_NEAR(car.value(s("totalPaid")).toDouble(), 7 * 412, 0.001);
    EXPECT_NEAR(car.value(s("totalPaid")).toDouble(),
                number("SELECT coalesce(sum(json_extract(body, '$.amount')), 0) FROM documents WHERE tbl = 'debtPayments'"
                       " AND household = ?1 AND json_extract(body, '$.debtId') = ?2",
                       byName[s("Car Loan")].value(s("_id")).toString()),
                0.001);

    // The saved plan prices its 150 a month, and the comparison uses it; it recommends the other
    // method, which costs less.
    const QJsonObject plan = ok(owner->query("debts:getPayoffStrategy"), "plan").toObject();
    EXPECT_EQ(plan.value(s("strategy")).toString(), s("snowball"));
    EXPECT_EQ(plan.value(s("monthlyExtraPayment")).toDouble(), 150);
    EXPECT_EQ(plan.value(s("targetPayoffDate")).toString(), s("2028-03-01"));
    const QJsonObject comparison = ok(owner->query("debtPlan:comparePayoffMethods"), "compare").toObject();
    EXPECT_EQ(comparison.value(s("monthlyExtraPayment")).toDouble(), 150);
    EXPECT_EQ(comparison.value(s("verdict")).toObject().value(s("recommended")).toString(), s("avalanche"));
    EXPECT_GT(comparison.value(s("verdict")).toObject().value(s("interestSaved")).toDouble(), 0);
}

TEST_F(DemoStoryTest, TheCardStatementComesFromTheCardsRowsAndItsLimit)
{
    const QString card = id("accounts", "Cashback Card");
    const QJsonObject account = *backend->store().get(s("accounts"), card);
    const QString closed = account.value(s("providerStatementDate")).toString();
    ASSERT_FALSE(closed.isEmpty());
    // What the card owed when the statement closed.
    const double owedThen = -(account.value(s("openingBalance")).toDouble()
                              + number("SELECT coalesce(sum(amount), 0) FROM documents WHERE tbl = 'transactions' AND household = ?1"
                                       " AND account = ?2 AND day <= '" + closed.toStdString() + "'",
                                       card));
    const double statement = account.value(s("providerStatementBalance")).toDouble();
    EXPECT_NEAR(statement, owedThen, 0.005);
    EXPECT_GT(statement, 0);
    const double minimum = account.value(s("providerMinimumPayment")).toDouble();
    EXPECT_LE(minimum, statement) << "a minimum that fits the statement";
    EXPECT_GE(minimum, std::min(statement, std::max(35.0, statement * 0.02)));
    const QDate due = QDate::fromString(account.value(s("providerNextPaymentDueDate")).toString(), s("yyyy-MM-dd"));
    EXPECT_EQ(QDate::fromString(closed, s("yyyy-MM-dd")).daysTo(due), 25);
    EXPECT_GE(due, QDate(2025, 3, 15)) << "the latest statement is not yet due";
    EXPECT_LT(-balanceOf(card), account.value(s("creditLimit")).toDouble()) << "the balance fits under the limit";

    // Every earlier statement was paid in full from checking, both sides linked.
    const double intoCard = number("SELECT count(*) FROM documents WHERE tbl = 'transactions' AND household = ?1 AND account = ?2"
                                   " AND json_extract(body, '$.type') = 'Credit Card Payment' AND amount > 0"
                                   " AND json_extract(body, '$.linkedTransactionId') IS NOT NULL",
                                   card);
    EXPECT_GE(intoCard, 11);
    const QJsonObject reply = ok(owner->query("cardStatements:getCardStatement", {{s("accountId"), card}}), "statement").toObject();
    EXPECT_NEAR(reply.value(s("statementBalance")).toDouble(), statement, 0.001);
    EXPECT_NEAR(reply.value(s("minimumPayment")).toDouble(), minimum, 0.001);
}

TEST_F(DemoStoryTest, MostMonthsKeepToTheirPlanWithAFewThingsToLookAt)
{
    // Spending of a month's expense categories by their lines, net of refunds, against its joint
    // budgets; income as paid in.
    const auto spentIn = [&](const QString &month) {
        return -number("SELECT coalesce(sum(l.amount), 0) FROM document_lines l JOIN documents c ON c.id = l.category"
                       " JOIN documents t ON t.id = l.id WHERE l.tbl = 'transactions' AND l.household = ?1"
                       " AND substr(l.day, 1, 7) = ?2 AND json_extract(c.body, '$.type') = 'Expense'"
                       " AND json_extract(t.body, '$.type') IN ('Expense', 'Refund/Return')",
                       month);
    };
    const auto plannedIn = [&](const QString &month) {
        return number("SELECT coalesce(sum(json_extract(body, '$.amount')), 0) FROM documents WHERE tbl = 'budgets' AND household = ?1"
                      " AND json_extract(body, '$.month') = ?2 AND coalesce(json_extract(body, '$.scope'), 'joint') <> 'personal'",
                      month);
    };
    const auto incomeIn = [&](const QString &month) {
        return number("SELECT coalesce(sum(amount), 0) FROM documents WHERE tbl = 'transactions' AND household = ?1"
                      " AND substr(day, 1, 7) = ?2 AND json_extract(body, '$.type') = 'Income'",
                      month);
    };
    int nearPlan = 0;
    double kept = 0;
    for (int back = 11; back >= 1; --back) {
        const QString month = QDate(2025, 3, 1).addMonths(-back).toString(s("yyyy-MM"));
        const double spent = spentIn(month), planned = plannedIn(month), income = incomeIn(month);
        SCOPED_TRACE(month.toStdString());
        ASSERT_GT(planned, 0);
        EXPECT_GT(income, spent) << "every month keeps some of its income";
        if (spent <= planned * 1.15)
            ++nearPlan;
        kept += income - spent;
    }
    EXPECT_GE(nearPlan, 8) << "most months land near their plan";
    EXPECT_GT(kept, 0);

    // This month: one category past its budget.
    int over = 0;
    backend->store().withConnection([&](SqliteConnection &c) {
        SqliteStatement &statement = c.cached(
            "SELECT b.category, sum(json_extract(b.body, '$.amount')) FROM documents b WHERE b.tbl = 'budgets' AND b.household = ?1"
            " AND json_extract(b.body, '$.month') = '2025-03' AND coalesce(json_extract(b.body, '$.scope'), 'joint') <> 'personal'"
            " GROUP BY b.category HAVING sum(json_extract(b.body, '$.amount')) < -(SELECT coalesce(sum(l.amount), 0)"
            " FROM document_lines l WHERE l.tbl = 'transactions' AND l.household = ?1 AND l.category = b.category"
            " AND substr(l.day, 1, 7) = '2025-03')");
        statement.bind(1, demo);
        while (statement.step() == SqliteStatement::Step::Row)
            ++over;
        statement.reset();
    });
    EXPECT_EQ(over, 1);

    // A few rows to review.
    const double toReview = number("SELECT count(*) FROM documents WHERE tbl = 'transactions' AND household = ?1"
                                   " AND json_extract(body, '$.reviewStatus') = 'pending'");
    EXPECT_GE(toReview, 2);
    EXPECT_LE(toReview, 8);
}

TEST_F(DemoStoryTest, EveryGoalSitsOnARealAccount)
{
    const QJsonArray goals = ok(owner->query("savingsGoals:getSavingsGoals"), "goals").toArray();
    ASSERT_FALSE(goals.isEmpty());
    for (const auto &value : goals) {
        const QJsonObject goal = value.toObject();
        const QString account = goal.value(s("accountId")).toString();
        SCOPED_TRACE(goal.value(s("name")).toString().toStdString());
        ASSERT_FALSE(account.isEmpty());
        EXPECT_EQ(backend->store().get(s("accounts"), account)->value(s("type")).toString(), s("Savings"));
        EXPECT_LE(goal.value(s("currentAmount")).toDouble(), balanceOf(account)) << "a goal holds no more than its account";
    }
}

// The goals hold money that moved through the ledger: each contribution is a share of a stored
// row on the account and day it names, of the row's sign, the shares of a row no more than the
// row; a transfer's shares go to goals on the account it went into, and a withdrawal is a
// transfer out of it.
TEST_F(DemoStoryTest, EveryContributionIsAShareOfARowTheLedgerShows)
{
    constexpr const char *kShares = R"(
WITH c AS (
  SELECT c.id, json_extract(c.body, '$.amount') AS amount, json_extract(c.body, '$.transactionId') AS row,
         json_extract(c.body, '$.accountId') AS account, json_extract(c.body, '$.date') AS day,
         json_extract(g.body, '$.accountId') AS goalAccount
  FROM documents c JOIN documents g ON g.tbl = 'savingsGoals' AND g.id = json_extract(c.body, '$.goalId')
  WHERE c.tbl = 'savingsContributions' AND c.household = ?1),
t AS (SELECT id, json_extract(body, '$.amount') AS amount, json_extract(body, '$.accountId') AS account,
             json_extract(body, '$.date') AS day, coalesce(json_extract(body, '$.isTransfer'), 0) AS transfer
      FROM documents WHERE tbl = 'transactions' AND household = ?1))";
    EXPECT_GT(number(std::string(kShares) + " SELECT count(*) FROM c"), 30);
    EXPECT_EQ(number(std::string(kShares) + " SELECT count(*) FROM c WHERE NOT EXISTS (SELECT 1 FROM t WHERE t.id = c.row AND t.account = c.account"
                                            " AND t.day = c.day AND (t.amount > 0) = (c.amount > 0))"),
              0)
        << "a contribution of no stored row, or of another account, day or sign";
    EXPECT_EQ(number(std::string(kShares) + " SELECT count(*) FROM (SELECT c.row, total(abs(c.amount)) AS shared, abs(t.amount) AS whole"
                                            " FROM c JOIN t ON t.id = c.row GROUP BY c.row) WHERE shared > whole + 0.005"),
              0)
        << "a row shared out for more than it moved";
    EXPECT_EQ(number(std::string(kShares) + " SELECT count(*) FROM c JOIN t ON t.id = c.row WHERE t.transfer AND t.account <> c.goalAccount"), 0)
        << "a transfer's share on a goal of another account";
    EXPECT_GT(number(std::string(kShares) + " SELECT count(*) FROM c JOIN t ON t.id = c.row WHERE t.transfer AND c.amount < 0"), 0)
        << "a withdrawal";
}

// The goals' story: each kind of goal the savings page shows, plans running and to come, and
// the last paycheck split over two goals.
TEST_F(DemoStoryTest, TheGoalsShowEveryStateAndAPaycheckSplitOverTwo)
{
    std::map<QString, QJsonObject> goals;
    for (const auto &value : ok(owner->query("savingsGoals:getSavingsGoals", {{s("includeInactive"), true}}), "goals").toArray())
        goals[value.toObject().value(s("name")).toString()] = value.toObject();
    for (const char *name : {"Kitchen refresh", "Wedding gift", "Someday sailboat", "Old car repairs", "Rainy day cushion", "Holiday gifts"})
        EXPECT_TRUE(goals.count(s(name))) << name;
    EXPECT_FALSE(goals.count(s("Jordan's bike"))) << "the partner's, on their private account";
    EXPECT_FALSE(goals[s("Old car repairs")].value(s("isActive")).toBool());
    const QJsonObject gift = goals[s("Wedding gift")];
    EXPECT_GT(gift.value(s("percentComplete")).toDouble(), 90);
    EXPECT_LT(gift.value(s("percentComplete")).toDouble(), 100);
    // The cushion holds what the emergency fund leaves of their account.
    EXPECT_NEAR(goals[s("Rainy day cushion")].value(s("currentAmount")).toDouble(),
                balanceOf(id("accounts", "Rainy Day Savings")) - goals[s("Emergency fund")].value(s("currentAmount")).toDouble(), 0.005);
    const auto plan = [&](const char *goal) {
        return ok(owner->query("fundingTargets:get", {{s("goalId"), goals[s(goal)].value(s("_id"))}}), goal).toObject();
    };
    EXPECT_FALSE(plan("Kitchen refresh").value(s("notStarted")).toBool());
    EXPECT_TRUE(plan("Rainy day cushion").value(s("notStarted")).toBool());

    const QString checking = id("accounts", "Everyday Checking");
    QJsonObject paycheck;
    backend->store().withConnection([&](SqliteConnection &c) {
        SqliteStatement &st = c.cached("SELECT id, amount FROM documents WHERE tbl = 'transactions' AND household = ?1 AND account = ?2 "
                                       "AND json_extract(body, '$.description') = 'ACME CORP PAYROLL' ORDER BY day DESC LIMIT 1");
        st.bind(1, demo).bind(2, checking);
        if (st.step() == SqliteStatement::Step::Row)
            paycheck = QJsonObject{{s("id"), st.text(0)}, {s("amount"), st.real(1)}};
        st.reset();
    });
    const QJsonObject args{{s("transactionId"), paycheck.value(s("id"))}};
    EXPECT_EQ(ok(owner->query("savingsGoals:getTransactionAllocations", args), "parts").toArray().size(), 2);
    EXPECT_EQ(ok(owner->query("savingsGoals:getTransactionAllocationCapacity", args), "room").toObject().value(s("availableToAllocate")).toDouble(),
              paycheck.value(s("amount")).toDouble())
        << "the whole paycheck may be split";
}

} // namespace
