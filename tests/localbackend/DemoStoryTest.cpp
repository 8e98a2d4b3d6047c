// The demo household tells one story: its debts are its loan and card accounts, its card's
// statement comes from the card's own rows, its goals sit on real accounts, and its months
// mostly keep to their plan. Each figure is checked against plain SQL over the stored rows. And
// whichever day it is made on, every state the story promises is there.
#include "InboxBackendTest.h"

#include "localbackend/demo/DemoHouseholdGenerator.h"
#include "localbackend/functions/bankconnections/BankBackfill.h"
#include "localbackend/functions/bankconnections/BankConnectionFunctions.h"
#include "localbackend/store/LocalDocumentStore.h"
#include "localbackend/store/SqliteConnection.h"
#include "localbackend/store/SqliteStatement.h"
#include "support/TestClock.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>

#include <cmath>
#include <map>
#include <vector>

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

// The device's zone for one scope, the pinned one back after it.
class ZoneForTest
{
public:
    explicit ZoneForTest(const char *zone)
        : m_previous(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        ::tzset();
    }
    ~ZoneForTest()
    {
        qputenv("TZ", m_previous);
        ::tzset();
    }
    ZoneForTest(const ZoneForTest &) = delete;
    ZoneForTest &operator=(const ZoneForTest &) = delete;

private:
    QByteArray m_previous;
};

// The demo household made at one moment in one time zone, its functions called as its owner
// then.
class DemoDay
{
    ZoneForTest m_zone; // made first, undone last

public:
    DemoDay(const QDateTime &at, const char *zone)
        : m_zone(zone)
    {
        // Read in the zone just set.
        const QDateTime local(at.date(), at.time());
        today = local.date();
        nowMs = local.toMSecsSinceEpoch();
        LocalBackend::Options options;
        options.clock = fenlark::testing::clockAt(local);
        backend = std::make_unique<LocalBackend>(options);
        EXPECT_TRUE(backend->start());
        auto &db = backend->store();
        household = db.documents(s("households")).first().value(s("_id")).toString();
        db.insert(s("members"), {{s("householdId"), household}, {s("userId"), s("owner1")}, {s("role"), s("owner")}});
    }

    QJsonValue query(const char *name, const QJsonObject &args = {})
    {
        CallContext ctx{backend->store(), backend->tokens(), Identity{s("owner1"), 0}, {}, {}, nowMs};
        const auto r = backend->functions().call(FunctionKind::Query, s(name), QJsonDocument(args).toJson(QJsonDocument::Compact).toStdString(), ctx);
        EXPECT_TRUE(r) << name << ": " << (r ? std::string() : r.error().message.toStdString());
        return r ? *r : QJsonValue();
    }
    QList<QJsonObject> docs(const char *table) { return backend->store().select(DocumentQuery::from(s(table)).inHousehold(household)); }
    QJsonObject named(const char *table, const char *name)
    {
        for (const auto &d : docs(table))
            if (d.value(s("name")).toString() == s(name))
                return d;
        return {};
    }
    QString month(int back) const { return today.addMonths(-back).toString(s("yyyy-MM")); }

    QDate today;
    std::unique_ptr<LocalBackend> backend;
    QString household;
    qint64 nowMs = 0;
};

// The paycheck split over two goals: the newest pay into the everyday account, its two parts
// each to an active goal that takes money; the whole of it may be split again, and no deposit
// split in two is newer.
void expectTheSplitPaycheck(DemoDay &demo)
{
    const QString checking = demo.named("accounts", "Everyday Checking").value(s("_id")).toString();
    QJsonObject paycheck;
    std::map<QString, int> parts; // by transaction
    for (const auto &c : demo.docs("savingsContributions"))
        ++parts[c.value(s("transactionId")).toString()];
    QString newestSplit, newestDay;
    for (const auto &t : demo.docs("transactions")) {
        const QString day = t.value(s("date")).toString();
        if (t.value(s("accountId")).toString() == checking && t.value(s("description")).toString() == s("ACME CORP PAYROLL")
            && day > paycheck.value(s("date")).toString())
            paycheck = t;
        if (parts[t.value(s("_id")).toString()] == 2 && t.value(s("amount")).toDouble() > 500 && day > newestDay) {
            newestSplit = t.value(s("_id")).toString();
            newestDay = day;
        }
    }
    ASSERT_FALSE(paycheck.isEmpty());
    const QString id = paycheck.value(s("_id")).toString();
    EXPECT_LE(QDate::fromString(paycheck.value(s("date")).toString(), Qt::ISODate).daysTo(demo.today), 13) << "pay every other week";
    EXPECT_EQ(newestSplit, id) << "the newest deposit split in two";
    std::map<QString, QJsonObject> goals;
    for (const auto &g : demo.query("savingsGoals:getSavingsGoals").toArray())
        goals[g.toObject().value(s("_id")).toString()] = g.toObject();
    const QJsonArray split = demo.query("savingsGoals:getTransactionAllocations", {{s("transactionId"), id}}).toArray();
    ASSERT_EQ(split.size(), 2);
    for (const auto &part : split) {
        const QJsonObject goal = goals[part.toObject().value(s("savingsGoalId")).toString()];
        EXPECT_TRUE(goal.value(s("isActive")).toBool()) << "a part to a goal the owner sees, active";
        EXPECT_FALSE(goal.contains(s("fundingMode"))) << "and that takes money";
    }
    EXPECT_NE(split[0].toObject().value(s("savingsGoalId")), split[1].toObject().value(s("savingsGoalId")));
    EXPECT_EQ(demo.query("savingsGoals:getTransactionAllocationCapacity", {{s("transactionId"), id}}).toObject().value(s("availableToAllocate")),
              paycheck.value(s("amount")))
        << "the whole paycheck may be split";
}

