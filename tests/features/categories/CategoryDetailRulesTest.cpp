// The category panel's shared figures, the budget editor's rules and the chart's computations.
#include "features/categories/detail/rules/CategoryDetailRules.h"

#include "support/GermanLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace fenlark;
using namespace fenlark::categories::detail;

namespace {

// The id doubles as the name, so a check on the name also tells which record was picked. Records
// start as active expenses, and a test switches off just the property it is about.
records::BudgetCategory category(const char *id, const char *type = "Expense")
{
    records::BudgetCategory c;
    c.id = id;
    c.name = id;
    c.type = type;
    c.isActive = true;
    return c;
}

// The key also fills the second field, the month's display name. Tests that care about that name
// build the record themselves, as the bar label checks do with "Mar".
records::CategoryMonthlyTrend month(const char *key, double spent, double budget)
{
    return {key, key, spent, budget};
}

// The defaults describe a summary whose closing balance plays no part, because both flags are off.
// Fields not set here, such as carryIn and available, are filled in by the test that reads them.
Summary summary(double base, bool enabled = false, bool effective = false, double closing = 0)
{
    Summary s;
    s.baseBudget = base;
    s.policyEnabled = enabled;
    s.isEffective = effective;
    s.closingBalance = closing;
    s.effectiveMonth = "2024-01";
    return s;
}

} // namespace

TEST(CategoryDetailRules, CurrentCategoryFollowsTheHouseholdAndFallsBackToTheOpenedRecord)
{
    // The renamed copy keeps the id "c1", so the lookup has to match by id and return the list's
    // record, not the one the panel was opened with.
    records::BudgetCategory opened = category("c1");
    records::BudgetCategory renamed = opened;
    renamed.name = "Renamed";
    EXPECT_EQ(currentCategory(opened, {category("c2"), renamed}).name, "Renamed");
    EXPECT_EQ(currentCategory(opened, {category("c2")}).name, "c1") << "a category gone from the list keeps the panel's";
}

TEST(CategoryDetailRules, BudgetSupportNeedsAnExpenseNotOfTheSystemWithoutActiveChildren)
{
    records::BudgetCategory parent = category("p");
    records::BudgetCategory child = category("k");
    child.parentCategoryId = records::Text("p");
    records::BudgetCategory system = category("s");
    system.isSystem = true;
    EXPECT_FALSE(supportsBudget(parent, {parent, child}));
    // Parent and child stay the same apart from this flag, so the changed answer below can come
    // from nothing else.
    child.isActive = false;
    EXPECT_TRUE(supportsBudget(parent, {parent, child})) << "inactive children do not count";
    EXPECT_FALSE(supportsBudget(category("i", "Income"), {}));
    EXPECT_FALSE(supportsBudget(system, {}));
    EXPECT_FALSE(supportsBudget(category("e", "expense"), {})) << "the type is matched exactly";
}

TEST(CategoryDetailRules, MonthFiguresComeFromTheSummaryOrTheMonthsTrend)
{
    // The three months cover a budget partly used (80 of 100), a larger budget (50 of 200) and
    // spending with no budget at all (10 of 0).
    const Trends trends{month("2025-01", 80, 100), month("2025-02", 50, 200), month("2025-03", 10, 0)};
    const auto feb = selectedTrend(trends, "2025-02");
    ASSERT_TRUE(feb);
    EXPECT_FALSE(selectedTrend(std::nullopt, "2025-02"));
    EXPECT_FALSE(selectedTrend(trends, "2025-04"));

    // Without a summary the amount is the month's budget less its spending: 200 - 50 = 150.
    EXPECT_EQ(amountLeft(std::nullopt, feb), 150);
    EXPECT_EQ(amountLeft(std::nullopt, std::nullopt), std::nullopt) << "no budget: nothing left or over";
    // March spent 10 against a budget of 0. The result is empty, not -10, so the panel does not
    // report overspending where no budget exists.
    EXPECT_EQ(amountLeft(std::nullopt, selectedTrend(trends, "2025-03")), std::nullopt) << "spent without a budget";
    EXPECT_EQ(amountLeft(summary(200, true, true, -35), feb), -35) << "an effective carry-over wins";
    EXPECT_EQ(amountLeft(summary(0, true, true, -35), feb), -35) << "even on no base budget";
    // An enabled policy is not enough. While it is not yet effective the closing balance of -35 is
    // passed over and the month's own 200 - 50 counts.
    EXPECT_EQ(amountLeft(summary(200, true, false, -35), feb), 150);

    // The chart line treats a zero base budget differently: there a 0 sends the search on to the
    // trends, while here it is the answer.
    EXPECT_DOUBLE_EQ(monthBudget(summary(0), feb), 0) << "a loaded summary wins even at 0";
    EXPECT_DOUBLE_EQ(monthBudget(std::nullopt, feb), 200);
    EXPECT_DOUBLE_EQ(monthBudget(std::nullopt, std::nullopt), 0);
}

