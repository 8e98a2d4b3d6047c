/*
 * Checks how a list of debts and a separate set of totals become the rows of the dashboard's debt
 * section. Small builders make debts with sensible defaults, the tables run them through
 * DashDebtRows::debtSection, and the results are compared as ids, divider flags and texts. The
 * leading rows take their figures from the totals, never from a sum over the debts, so the two
 * inputs need not agree here. Rows come in a fixed order: total, average rate, interest when it
 * applies, then debts by falling balance.
 */
#include "features/dashboard/views/DashDebtRows.h"

#include <gtest/gtest.h>

namespace fenlark::dashboard {
namespace {

using Kind = DebtDisplayRow::Kind;
using Strings = std::vector<std::string>;

// The defaults describe a debt that needs no inputs: a real rate and a payment above zero. A case
// therefore spells out only what it is about.
DebtItem debt(std::string id, double balance, double rate = 6, double minimum = 100, bool isCreditCard = false)
{
    DebtItem d;
    d.id = id;
    d.name = "Debt " + id;
    d.isCreditCard = isCreditCard;
    d.currentBalance = balance;
    d.interestRate = rate;
    d.minimumPayment = minimum;
    return d;
}

// Works on its own copy of the debt. With no estimated fields given, the debt keeps whatever value
// that member starts with instead of getting an empty list.
DebtItem missing(DebtItem d, Strings missingFields, Strings estimatedFields = {})
{
    d.missingFields = std::move(missingFields);
    if (!estimatedFields.empty())
        d.estimatedFields = std::move(estimatedFields);
    return d;
}

DebtItem inactive(DebtItem d)
{
    d.isActive = false;
    return d;
}

// Keeps the order of the rows, so comparing the result checks sorting as well as which rows are
// present.
Strings ids(const DebtSectionView &view)
{
    Strings out;
    for (const auto &r : view.rows)
        out.push_back(r.id);
    return out;
}

// Runs parallel to ids(): entry i belongs to row i. The expected pattern is true for every row but
// the last.
std::vector<bool> dividers(const DebtSectionView &view)
{
    std::vector<bool> out;
    for (const auto &r : view.rows)
        out.push_back(r.showsDivider);
    return out;
}

// In order: total debt, monthly minimums, average rate, and interest if only minimums are paid.
// The last is above zero so that the interest row shows unless a debt stops it.
const DebtTotals kTotals{40110.75, 792, 9.4, 3120.5};

TEST(DebtSectionRows, WhichRowsShowAndTheirDividers)
{
    struct Case
    {
        const char *name;
        std::vector<DebtItem> debts;
        DebtTotals totals;
        std::string title;
        Strings ids;
        std::vector<bool> dividers;
    };
    // The title counts active debts, while the rows hold at most three of them, each with a
    // balance above zero. With balances 100, 900, 500 and 700 the title says 4, the rows are b, d
    // and c, and the 100 is left out. Interest needs both a figure above zero and no debt lacking
    // inputs. An inactive debt counts for nothing: a list of only those gives the empty row, even
    // with totals above zero.
    const std::vector<Case> cases = {
        {"only inactive debts", {inactive(debt("a", 100))}, kTotals, "Debt", {"debt-empty"}, {false}},
        {"four debts: the three largest",
         {debt("a", 100), debt("b", 900), debt("c", 500), debt("d", 700)},
         kTotals,
         "Debt \u00B7 4",
         {"debt-total", "debt-apr", "debt-interest", "debt-b", "debt-d", "debt-c"},
         {true, true, true, true, true, false}},
        {"a zero balance counts in the title but has no row",
         {debt("a", 0), debt("b", 300)},
         kTotals,
         "Debt \u00B7 2",
         {"debt-total", "debt-apr", "debt-interest", "debt-b"},
         {true, true, true, false}},
        {"a debt needing inputs drops the interest row",
         {missing(debt("a", 300), {"interestRate"}), debt("b", 200)},
         kTotals,
         "Debt \u00B7 2",
         {"debt-total", "debt-apr", "debt-a", "debt-b"},
         {true, true, true, false}},
        {"no interest at minimums: no interest row",
         {debt("a", 300)},
         {300, 20, 5, 0},
         "Debt \u00B7 1",
         {"debt-total", "debt-apr", "debt-a"},
         {true, true, false}},
        {"every balance zero: the rate row ends the list unless interest follows",
         {debt("a", 0)},
         {0, 20, 5, 0},
         "Debt \u00B7 1",
         {"debt-total", "debt-apr"},
         {true, false}},
        {"every balance zero with interest",
         {debt("a", 0)},
         kTotals,
         "Debt \u00B7 1",
         {"debt-total", "debt-apr", "debt-interest"},
         {true, true, false}},
    };
    for (const auto &c : cases) {
        const auto view = DashDebtRows::debtSection(true, true, c.debts, c.totals);
        EXPECT_TRUE(view.isShown) << c.name;
        EXPECT_EQ(view.title, c.title) << c.name;
        EXPECT_EQ(ids(view), c.ids) << c.name;
        EXPECT_EQ(dividers(view), c.dividers) << c.name;
    }
}

TEST(DebtSectionRows, AbsentUntilDebtsAndTotalsHaveBothLoaded)
{
    const std::vector<DebtItem> debts{debt("a", 100)};
    EXPECT_FALSE(DashDebtRows::debtSection(false, true, debts, kTotals).isShown);
    EXPECT_FALSE(DashDebtRows::debtSection(true, false, debts, kTotals).isShown);
    EXPECT_FALSE(DashDebtRows::debtSection(false, false, {}, kTotals).isShown);
    // Loaded but without debts is a different state from not loaded: the section is shown, with
    // one row inviting the user to add a debt.
    const auto empty = DashDebtRows::debtSection(true, true, {}, kTotals);
    ASSERT_EQ(empty.rows.size(), 1u);
    EXPECT_EQ(empty.rows[0].kind, Kind::empty);
    EXPECT_EQ(empty.rows[0].title, "No debts tracked");
    EXPECT_EQ(empty.rows[0].subtitle, "Track a debt");
    EXPECT_TRUE(empty.rows[0].chevron);
}

TEST(DebtSectionRows, AprNoteAndFigure)
{
    struct Case
    {
        const char *name;
        std::vector<DebtItem> debts;
        double apr;
        std::string note;
        bool warning;
        std::string figure;
        std::string aprTone;
    };
    // The missing-inputs note wins over the highest-rate note: the first case averages 20, above
    // the threshold of 15, and still gets the estimate text, with an asterisk on the figure. A
    // debt counts once, whether its rate or payment is missing, estimated or zero; other fields do
    // not matter. The threshold itself gives no note. On equal rates the earlier debt is named, so
    // b wins over c despite its zero balance. The figure 7.25 is an exact tie and is expected as
    // 7.2.
    const std::vector<Case> cases = {
        {"one debt missing its rate",
         {missing(debt("a", 300), {"interestRate"}), debt("b", 200, 24.9)},
         20,
         "Estimate \u00B7 1 debt missing a real APR or payment",
         true,
         "20.0%*",
         "warning"},
        {"two debts needing inputs, by estimates and a zero payment",
         {missing(debt("a", 300), {}, {"interestRate"}), debt("b", 200, 5, 0), missing(debt("c", 50), {}, {"minimumPayment"})},
         7.25,
         "Estimate \u00B7 3 debts missing a real APR or payment",
         true,
         "7.2%*",
         "warning"},
        {"an estimated due day alone needs nothing", {missing(debt("a", 300), {"paymentDueDay"}, {"termMonths"})}, 6, "", false, "6.0%", "muted"},
        {"exactly 15: no note", {debt("a", 300, 15)}, 15, "", false, "15.0%", "muted"},
        {"above 15: the highest rate, first on a tie, zero balances included",
         {debt("a", 300, 9), debt("b", 0, 24.99), debt("c", 900, 24.99)},
         15.1,
         "Debt b carries 25.0% \u2014 extra payments there save the most",
         false,
         "15.1%",
         "muted"},
    };
    for (const auto &c : cases) {
        DebtTotals totals = kTotals;
        totals.weightedAverageAPR = c.apr;
        const auto view = DashDebtRows::debtSection(true, true, c.debts, totals);
        // The rate row is read by position, second after the total, so a shorter list must stop
        // the test before the index is used.
        ASSERT_GE(view.rows.size(), 2u) << c.name;
        const auto &apr = view.rows[1];
        EXPECT_EQ(apr.title, "Average APR");
        EXPECT_EQ(apr.subtitle, c.note) << c.name;
        EXPECT_EQ(apr.subtitleTone, c.warning ? "warning" : "") << c.name;
        EXPECT_EQ(apr.trailingText, c.figure) << c.name;
        EXPECT_EQ(apr.tone, c.aprTone) << c.name;
    }
}

TEST(DebtSectionRows, DebtRowTexts)
{
    const auto card = missing(debt("k1", 3840.25, 0, 115, true), {"interestRate"});
    const auto car = debt("k2", 14250, 6.49, 412);
    // The card lacks its rate, so there is no interest row and four rows remain: total, rate, car,
    // card. The car comes first of the two because 14250 is above 3840.25, although it is passed
    // last.
    const auto view = DashDebtRows::debtSection(true, true, {card, car}, kTotals, "k2");
    ASSERT_EQ(view.rows.size(), 4u);
    EXPECT_EQ(view.rows[0].subtitle, "$792.00/mo in minimums");
    EXPECT_EQ(view.rows[0].trailingText, "$40,110.75");

    const auto &carRow = view.rows[2];
    EXPECT_EQ(carRow.kind, Kind::debt);
    EXPECT_EQ(carRow.debtId, "k2");
    EXPECT_EQ(carRow.iconName, "landmark");
    EXPECT_EQ(carRow.tone, "muted");
    EXPECT_EQ(carRow.subtitle, "6.5% APR \u00B7 $412.00/mo");
    EXPECT_EQ(carRow.subtitleTone, "");
    EXPECT_EQ(carRow.trailingText, "$14,250.00");
    EXPECT_EQ(carRow.accessibilityLabel, "Debt k2, balance $14,250.00. Open debt");
    EXPECT_TRUE(carRow.isSelected);

    const auto &cardRow = view.rows[3];
    EXPECT_EQ(cardRow.iconName, "credit-card");
    EXPECT_EQ(cardRow.tone, "warning");
    // For a debt needing inputs this text replaces the rate and payment, so the stored rate of 0
    // is not shown as if it were real.
    EXPECT_EQ(cardRow.subtitle, "Missing a real APR or payment");
    EXPECT_EQ(cardRow.subtitleTone, "warning");
    EXPECT_EQ(cardRow.accessibilityLabel, "Debt k1, balance $3,840.25, missing a real APR or payment. Open debt");
    EXPECT_FALSE(cardRow.isSelected);
    EXPECT_FALSE(cardRow.chevron);
}

// The rate shown is the one charged now, as on the debt page: a promotion names its end, and the
// note names the debt dearest now.
TEST(DebtSectionRows, ARateInEffectAndItsPromotion)
{
    auto promo = debt("k3", 2350, 24.99, 47, true);
    // Zero is a real rate here, not a missing one: the interest row stays, which makes five rows
    // and puts the promotion last.
    promo.currentApr = 0;
    promo.promoEndsOn = "2027-02-22";
    auto car = debt("k2", 14250, 6.49, 412);
    car.currentApr = 6.49;
    const auto view = DashDebtRows::debtSection(true, true, {car, promo}, {16600, 459, 16.2, 900}, "");
    ASSERT_EQ(view.rows.size(), 5u);
    EXPECT_EQ(view.rows[4].subtitle, "0.0% promo APR until Feb 22, 2027 \u00B7 $47.00/mo");
    EXPECT_EQ(view.rows[3].subtitle, "6.5% APR \u00B7 $412.00/mo");
    // The average of 16.2 is above 15, so a note is due. By interestRate it would name k3 at
    // 24.99; by the current rates, 0 against 6.49, it names k2.
    EXPECT_EQ(view.rows[1].subtitle, "Debt k2 carries 6.5% \u2014 extra payments there save the most");
}

} // namespace
} // namespace fenlark::dashboard
