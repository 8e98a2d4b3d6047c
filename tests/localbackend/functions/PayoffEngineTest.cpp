// The payoff engine: small plans worked by hand, and random plans (some with promotional rates)
// against a plain re-sort of every month, which the engine's kept order must match row for row;
// the simulation's text of a short and a long plan.
#include "localbackend/functions/debt/PayoffEngine.h"
#include "localbackend/functions/debt/PayoffSimulationText.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <numeric>
#include <random>

namespace fenlark::localbackend::payoff {
namespace {

struct Case {
    const char *what;
    std::vector<Debt> debts;
    Method method;
    double extra;
    int months;
    bool allPaidOff;
    std::vector<int> payoffMonths;
};

TEST(PayoffEngineTest, SmallPlansWorkedByHand)
{
    const Case cases[] = {
        {"a freed payment rolls to the next debt", {{100, 0, 50}, {1000, 0, 50}}, Method::Snowball, 0, 11, true, {2, 11}},
        {"the extra goes to the highest rate first", {{600, 0, 50}, {600, 12, 50}}, Method::Avalanche, 100, 7, true, {7, 5}},
        {"the extra goes to the smallest balance first", {{600, 12, 50}, {300, 0, 50}}, Method::Snowball, 100, 5, true, {5, 2}},
        {"interest above the payment never pays off", {{1000, 24, 10}}, Method::Avalanche, 0, kHorizonMonths, false, {0}},
        {"a debt paid already frees no payment", {{0, 0, 100}, {300, 0, 100}}, Method::Avalanche, 0, 3, true, {0, 3}},
        {"no debts, no months", {}, Method::Snowball, 100, 0, true, {}},
        // At 0 % for a year the dearer card waits: the extra clears the other first.
        {"a promotional rate counts while it lasts", {{600, 12, 50}, {600, 24, 50, 0, 12}}, Method::Avalanche, 100, 7, true, {5, 7}},
        {"a promotion of no months is none", {{600, 12, 50}, {600, 24, 50, 0, 0}}, Method::Avalanche, 100, 7, true, {7, 5}},
    };
    for (const auto &c : cases) {
        std::vector<Outcome> outcomes;
        const Totals t = run(c.debts, c.method, c.extra, &outcomes);
        EXPECT_EQ(t.months, c.months) << c.what;
        EXPECT_EQ(t.allPaidOff, c.allPaidOff) << c.what;
        std::vector<int> months;
        for (const auto &o : outcomes)
            months.push_back(o.payoffMonth);
        EXPECT_EQ(months, c.payoffMonths) << c.what;
    }
    // The method's order, not the calendar's: the 0 % debt its minimum clears in two months comes
    // after the dearer one, which the extra goes to; a debt paid already comes last.
    const std::vector<Debt> cheapFirst{{0, 18, 50}, {300, 0, 150}, {3000, 22.9, 60}, {900, 12, 50}};
    EXPECT_EQ(payoffOrder(cheapFirst, Method::Avalanche), (std::vector<int>{2, 3, 1, 0}));
    EXPECT_EQ(payoffOrder(cheapFirst, Method::Snowball), (std::vector<int>{1, 3, 2, 0}));
    // The extra's first debt: the highest rate charged now (a promotion counts), the smallest
    // balance, none when all are paid.
    const std::vector<Debt> three{{900, 12, 50}, {300, 24, 50, 0, 6}, {600, 18, 50}};
    EXPECT_EQ(firstTarget(three, Method::Avalanche), 2);
    EXPECT_EQ(firstTarget(three, Method::Snowball), 1);
    EXPECT_EQ(firstTarget(std::vector<Debt>{{0, 30, 50}}, Method::Avalanche), -1);
}

TEST(PayoffEngineTest, MethodsAndDerivedPayments)
{
    EXPECT_EQ(methodNamed(u"avalanche"), Method::Avalanche);
    EXPECT_EQ(methodNamed(u"snowball"), Method::Snowball);
    EXPECT_FALSE(methodNamed(u"Snowball"));
    EXPECT_FALSE(methodNamed(u""));
    EXPECT_DOUBLE_EQ(derivedPayment(1000, 12), 25) << "at least 25";
    EXPECT_DOUBLE_EQ(derivedPayment(10000, 12), 200) << "a month's interest and 1 %";
    // Three months at 0 %, then 24 %: the interest of the three months alone is saved.
    const Debt promo[] = {{1200, 24, 100, 0, 3}};
    const Debt regular[] = {{1200, 24, 100}};
    const Debt afterThree[] = {{900, 24, 100}};
    EXPECT_NEAR(run(promo, Method::Avalanche, 0).interest, run(afterThree, Method::Avalanche, 0).interest, 1e-9);
    EXPECT_LT(run(promo, Method::Avalanche, 0).interest, run(regular, Method::Avalanche, 0).interest);
    EXPECT_DOUBLE_EQ(startingRate(promo[0]), 0);
    EXPECT_DOUBLE_EQ(startingRate(regular[0]), 24);
}

// Every month re-sorted from scratch, as plainly as it can be written.
Totals plainRun(std::vector<Debt> debts, Method method, double extra, std::vector<std::vector<MonthRow>> &months)
{
    Totals t;
    double budget = extra;
    for (const auto &d : debts)
        if (d.balance > kPaidOff)
            budget += d.payment;
    const auto open = [&] { return std::any_of(debts.begin(), debts.end(), [](const Debt &d) { return d.balance > kPaidOff; }); };
    std::vector<double> rate(debts.size());
    while (open() && t.months < kHorizonMonths) {
        ++t.months;
        for (std::size_t i = 0; i < debts.size(); ++i)
            rate[i] = t.months <= debts[i].promoMonths ? debts[i].promoRate : debts[i].rate;
        std::vector<MonthRow> rows(debts.size());
        double left = budget;
        for (std::size_t i = 0; i < debts.size(); ++i) {
            if (debts[i].balance <= kPaidOff)
                continue;
            rows[i].interest = debts[i].balance * rate[i] / 1200;
            debts[i].balance += rows[i].interest;
            const double pay = std::min({debts[i].payment, debts[i].balance, left});
            debts[i].balance -= pay, rows[i].payment = pay, left -= pay;
        }
        std::vector<std::size_t> order(debts.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return method == Method::Snowball ? debts[a].balance < debts[b].balance : rate[a] > rate[b];
        });
        for (std::size_t i : order) {
            if (left <= kPaidOff)
                break;
            if (debts[i].balance <= kPaidOff)
                continue;
            const double pay = std::min(debts[i].balance, left);
            debts[i].balance -= pay, rows[i].payment += pay, left -= pay;
        }
        for (std::size_t i = 0; i < debts.size(); ++i) {
            rows[i].balance = std::max(0.0, debts[i].balance);
            t.interest += rows[i].interest;
            t.paid += rows[i].payment;
        }
        months.push_back(rows);
    }
    t.allPaidOff = !open();
    return t;
}

TEST(PayoffEngineTest, TheKeptOrderPaysAsAFreshSortEachMonthWould)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> balance(0, 20000), rate(0, 30), share(0.005, 0.04);
    for (int plan = 0; plan < 40; ++plan) {
        std::vector<Debt> debts(1 + plan % 12);
        for (auto &d : debts) {
            d.balance = plan % 5 == 0 ? 500 : std::round(balance(random)); // equal balances: ties keep the debts' order
            d.rate = std::round(rate(random) * 4) / 4;
            d.payment = std::max(25.0, std::round(d.balance * share(random)));
            // Some carry a promotional rate for up to two years, which moves the avalanche's order.
            if (random() % 3 == 0) {
                d.promoRate = std::round(rate(random) / 4);
                d.promoMonths = int(random() % 25);
            }
        }
        const double extra = double(plan % 4) * 75;
        for (Method method : {Method::Avalanche, Method::Snowball}) {
            std::vector<std::vector<MonthRow>> expected;
            const Totals want = plainRun(debts, method, extra, expected);
            std::vector<std::vector<MonthRow>> got;
            const MonthSink sink = [&](int month, std::span<const MonthRow> rows) {
                EXPECT_EQ(month, int(got.size()) + 1);
                got.emplace_back(rows.begin(), rows.end());
            };
            const Totals t = run(debts, method, extra, nullptr, &sink);
            ASSERT_EQ(t.months, want.months) << "plan " << plan;
            EXPECT_EQ(t.allPaidOff, want.allPaidOff);
            EXPECT_NEAR(t.interest, want.interest, 1e-6);
            EXPECT_NEAR(t.paid, want.paid, 1e-6);
            ASSERT_EQ(got.size(), expected.size());
            for (std::size_t m = 0; m < got.size(); ++m)
                for (std::size_t i = 0; i < debts.size(); ++i) {
                    ASSERT_NEAR(got[m][i].balance, expected[m][i].balance, 1e-6) << "plan " << plan << " month " << m + 1;
                    ASSERT_NEAR(got[m][i].payment, expected[m][i].payment, 1e-6);
                }
        }
    }
}

