// The debt page's rules: which inputs a debt needs, its prompt, the APR in effect, the plan rows
// in payoff order and the nudge.
#include "features/debt/rules/DebtInputRules.h"
#include "features/debt/rules/DebtPageRules.h"
#include "features/debt/rules/DebtPlanItems.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace fenlark::debt {
// Named, not anonymous: the test files share one translation unit.
namespace planrules {

using Keys = std::optional<std::vector<records::Text>>;

// Builds a debt with nothing to ask for: it has a rate, a positive minimum and a due day, and
// neither key list is set. A test then changes just the fields it is about. The name repeats the
// id, so a row named from a run or a linked account can be told from one named after the debt.
DebtItem debt(const char *id, double balance = 100, double minimum = 25)
{
    DebtItem d;
    d.id = id;
    d.name = id;
    d.type = DebtType::CreditCard;
    d.currentBalance = balance;
    d.minimumPayment = minimum;
    d.interestRate = 19.99;
    d.paymentDueDay = 5;
    return d;
}

TEST(DebtInputRulesTest, PromptsByRateAndPaymentState)
{
    struct Case
    {
        // An unset value means the backend sent no list and the rules fall back to the debt's own
        // fields. An empty list is an answer in itself, so the two must stay distinct.
        Keys missing;
        Keys estimated;
        double minimum;
        std::optional<bool> estimatedRate;
        const char *prompt; // nullptr for none
    };
    const Keys none = std::vector<records::Text>{};
    const Keys rate = std::vector<records::Text>{"interestRate"};
    const Keys payment = std::vector<records::Text>{"minimumPayment"};
    const Keys both = std::vector<records::Text>{"interestRate", "minimumPayment"};
    // Each of rate and payment is either missing, which reads "Add", or estimated, which reads
    // "Confirm". When both have the same state they share one verb, otherwise the two parts are
    // joined with the APR first.
    const std::vector<Case> cases = {
        {none, none, 25, {}, nullptr},
        {rate, none, 25, {}, "Add APR"},
        {none, rate, 25, {}, "Confirm APR"},
        {payment, none, 25, {}, "Add payment"},
        {none, payment, 25, {}, "Confirm payment"},
        {both, none, 25, {}, "Add APR + payment"},
        {none, both, 25, {}, "Confirm APR + payment"},
        {rate, payment, 25, {}, "Add APR · Confirm payment"},
        {payment, rate, 25, {}, "Confirm APR · Add payment"},
        // A rate both missing and estimated is missing.
        {rate, rate, 25, {}, "Add APR"},
        // No lists: an estimated rate is confirmed; a zero minimum is missing even when "estimated".
        {{}, {}, 25, true, "Confirm APR"},
        {none, payment, 0, {}, "Add payment"},
        {none, none, -5, {}, "Add payment"},
        // An empty list sent replaces the fallback.
        {none, none, 25, true, nullptr},
    };
    for (const Case &c : cases) {
        // The rate stays at 19.99 in every case, so a prompt about the APR comes from the lists or
        // the estimated flag, while a minimum of 0 or below asks for a payment by itself.
        DebtItem d = debt("a", 100, c.minimum);
        d.missingFields = c.missing;
        d.estimatedFields = c.estimated;
        d.hasEstimatedRate = c.estimatedRate;
        const auto prompt = debtInputsPrompt(d);
        if (c.prompt) {
            ASSERT_TRUE(prompt) << c.prompt;
            EXPECT_EQ(*prompt, QString::fromUtf8(c.prompt));
        } else {
            EXPECT_FALSE(prompt) << prompt->toStdString();
        }
        EXPECT_EQ(debtNeedsInputs(d), c.prompt != nullptr) << "needing inputs is having a prompt";
    }
}

TEST(DebtInputRulesTest, FallbackKeysAssumptionsAndAttention)
{
    DebtItem bare = debt("a");
    bare.paymentDueDay.reset();
    const DebtInputKeys keys = debtInputKeys(bare);
    // With no lists sent, the missing key is worked out from the empty due day.
    EXPECT_EQ(keys.missing, QStringList{"paymentDueDay"});
    EXPECT_TRUE(debtHasAssumptions(bare));
    EXPECT_FALSE(debtNeedsInputs(bare)) << "a due day is no payoff input";
    EXPECT_FALSE(debtUsesAssumptions(bare));

    DebtItem term = debt("b");
    term.missingFields = std::vector<records::Text>{"termMonths", "interestRate", "minimumPayment"};
    term.estimatedFields = std::vector<records::Text>{"termMonths", "promoAprEndDate"};
    // termMonths counts once as missing and once as estimated, and promoAprEndDate once, which
    // makes 3.
    EXPECT_EQ(debtAttentionCount(term), 3) << "a key in both lists counts twice; rate and payment never";
    EXPECT_TRUE(debtUsesAssumptions(term));

    DebtItem promo = debt("c");
    promo.missingFields = std::vector<records::Text>{};
    promo.estimatedFields = std::vector<records::Text>{"promoAprEndDate"};
    // An estimated promotion end affects the payoff figures without raising a prompt, so using
    // assumptions is a wider condition than needing inputs.
    EXPECT_TRUE(debtUsesAssumptions(promo));
    EXPECT_FALSE(debtNeedsInputs(promo));
}

TEST(DebtPlanItemsTest, ThePromotionalRateHoldsBeforeItsEndMonthInUtc)
{
    DebtItem d = debt("a");
    d.interestRate = 24;
    d.promoApr = -1;
    d.promoAprEndDate = "2025-04-01";
    // 23:30 on 31 March in New York is already April in UTC.
    const QTimeZone newYork("America/New_York");
    EXPECT_EQ(debtCurrentApr(d, QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc())), 0) << "a negative promotion reads 0";
    // New York is four hours behind UTC on that date, so this moment is 03:30 on 1 April in UTC
    // and the regular 24 applies. Comparing local months would still give the promotional rate.
    EXPECT_EQ(debtCurrentApr(d, QDateTime(QDate(2025, 3, 31), QTime(23, 30), newYork)), 24);
    EXPECT_EQ(debtCurrentApr(d, QDateTime(QDate(2025, 4, 2), QTime(12, 0), QTimeZone::utc())), 24) << "the end month itself";
    d.promoAprEndDate = "2025-4";
    EXPECT_EQ(debtCurrentApr(d, QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc())), 24) << "too short";
    // The backend's reading wins wherever it came with the debt: every page shows the one rate.
    d.promoAprEndDate = "2025-04-01";
    // On 15 March the dates alone would give the promotional 0, as the first check shows, so a
    // result of 24 proves that the sent rate is used.
    d.currentApr = 24;
    d.promoAprApplies = false;
    EXPECT_EQ(debtCurrentApr(d, QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc())), 24);
    EXPECT_FALSE(debtPromotionApplies(d, QDateTime(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc())));
}