TEST(CategoryDetailRules, BudgetLineTakesTheSummaryTheMonthOrTheLatestPositiveBudget)
{
    // March, the newest month, has no budget, so a walk back from the end must pass its 0 and stop
    // at February's 200 before it reaches January's 100.
    const Trends trends{month("2025-01", 80, 100), month("2025-02", 50, 200), month("2025-03", 10, 0)};
    const auto march = selectedTrend(trends, "2025-03");
    const auto feb = selectedTrend(trends, "2025-02");
    struct Case
    {
        const char *name;
        std::optional<Summary> summary;
        std::optional<records::CategoryMonthlyTrend> trend;
        std::optional<Trends> trends;
        double expected;
    } cases[] = {
        {"summary's base budget", summary(300), feb, trends, 300},
        {"a zero summary skips the month and walks the trends", summary(0), feb, trends, 200},
        {"the month's own budget", std::nullopt, feb, trends, 200},
        {"a month without budget walks back", std::nullopt, march, trends, 200},
        {"no trends", summary(0), std::nullopt, std::nullopt, 0},
        {"all zero", summary(0), std::nullopt, Trends{month("2025-01", 0, 0)}, 0},
    };
    // The case name is printed on failure, since several rows expect the same 200 and the value
    // alone would not tell them apart.
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(chartBudgetLineValue(c.summary, c.trend, c.trends), c.expected) << c.name;
}

TEST(CategoryDetailRules, SaveClearsTheBudgetForEmptyZeroNegativeOrBrokenAmounts)
{
    EXPECT_DOUBLE_EQ(budgetAmountToSend(150), 150);
    // NaN is in the list because every ordered comparison with it is false: a plain test for "zero
    // or less" would let it through as an amount.
    for (std::optional<double> draft : {std::optional<double>(), std::optional(0.0), std::optional(-20.0),
                                        std::optional(std::numeric_limits<double>::quiet_NaN())})
        EXPECT_DOUBLE_EQ(budgetAmountToSend(draft), 0);
}

TEST(CategoryDetailRules, EffectiveMonthsSpanThreeYearsAroundTheMonthAndKeepTheStoredOne)
{
    // The span runs from 23 months before March 2025 to 12 after it, 36 in all. The stored 2019-06
    // lies outside and is added in front, which makes 37. March is passed twice but listed once.
    const auto options = effectiveMonthOptions("2025-03", "2025-03", std::string("2019-06"));
    ASSERT_EQ(options.size(), 37u);
    EXPECT_EQ(options.front(), "2019-06");
    EXPECT_EQ(options[1], "2023-04");
    EXPECT_EQ(options.back(), "2026-03");
    EXPECT_TRUE(std::is_sorted(options.begin(), options.end()));
    // A first key that does not parse yields no span, so just the two given keys remain. They are
    // in text order, where digits come before letters.
    EXPECT_EQ(effectiveMonthOptions("garbage", "2025-01", std::nullopt), (std::vector<std::string>{"2025-01", "garbage"}));
}

TEST(CategoryDetailRules, MonthTextsAndTheEditorsCaptions)
{
    EXPECT_EQ(shortMonthLabel("2025-03"), "Mar");
    EXPECT_EQ(monthYearLabel("2025-03"), "March 2025");
    EXPECT_EQ(shortMonthLabel("2025-13"), "2025-13") << "a key that does not parse shows as it is";
    EXPECT_EQ(budgetSectionTitle(std::nullopt), "Budget");
    EXPECT_EQ(budgetSectionTitle(std::string("2025-03")), "Budget (Mar 2025)");
    // The first flag selects the text shown while editing, which names the month. With it off, the
    // second flag chooses between changing a budget and setting one.
    EXPECT_EQ(budgetCaption(true, true, "2025-03"), "Monthly budget for Mar 2025. Leave empty to clear it.");
    EXPECT_EQ(budgetCaption(false, true, "2025-03"), "Monthly budget · Click to edit");
    EXPECT_EQ(budgetCaption(false, false, "2025-03"), "Click to set a monthly budget");
}