// A bill due in the next days and one whose day went by without it, as the upcoming list tells them.
void expectABillDueSoonAndAMissedOne(DemoDay &demo)
{
    bool soon = false, missed = false;
    for (const auto &value : demo.query("insights:getUpcomingRecurring").toObject().value(s("items")).toArray()) {
        const QJsonObject item = value.toObject();
        if (item.value(s("direction")).toString() != s("outflow"))
            continue;
        const qint64 days = demo.today.daysTo(QDate::fromString(item.value(s("dueDate")).toString(), Qt::ISODate));
        soon = soon || (!item.value(s("overdue")).toBool() && days >= 0 && days <= 7);
        missed = missed || (item.value(s("overdue")).toBool() && item.value(s("kind")).toString() == s("bill"));
    }
    EXPECT_TRUE(soon) << "a bill due within a week";
    EXPECT_TRUE(missed) << "a bill that did not come";
}

// The debt plan: a promotion whose end is a next action and lasts into next month, and the
// sofa loan paid off and out of the plan.
void expectTheDebtPlan(DemoDay &demo)
{
    std::map<QString, QJsonObject> debts;
    for (const auto &value : demo.query("debts:getDebts", {{s("includeInactive"), true}}).toArray())
        debts[value.toObject().value(s("name")).toString()] = value.toObject();
    const QJsonObject promo = debts[s("Summit Balance Card")];
    const qint64 days = demo.today.daysTo(QDate::fromString(promo.value(s("promoAprEndDate")).toString(), Qt::ISODate));
    EXPECT_GT(days, 31) << "it lasts into the next month";
    EXPECT_LE(days, 60) << "inside the next actions' window";
    bool warned = false;
    for (const auto &a : demo.query("debtPlan:getDebtNextActions").toArray())
        warned = warned || (a.toObject().value(s("kind")).toString() == s("promo_expiring") && a.toObject().value(s("debtId")) == promo.value(s("_id")));
    EXPECT_TRUE(warned) << "the promotion's end is a next action";
    const QJsonObject sofa = debts[s("Hearth Furniture Loan")];
    EXPECT_FALSE(sofa.value(s("isActive")).toBool(true));
    EXPECT_EQ(sofa.value(s("currentBalance")).toDouble(-1), 0);
    EXPECT_EQ(demo.query("debts:getDebtSummary").toObject().value(s("activeDebtCount")).toInt(), 5);
}

// Last month ready to close: the month before it sealed and its checking account reconciled,
// last month open on the checking account and $42.17 off.
void expectAMonthReadyToClose(DemoDay &demo)
{
    QSet<QString> sealed;
    for (const auto &c : demo.docs("monthlyCloses"))
        if (c.value(s("status")).toString() == s("sealed"))
            sealed.insert(c.value(s("month")).toString());
    EXPECT_TRUE(sealed.contains(demo.month(2)));
    EXPECT_FALSE(sealed.contains(demo.month(1)));
    const QJsonValue checking = demo.named("accounts", "Everyday Checking").value(s("_id"));
    const QJsonObject open = demo.query("reconciliation:getReconciliation", {{s("accountId"), checking}, {s("month"), demo.month(1)}}).toObject();
    EXPECT_EQ(open.value(s("session")).toObject().value(s("status")).toString(), s("open"));
    EXPECT_NEAR(open.value(s("liveDifference")).toDouble(), 42.17, 0.001);
    const QJsonObject closed = demo.query("reconciliation:getReconciliation", {{s("accountId"), checking}, {s("month"), demo.month(2)}}).toObject();
    EXPECT_EQ(closed.value(s("session")).toObject().value(s("status")).toString(), s("closed"));
    EXPECT_EQ(demo.query("monthlyClose:getCloseReadiness", {{s("today"), demo.today.toString(Qt::ISODate)}}).toObject().value(s("targetMonth")).toString(),
              demo.month(1));
}

// This month one category is over its budget: the garden's.
void expectOneCategoryOverBudget(DemoDay &demo)
{
    QStringList over;
    for (const auto &value : demo.query("analytics:getCurrentMonthBudgetBreakdown", {{s("month"), demo.month(0)}}).toArray())
        if (value.toObject().value(s("status")).toString() == s("over-budget"))
            over.append(value.toObject().value(s("categoryName")).toString());
    EXPECT_EQ(over, QStringList{s("Garden")});
}