// A debt's own estimate counts the months a run of it alone takes, to the month.
TEST(PayoffEngineTest, ADebtAloneTakesTheMonthsItsRunTakes)
{
    std::vector<Debt> debts{{1000, 24, 10}, {0, 12, 50}, {500, 12, 0}, {1200, 24, 100, 0, 3}, {600, 24, 50, 0, 700}, {100, 0, 100}, {100.004, 0, 100}};
    std::mt19937 random(11);
    std::uniform_real_distribution<double> balance(0, 50000), rate(0, 30), share(0.002, 0.05);
    for (int i = 0; i < 300; ++i) {
        Debt d{std::round(balance(random) * 100) / 100, std::round(rate(random) * 4) / 4, 0};
        d.payment = std::max(25.0, std::round(d.balance * share(random)));
        if (i % 3 == 0) {
            d.promoRate = std::round(rate(random) / 4);
            d.promoMonths = int(random() % 40);
        }
        debts.push_back(d);
    }
    for (const Debt &d : debts) {
        const Debt alone[] = {d};
        ASSERT_EQ(monthsAlone(d), run(alone, Method::Avalanche, 0).months) << d.balance << " at " << d.rate << " paying " << d.payment;
    }
    // Counted several debts a step, every debt takes the months it takes alone (a list of any
    // length: whole steps and the debts after the last one).
    std::vector<int> months(debts.size());
    monthsAloneEach(debts, months);
    for (std::size_t i = 0; i < debts.size(); ++i)
        ASSERT_EQ(months[i], monthsAlone(debts[i])) << "debt " << i;
}