TEST(DebtPlanItemsTest, RowsFollowTheRunsPayoffOrder)
{
    const QDateTime now(QDate(2025, 3, 15), QTime(12, 0), QTimeZone::utc());
    DebtItem linked = debt("b", 900);
    linked.linkedAccount = DebtLinkedAccountContext{};
    linked.linkedAccount->name = "Sapphire";
    // The list and the run below overlap only in part: "gone" has no outcome, and the run's
    // "inactive" has no debt here.
    const std::vector<DebtItem> debts{debt("a", 0.004), linked, debt("c", 50), debt("gone", 10)};

    DebtComparison::MethodRun run;
    // The "run " prefix makes the name's source visible: "run a" can only come from the outcome,
    // "Sapphire" only from the linked account.
    auto outcome = [](const char *id, double start, std::optional<records::Text> payoff = {}) {
        DebtComparison::Outcome o;
        o.debtId = id;
        o.name = std::string("run ") + id;
        o.startingBalance = start;
        o.paymentUsed = 35;
        o.paymentWasDerived = true;
        o.payoffDate = std::move(payoff);
        return o;
    };
    run.perDebt = {outcome("a", 0.004), outcome("b", 900, "2026-01"), outcome("inactive", 50), outcome("c", 50)};
    const auto items = debtPlanItems(debts, run, now);
    ASSERT_EQ(items.size(), 3u) << "debts without an outcome and outcomes of other debts are left out";
    EXPECT_EQ(items[0].key, "a");
    EXPECT_FALSE(items[0].isFirstTarget) << "0.004 is paid off already";
    EXPECT_EQ(items[0].name, "run a");
    EXPECT_EQ(items[1].key, "b");
    // The first target is the first outcome in the run's order that still has something to pay.
    // Here that is b, because a starts at 0.004.
    EXPECT_TRUE(items[1].isFirstTarget);
    EXPECT_EQ(items[1].name, "Sapphire") << "a linked account names the row";
    EXPECT_EQ(items[1].payoffDate, QString("2026-01"));
    EXPECT_TRUE(items[1].paymentWasDerived);
    EXPECT_EQ(items[1].paymentUsed, 35);
    EXPECT_FALSE(items[2].isFirstTarget);

    // The target's debt is not active: nothing is marked.
    run.perDebt = {outcome("inactive", 900), outcome("c", 50)};
    // The target is settled on the whole run before debts are matched, so the mark does not slide
    // down from "inactive" to c.
    const auto unmarked = debtPlanItems(debts, run, now);
    ASSERT_EQ(unmarked.size(), 1u);
    EXPECT_FALSE(unmarked[0].isFirstTarget);

    // No run: largest balance first, ties in the store's order, at the minimums.
    const std::vector<DebtItem> plain{debt("A", 500, 20), debt("B", 1200), debt("C", 500)};
    // A and C both owe 500 and must keep their given order behind B, so the sort has to be stable.
    const auto byBalance = debtPlanItems(plain, std::nullopt, now);
    ASSERT_EQ(byBalance.size(), 3u);
    EXPECT_EQ(byBalance[0].key, "B");
    EXPECT_EQ(byBalance[1].key, "A");
    EXPECT_EQ(byBalance[2].key, "C");
    EXPECT_EQ(byBalance[1].paymentUsed, 20);
    EXPECT_FALSE(byBalance[1].payoffDate);
    EXPECT_FALSE(byBalance[1].paymentWasDerived);
}