// A few rows wait for review, and an account's prices are several market days old.
void expectRowsToReviewAndAStalePrice(DemoDay &demo)
{
    const double pending = demo.query("review:getReviewCounts").toObject().value(s("pending")).toDouble();
    EXPECT_GE(pending, 2);
    EXPECT_LE(pending, 10);
    QStringList stale;
    for (const auto &a : demo.query("investments:getInvestmentsOverview").toObject().value(s("accounts")).toArray())
        if (a.toObject().value(s("holdingsStale")).toBool())
            stale.append(a.toObject().value(s("name")).toString());
    EXPECT_EQ(stale, QStringList{s("Evergreen 401(k)")});
}

// One account's money in one goal at a time: the goals on an account hold no more than it, and
// the savings total counts each dollar once.
void expectTheGoalsHoldNoMoreThanTheirAccounts(DemoDay &demo)
{
    std::map<QString, double> balance, held;
    for (const auto &a : demo.query("accounts:getAccounts").toArray())
        balance[a.toObject().value(s("_id")).toString()] = a.toObject().value(s("currentBalance")).toDouble();
    double saved = 0;
    for (const auto &value : demo.query("savingsGoals:getSavingsGoals").toArray()) {
        const QJsonObject goal = value.toObject();
        held[goal.value(s("accountId")).toString()] += goal.value(s("currentAmount")).toDouble();
        saved += goal.value(s("currentAmount")).toDouble();
    }
    for (const auto &[account, amount] : held)
        EXPECT_LE(amount, balance[account] + 0.005) << account.toStdString();
    EXPECT_NEAR(demo.query("savingsGoals:getSavingsGoalSummary").toObject().value(s("totalSaved")).toDouble(), saved, 0.005);
}

// A year of history that reaches into the year before, which the month picker pages back to.
void expectAYearOfHistory(DemoDay &demo)
{
    const QJsonArray months =
        demo.query("analytics:getAnalyticsDashboard", {{s("month"), demo.month(0)}}).toObject().value(s("availableMonths")).toArray();
    ASSERT_FALSE(months.isEmpty());
    EXPECT_GE(months.size(), 12);
    EXPECT_LT(months.first().toString().left(4).toInt(), demo.today.year());
    EXPECT_EQ(months.last().toString(), demo.month(0));
}

// Every state the story promises, on the first and last days of months and years, 29 February,
// the days the clocks change where they do, and days between, at noon; and at the moment the
// run is pinned to.
TEST(DemoStoryOnEveryDay, EveryStateTheStoryPromisesHolds)
{
    struct Day {
        QDate day;
        const char *zone = "UTC";
    };
    const Day days[] = {
        {QDate(2025, 3, 15)}, {QDate(2026, 12, 28)}, {QDate(2026, 12, 31)}, {QDate(2027, 1, 1)}, {QDate(2027, 1, 2)}, {QDate(2027, 1, 15)},
        {QDate(2027, 1, 31)}, {QDate(2027, 2, 1)}, {QDate(2027, 2, 28)}, {QDate(2027, 3, 1)}, {QDate(2027, 3, 14), "America/New_York"},
        {QDate(2027, 3, 28), "Europe/Berlin"}, {QDate(2027, 3, 31)}, {QDate(2027, 4, 30)}, {QDate(2027, 6, 4)}, {QDate(2027, 7, 1)},
        {QDate(2027, 8, 31)}, {QDate(2027, 9, 18)}, {QDate(2027, 10, 31), "Europe/Berlin"}, {QDate(2027, 11, 7), "America/New_York"},
        {QDate(2027, 11, 30)}, {QDate(2027, 12, 1)}, {QDate(2027, 12, 31)}, {QDate(2028, 1, 1)}, {QDate(2028, 2, 28)}, {QDate(2028, 2, 29)},
        {QDate(2028, 3, 1)},
    };
    std::vector<std::pair<QDateTime, const char *>> moments;
    for (const Day &d : days)
        moments.emplace_back(QDateTime(d.day, QTime(12, 0)), d.zone);
    // And at the moment the run is pinned to, which may be late or early in its day.
    moments.emplace_back(fenlark::testing::testNow(), "UTC");
    for (const auto &[at, zone] : moments) {
        SCOPED_TRACE(at.toString(Qt::ISODate).toStdString() + " " + zone);
        DemoDay demo(at, zone);
        expectTheSplitPaycheck(demo);
        expectABillDueSoonAndAMissedOne(demo);
        expectTheDebtPlan(demo);
        expectAMonthReadyToClose(demo);
        expectOneCategoryOverBudget(demo);
        expectRowsToReviewAndAStalePrice(demo);
        expectTheGoalsHoldNoMoreThanTheirAccounts(demo);
        expectAYearOfHistory(demo);
    }
}

} // namespace