// The simulation's text is the run month by month, in a buffer sized to the plan: a plan of two
// months holds no room for two years, and one of forty years is not grown as it is written.
TEST(PayoffEngineTest, TheSimulationIsEveryMonthOfTheRunInABufferOfItsSize)
{
    struct Plan {
        const char *what;
        int debts;
        double balance, payment;
        double room; // the most the buffer may hold over the text, as a share of it
    };
    for (const Plan &p : {Plan{"two months", 1, 150, 100, 1.0}, Plan{"forty years", 50, 60000, 215, 0.05}}) {
        QList<QJsonObject> list;
        std::vector<Debt> engine;
        for (int i = 0; i < p.debts; ++i) {
            list.append({{QStringLiteral("_id"), QStringLiteral("debt%1").arg(i)}, {QStringLiteral("name"), QStringLiteral("Loan \"%1\"").arg(i)}});
            engine.push_back({p.balance + i, 3, p.payment});
        }
        const Totals totals = run(engine, Method::Avalanche, 0);
        const std::string text = simulationText(list, engine, Method::Avalanche, 0);
        EXPECT_LE(double(text.capacity()), double(text.size()) * (1 + p.room)) << p.what;
        QJsonParseError error;
        const QJsonObject answer = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << p.what;
        EXPECT_EQ(answer.value(QStringLiteral("totalMonthsToPay")).toInt(), totals.months) << p.what;
        const QJsonArray months = answer.value(QStringLiteral("monthlyBreakdown")).toArray();
        ASSERT_EQ(months.size(), totals.months) << p.what;
        for (qsizetype m = 0; m < months.size(); ++m) {
            const QJsonArray rows = months[m].toObject().value(QStringLiteral("debts")).toArray();
            ASSERT_EQ(rows.size(), p.debts) << p.what << " month " << m + 1;
            EXPECT_EQ(rows[p.debts - 1].toObject().value(QStringLiteral("debtName")).toString(), list.last().value(QStringLiteral("name")).toString());
            if (m == 0 || m + 1 == months.size()) {
                EXPECT_EQ(rows[0].toObject().value(QStringLiteral("isPaidOff")).toBool(), m > 0) << p.what;
            }
        }
        EXPECT_GE(totals.months, p.debts > 1 ? 400 : 2) << p.what;
    }
}

} // namespace
} // namespace fenlark::localbackend::payoff
