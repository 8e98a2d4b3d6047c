// A budget line's filters, tone and texts.
#include "features/categories/rules/CategoryRowTexts.h"

#include <gtest/gtest.h>

namespace fenlark::categories {
namespace {

using Filter = CategoryListFilter;
using ui::PageTone;

// The line's budget is base plus rollover, so line(50, 5, -80) has 50 - 80 = -30 and counts as
// having no budget. The type is compared later to keep income out of the budget filters.
CategoryLine line(double base, double spent, double rollover = 0, const char *type = "Expense")
{
    CategoryLine l;
    l.category.id = "c";
    l.category.name = "Dining";
    l.category.type = type;
    l.baseBudget = base;
    l.rollover = rollover;
    l.spent = spent;
    return l;
}

// Works on its own copy, so it can wrap a fresh line() inside a table row. The lump reduces the
// spending that counts against the budget only while accruing is true.
CategoryLine withBill(CategoryLine l, double lump, bool accruing)
{
    l.annualBill = records::CategoryAnnualBill{"c", lump, accruing};
    return l;
}

TEST(CategoryLineTest, EachLineMatchesAtMostOneFilter)
{
    const struct
    {
        const char *row;
        CategoryLine line;
        std::optional<Filter> expected;
    } cases[] = {
        {"90 % is near", line(100, 90), Filter::Near},
        {"just under 90 %", line(100, 89.99), std::nullopt},
        {"on the budget is near, not over", line(100, 100), Filter::Near},
        {"an accruing bill covers the excess", withBill(line(100, 120), 30, true), std::nullopt},
        {"a bill short of the excess", withBill(line(100, 120), 10, true), Filter::Over},
        {"a bill not accruing", withBill(line(100, 120), 30, false), Filter::Over},
        {"a carried-in deficit leaves no budget", line(50, 5, -80), Filter::NoBudget},
        {"nothing spent, no budget", line(0, 0), std::nullopt},
        {"a cent spent, no budget", line(0, 0.01), Filter::NoBudget},
        {"income over its budget", line(100, 500, 0, "Income"), std::nullopt},
        {"income without a budget", line(0, 500, 0, "Income"), std::nullopt},
    };
    // Near begins at 90 % and includes the full budget; Over begins above it. A line whose excess
    // is covered matches neither: 120 - 30 = 90 would be exactly 90 % of 100, yet the row expects
    // no filter.
    for (const auto &c : cases) {
        EXPECT_TRUE(c.line.matches(Filter::All)) << c.row;
        // Comparing an empty optional with a filter gives false, so a row expecting nullopt
        // requires all three filters to reject the line. A row expecting one filter also requires
        // the other two to reject it.
        for (Filter f : {Filter::Over, Filter::Near, Filter::NoBudget})
            EXPECT_EQ(c.line.matches(f), c.expected == f) << c.row << " filter " << int(f);
    }
    EXPECT_EQ(categoryListFilterFromText("noBudget"), Filter::NoBudget);
    // The text is matched with its case, so a capitalised spelling gives no filter instead of
    // being corrected.
    EXPECT_EQ(categoryListFilterFromText("Over"), std::nullopt);
}

TEST(CategoryLineTest, TheToneOfALine)
{
    const struct
    {
        const char *row;
        CategoryLine line;
        PageTone expected;
    } cases[] = {
        {"income", line(0, 0, 0, "Income"), PageTone::Positive},
        {"89 %", line(100, 89), PageTone::Positive},
        {"90 %", line(100, 90), PageTone::Warning},
        {"100 %", line(100, 100), PageTone::Warning},
        {"over", line(100, 120), PageTone::Negative},
        {"covered by a lump of 20", withBill(line(100, 120), 20, true), PageTone::Positive},
        {"a lump of 19.99 is not enough", withBill(line(100, 120), 19.99, true), PageTone::Negative},
        {"no budget, some spending", line(0, 40), PageTone::Muted},
    };
    // The bounds are those of the filters: Warning from 90 % up to and including 100 %, Negative
    // above. A covered excess is Positive, not Warning, even when the remainder equals the whole
    // budget, 120 - 20 = 100; with 19.99 the remaining 100.01 is still over.
    for (const auto &c : cases)
        EXPECT_EQ(c.line.tone(), c.expected) << c.row;
}

TEST(CategoryLineTest, TheRowsTexts)
{
    using Style = CategoryRowTexts::Style;
    const struct
    {
        const char *row;
        CategoryLine line;
        const char *status;
        Style style;
    } cases[] = {
        {"annual bill on plan", withBill(line(100, 400), 300, true), "Annual bill \u00B7 on plan", Style::Positive},
        {"a bill just short", withBill(line(100, 400), 299.99, true), "$300.00 over (300%)", Style::Negative},
        {"a whisker over", line(100, 100.004), "$0.00 over (1%)", Style::Negative},
        {"999 %", line(10, 109.9), "$99.90 over (999%)", Style::Negative},
        {"beyond 999 %", line(10, 110), "$100.00 over (>999%)", Style::Negative},
        {"spending without a budget", line(0, 25), "No budget set", Style::Warning},
        {"nothing without a budget", line(0, 0), "No budget", Style::Tertiary},
        {"refunds", line(0, -10), "Refunds exceed spending", Style::Tertiary},
        {"income without a budget", line(0, 50, 0, "Income"), "No budget", Style::Tertiary},
        {"income with rollover", line(400, 10, 25, "Income"), "$400.00 base + $25.00 rollover", Style::Tertiary},
        {"a negative rollover", line(400, 10, -25), "$400.00 base \u2212 $25.00 rollover", Style::Tertiary},
        {"a rollover under half a cent is none", line(100, 95, 0.004), "95% used", Style::Warning},
        {"on the budget", line(100, 100), "100% used", Style::Warning},
        {"0.899 stays blank", line(1000, 899), " ", Style::Tertiary},
    };
    // The percentage is the excess over the budget: (109.9 - 10) / 10 gives 999 %, 110 gives 1000
    // % and is capped, and a tiny excess is raised to 1 %. A bill that falls short is not deducted
    // from the text, so 400 against 100 still reads $300.00. 89.9 % is not rounded up to 90, and
    // the blank status is a single space, not an empty string.
    for (const auto &c : cases) {
        const CategoryRowTexts t = categoryRowTexts(c.line);
        EXPECT_EQ(t.status.toStdString(), c.status) << c.row;
        EXPECT_EQ(t.statusStyle, c.style) << c.row;
    }

    const CategoryRowTexts covered = categoryRowTexts(withBill(line(100, 400), 300, true));
    EXPECT_EQ(covered.statusTooltip.toStdString(),
              "$300.00 of this month is a planned annual/quarterly bill you're reserving for \u2014 on plan for the year.");

    // Spending without a budget leaves the budget text empty, and the button that sets one takes
    // its place permanently. The line has no scope, and its accessible name says household.
    CategoryLine unbudgeted = line(0, 25);
    unbudgeted.recurringLoad = records::CategoryRecurringLoad{"c", 42.5, 2};
    const CategoryRowTexts open = categoryRowTexts(unbudgeted);
    EXPECT_EQ(open.spentText.toStdString(), "$25.00");
    EXPECT_TRUE(open.budgetText.isEmpty());
    EXPECT_TRUE(open.budgetButtonAlwaysShown);
    EXPECT_EQ(open.budgetButton.toStdString(), "Set budget");
    EXPECT_EQ(open.budgetButtonAccessibleName.toStdString(), "Set Dining household budget and rollover");
    EXPECT_EQ(open.recurringNote.toStdString(), "\u2248 $42.50/mo committed \u00B7 2 recurring");

    CategoryLine personal = line(100, 20);
    // The scope changes the accessible name and the id, and the existing budget turns "Set" into
    // "Edit". The recurring note depends on the committed amount, not on the number of recurring
    // items, which is 1 here.
    personal.scope = "personal";
    personal.recurringLoad = records::CategoryRecurringLoad{"c", 0, 1};
    const CategoryRowTexts mine = categoryRowTexts(personal);
    EXPECT_EQ(mine.budgetText.toStdString(), "$100.00");
    EXPECT_FALSE(mine.budgetButtonAlwaysShown);
    EXPECT_EQ(mine.budgetButtonAccessibleName.toStdString(), "Edit Dining personal budget and rollover");
    EXPECT_TRUE(mine.recurringNote.isEmpty()) << "nothing committed, no note";
    EXPECT_EQ(personal.id(), "c-personal");
    EXPECT_EQ(line(1, 1).id(), "c-joint") << "an unscoped line";
}

TEST(CategoryLineTest, NumbersFromTheBackendPrintSafely)
{
    // The ratio 1e300 / 1e-300 is beyond the range of a double and becomes infinity, so the text
    // must be capped before any conversion to an integer.
    EXPECT_EQ(line(1e-300, 1e300).overPercentText().toStdString(), ">999%");
    // Converting NaN, infinity or an out-of-range double to an integer is undefined in C++, so
    // these values have to be replaced or clamped first: NaN becomes 0 and infinity the upper
    // limit.
    EXPECT_EQ(wholeNumber(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(wholeNumber(std::numeric_limits<double>::infinity()), 1'000'000'000'000'000LL);
    EXPECT_EQ(wholeNumber(-2.5), -3) << "halves away from zero";
    EXPECT_EQ(line(100, std::numeric_limits<double>::infinity()).paceFraction(), 1);
}

} // namespace
} // namespace fenlark::categories