TEST(CategoryDetailRules, BudgetAmountIsSpokenWithTheMonth)
{
    const auto set = budgetAmountSpeech(true, QStringLiteral("$150.00"), "2025-03");
    EXPECT_EQ(set.label, "Budget $150.00");
    EXPECT_EQ(set.hint, "Click to set the budget for Mar");
    // The formatted amount is ignored when no budget is set, so "$0.00" does not turn up in the
    // label.
    const auto none = budgetAmountSpeech(false, QStringLiteral("$0.00"), "2024-11");
    EXPECT_EQ(none.label, "No budget set");
    EXPECT_EQ(none.hint, "Click to set the budget for Nov");
}

TEST(CategoryDetailRules, OpeningBalancesReadNegativesAsTypedOrAsShown)
{
    // The locale is fixed so that the dollar sign, the comma grouping and the decimal point read
    // the same on every machine.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Case
    {
        const char *text;
        std::optional<double> read;
    } cases[] = {
        {"25", 25},          {" -25.5 ", -25.5},     {"\u221212", -12},   {"($1,234.00)", -1234},
        {"-$8", -8},         {"$1,234.50", 1234.5},  {"-0", 0},           {"", std::nullopt},
        {"-", std::nullopt}, {"--5", std::nullopt},  {"(-5)", std::nullopt}, {"5-", std::nullopt},
        {"1e3", std::nullopt}, {"(12", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto read = parseSignedAmountInput(QString::fromUtf8(c.text), us);
        EXPECT_EQ(read, c.read) << c.text;
        // -0.0 compares equal to 0, so the check above cannot tell them apart. Looking at the sign
        // bit is what catches a "-0" that would later be shown with a minus.
        if (read && *read == 0) {
            EXPECT_FALSE(std::signbit(*read)) << "no negative zero: " << c.text;
        }
    }
}

TEST(CategoryDetailRules, ChartScaleBarsAndTones)
{
    const Trends one{month("2025-01", 100, 0)};
    // The larger of the highest spending and the budget line sets the scale, with a tenth of
    // headroom: 200 * 1.1 = 220.
    EXPECT_DOUBLE_EQ(chartScaleMax(one, 200), 220);
    // The bar takes its share of an area 160 high: 100 / 220 * 160 = 72.727.
    EXPECT_NEAR(barHeight(100, 220), 72.727, 0.001);
    // With nothing to show, the scale rests on 1 instead of 0, giving 1.1, so later divisions by
    // the scale stay defined.
    EXPECT_DOUBLE_EQ(chartScaleMax({month("2025-01", 0, 0)}, 0), 1.1);
    EXPECT_DOUBLE_EQ(chartScaleMax({month("2025-01", std::numeric_limits<double>::infinity(), 0)}, 0), 1.1)
        << "a broken figure does not blow the scale";
    // Refunds and tiny sums still get the minimum height, which keeps the month visible as a
    // column.
    EXPECT_DOUBLE_EQ(barHeight(-5, 220), kMinimumBarHeight);
    EXPECT_DOUBLE_EQ(barHeight(0.001, 220), kMinimumBarHeight);
    EXPECT_DOUBLE_EQ(barHeight(500, 220), kBarAreaHeight) << "never above the area";

    struct Case
    {
        double spent, budget;
        BarTone tone;
    } tones[] = {{0, 0, BarTone::Empty}, {101, 100, BarTone::Over}, {80, 100, BarTone::Near},
                 {79, 100, BarTone::Within}, {50, 0, BarTone::Within}, {-5, 100, BarTone::Within}};
    // Near begins at exactly 80 percent of the budget, so 80 of 100 is Near and 79 is Within. A
    // month with spending but no budget counts as Within, because there is nothing to exceed.
    for (const Case &c : tones)
        EXPECT_EQ(barTone(c.spent, c.budget), c.tone) << c.spent << " of " << c.budget;
}

TEST(CategoryDetailRules, YearLabelsAndTheJumpToTheCurrentMonth)
{
    // February 2025 is left out on purpose, for the jump to a month that has no column. Year
    // labels belong to the first column and to a column whose year differs from the one before it.
    const Trends data{month("2024-11", 1, 0), month("2024-12", 1, 0), month("2025-01", 1, 0), month("2025-03", 1, 0)};
    EXPECT_TRUE(showsYearLabel(data, 0));
    EXPECT_FALSE(showsYearLabel(data, 1));
    EXPECT_TRUE(showsYearLabel(data, 2));
    EXPECT_FALSE(showsYearLabel(data, 3));

    EXPECT_EQ(jumpTarget(data, "2025-01"), "2025-01");
    // January is chosen over March, though both are one month away: an earlier month wins over a
    // later one.
    EXPECT_EQ(jumpTarget(data, "2025-02"), "2025-01") << "the latest month before";
    EXPECT_EQ(jumpTarget(data, "2024-01"), "2025-03") << "every month after: the last";
    EXPECT_EQ(jumpTarget({}, "2025-02"), "2025-02");
}

TEST(CategoryDetailRules, JumpIndexBudgetLineRiseAndColumnLabels)
{
    const Trends data{month("2024-11", 1, 0), month("2025-01", 1, 0), month("2025-04", 1, 0)};
    struct JumpCase
    {
        const char *today;
        std::optional<std::size_t> index;
    } jumps[] = {{"2025-01", 1}, {"2025-03", 1}, {"2024-06", 2}, {"2026-01", 2}};
    for (const JumpCase &c : jumps)
        EXPECT_EQ(jumpTargetIndex(data, c.today), c.index) << c.today;
    // With no columns there is no index to give, whereas jumpTarget hands back the month it was
    // asked for.
    EXPECT_EQ(jumpTargetIndex({}, "2025-01"), std::nullopt);

    struct RiseCase
    {
        double value, scale, rise;
    } rises[] = {{200, 220, 160 * 200 / 220.0 + 24}, {500, 220, 184}, {0, 1.1, 24},
                 {std::numeric_limits<double>::quiet_NaN(), 220, 24}};
    // The rise is the value's share of the 160 high bar area plus a fixed 24. For 500 on 220 the
    // share is capped at 160, which gives 184; NaN counts as 0 and leaves 24.
    for (const RiseCase &c : rises)
        EXPECT_NEAR(budgetLineRise(c.value, c.scale), c.rise, 1e-9) << c.value << " on " << c.scale;
    EXPECT_NEAR(budgetLineRise(200, 220), 169.45, 0.01);

    // The month is named from its key in the reader's language; the backend's English name only
    // stands in for a key that is no month.
    EXPECT_EQ(barAccessibilityLabel({"2025-03", "Mar", 12, 0}), "March: $12.00");
    EXPECT_EQ(barAccessibilityLabel({"2025-03", "Mar", -5, 0}), "March: ($5.00)");
    EXPECT_EQ(barAccessibilityLabel({"soon", "Later", 1, 0}), "Later: $1.00");
    // The English expectations have to stand above this object, as the German locale applies from
    // here on. Just the start of the label is compared below, which leaves the amount's format
    // open.
    const fenlark::testing::GermanLocale german;
    EXPECT_TRUE(barAccessibilityLabel({"2025-03", "Mar", 12, 0}).startsWith(QString::fromUtf8("März: ")));
}

TEST(CategoryDetailRules, SpendingLinesCarryTheSignInTheWord)
{
    const ui::MoneyFormatter usd("en_US", "USD");
    const auto march = std::optional(month("2025-03", 42.5, 100));
    // The first flag is off, so the line shows $0.00 even though the month passed in has 42.50
    // spent.
    const auto placeholder = spendingSummary(false, "2025-03", march, 57.5, usd);
    EXPECT_TRUE(placeholder.placeholder);
    EXPECT_EQ(placeholder.spent, "Spent in Mar $0.00");
    struct Case
    {
        double left;
        const char *text;
    } cases[] = {{57.5, "$57.50 left"}, {0, "$0.00 left"}, {-12.5, "$12.50 over budget"}, {-0.001, "$0.00 over budget"}};
    // The word follows the sign of the unrounded amount, and the figure is printed without a sign.
    // Hence -0.001 reads "$0.00 over budget", while an exact 0 reads "left".
    for (const Case &c : cases) {
        const auto lines = spendingSummary(true, "2025-03", march, c.left, usd);
        EXPECT_FALSE(lines.placeholder);
        EXPECT_EQ(lines.spent, "Spent in Mar $42.50");
        EXPECT_EQ(lines.left, c.text) << c.left;
    }
    EXPECT_EQ(spendingSummary(true, "2025-04", std::nullopt, 0, usd).spent, "Spent in Apr $0.00");
    const auto unbudgeted = spendingSummary(true, "2025-03", march, std::nullopt, usd);
    EXPECT_EQ(unbudgeted.spent, "Spent in Mar $42.50");
    EXPECT_EQ(unbudgeted.left, "No budget set");
}

TEST(CategoryDetailRules, RolloverRowsSignCarryInAndClosingOnly)
{
    const ui::MoneyFormatter usd("en_US", "USD");
    Summary s = summary(200, true, true, -25);
    s.available = 225;
    s.actualExpense = 250;
    struct Case
    {
        double carryIn;
        const char *text;
    } cases[] = {{25, "+$25.00"}, {-25, "($25.00)"}, {0, "$0.00"}, {0.001, "+$0.00"}};
    // Only carryIn changes between rounds. The closing row still reads ($25.00) each time, so the
    // rows show the summary's stored figures and do not recompute them.
    for (const Case &c : cases) {
        s.carryIn = c.carryIn;
        const auto rows = rolloverSummaryRows(s, usd);
        // The fatal check comes first because the lines below index up to rows[4].
        ASSERT_EQ(rows.size(), 5u);
        // The plus is decided before rounding: 0.001 gets "+$0.00", while an exact 0 has no sign.
        EXPECT_EQ(rows[1].amount, c.text) << c.carryIn;
        EXPECT_EQ(rows[0].amount, "$200.00");
        EXPECT_EQ(rows[4].amount, "($25.00)");
        EXPECT_TRUE(rows[2].emphasized && rows[4].emphasized && !rows[0].emphasized);
    }
    EXPECT_EQ(rolloverStartsText("2025-07"), "Rollover starts July 2025.");
    EXPECT_EQ(rolloverStartsText("soon"), "Rollover starts soon.");
}

TEST(CategoryDetailRules, DeletionMessageNamesTheCountAndTheFallback)
{
    const QString closing = QString::fromUtf8(" The category is hidden, not erased \u2014 it can be restored anytime.");
    struct Case
    {
        // The count is a double and may be missing. Missing gives a sentence without a number, and
        // 0.5 reads as no transactions. 12345 is written without a thousands separator, and the
        // name keeps its trailing spaces.
        std::optional<double> count;
        const char *first;
    } cases[] = {
        {std::nullopt, "Transactions using \"Gym  \" will be reassigned."},
        {1, "1 transaction will be reassigned to \"Uncategorized\"."},
        {0, "No transactions currently use \"Gym  \"."},
        {0.5, "No transactions currently use \"Gym  \"."},
        {2, "2 transactions will be reassigned to \"Uncategorized\"."},
        {12345, "12345 transactions will be reassigned to \"Uncategorized\"."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deletionMessage("Gym  ", c.count, "Uncategorized"), QString::fromUtf8(c.first) + closing);
}

TEST(CategoryDetailRules, RenamesGroupMovesAndColoursSendOnlyRealChanges)
{
    EXPECT_EQ(renameToSend(QStringLiteral("  Dining \n"), "Food"), QStringLiteral("Dining"));
    EXPECT_FALSE(renameToSend(QStringLiteral("  Food  "), "Food")) << "the stored name with spaces";
    // A blank name is trimmed to nothing and dropped, so an emptied field cannot wipe the stored
    // name.
    EXPECT_FALSE(renameToSend(QStringLiteral(" \n "), "Food")) << "a blank name";

    records::BudgetCategory c = category("c1");
    EXPECT_EQ(groupMoveToSend("g1", c), "g1") << "a category without a group";
    c.categoryGroupId = records::Text("g1");
    EXPECT_FALSE(groupMoveToSend("g1", c));
    // An empty group id sends nothing, even though it differs from the stored "g1": this path
    // cannot take a category out of its group.
    EXPECT_FALSE(groupMoveToSend("", c));
    EXPECT_EQ(groupMoveToSend("g2", c), "g2");

    EXPECT_EQ(colorPickerSelection(records::Text("#1A2B3C")), "1A2B3C");
    // Hash signs are stripped from both ends, however many there are. Other text, such as the rgb
    // form below, passes through unchanged.
    EXPECT_EQ(colorPickerSelection(records::Text("##abc#")), "abc");
    EXPECT_EQ(colorPickerSelection(records::Text("rgb(1,2,3)")), "rgb(1,2,3)");
    EXPECT_EQ(colorPickerSelection(std::nullopt), "");
}