TEST(DebtPlanItemsTest, Nudge)
{
    // In the calls below the first run is the plan as it stands and the second the one it is
    // measured against.
    auto run = [](bool paidOff, int months, double interest, std::optional<records::Text> date = {}) {
        DebtComparison::MethodRun r;
        r.allPaidOff = paidOff;
        r.totalMonthsToPay = months;
        r.totalInterestPaid = interest;
        r.debtFreeDate = std::move(date);
        return r;
    };
    EXPECT_FALSE(debtNudge(run(true, 40, 100), std::nullopt));
    // Saving 10 in interest is not enough when both runs take 40 months.
    EXPECT_FALSE(debtNudge(run(true, 40, 100), run(true, 40, 90))) << "no month sooner";
    // 40 - 37 gives 3 months, and 1234.567 - 1100 = 134.567 is rounded to cents as 134.57.
    const auto sooner = debtNudge(run(true, 40, 1234.567), run(true, 37, 1100.00));
    ASSERT_TRUE(sooner);
    EXPECT_EQ(sooner->kind, DebtNudge::Kind::Sooner);
    EXPECT_EQ(sooner->monthsSooner, 3);
    EXPECT_DOUBLE_EQ(sooner->interestSaved, 134.57);
    // The first run never pays everything off, so the nudge reports the date on which the second
    // does. When neither run finishes, as in the last check, there is no nudge.
    const auto unlocks = debtNudge(run(false, 600, 0), run(true, 80, 0, "2031-02"));
    ASSERT_TRUE(unlocks);
    EXPECT_EQ(unlocks->kind, DebtNudge::Kind::Unlocks);
    EXPECT_EQ(unlocks->debtFreeDate, QString("2031-02"));
    EXPECT_FALSE(debtNudge(run(false, 600, 0), run(false, 600, 0)));
}

TEST(DebtPageRulesTest, MethodVerdictPercentAndActionStyle)
{
    using Method = records::Spelled<DebtStrategy>;
    // The capital letter keeps "Snowball" from being read as a known method, so the recommended
    // one is used. The exact spelling in the next check wins over the recommendation.
    EXPECT_EQ(debtStrategyOf(Method::read("Snowball"), Method::read("avalanche")), DebtStrategy::Avalanche);
    EXPECT_EQ(debtStrategyOf(Method::read("snowball"), Method::read("avalanche")), DebtStrategy::Snowball);
    EXPECT_EQ(debtStrategyOf(std::nullopt, Method::read("custom")).text(), "custom") << "any recommended text goes back as it came";
    EXPECT_EQ(debtStrategyOf(std::nullopt, std::nullopt), DebtStrategy::Avalanche);

    struct Verdict
    {
        double interest;
        std::int64_t months;
        bool meaningful;
    };
    // Either 25 in interest or 2 months is enough, and the sign does not matter, so -30 counts.
    // The smallest 64-bit integer has no positive counterpart in its type, so the size of the
    // months cannot be found by simply negating them.
    for (const Verdict &v : {Verdict{24.99, 1, false}, Verdict{24.99, -1, false}, Verdict{-30, 0, true}, Verdict{0, 2, true},
                             Verdict{25, 0, true}, Verdict{0, std::numeric_limits<std::int64_t>::min(), true}})
        EXPECT_EQ(debtVerdictIsMeaningful(v.interest, v.months), v.meaningful) << v.interest << " " << v.months;

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Halves round away from zero, 49.5 to 50 and -0.5 to -1. NaN becomes 0 and 1e300 stops at the
    // largest int, because converting a double outside the range of int is undefined in C++.
    for (const auto &[percent, whole] : std::vector<std::pair<double, int>>{
             {49.5, 50}, {0, 0}, {-0.5, -1}, {nan, 0}, {1e300, std::numeric_limits<int>::max()}})
        EXPECT_EQ(debtWholePercent(percent), whole) << percent;

    EXPECT_EQ(debtNextActionStyle("promo_expiring"), (DebtActionStyle{"timer", ui::PageTone::Warning}));
    EXPECT_EQ(debtNextActionStyle("paid_off"), (DebtActionStyle{"check-circle-2", ui::PageTone::Positive}));
    EXPECT_EQ(debtNextActionStyle("confirm_estimate"), (DebtActionStyle{"pencil-line", ui::PageTone::Muted}));
    // Action names are matched with their case, so this spelling gets the calendar fallback and
    // not the paid-off style.
    EXPECT_EQ(debtNextActionStyle("Paid_off"), (DebtActionStyle{"calendar", ui::PageTone::Muted}));
}

} // namespace planrules
} // namespace fenlark::debt
