/*
 * Checks the week-by-week section and the category list it contains. setWeeks takes the weeks, a
 * range text and the chosen key, and from these come the pills, the chart's highlight and the
 * detail, which is either a category list or a line of text. Choices travel the other way as
 * signals: a pill or a bar emits bucketPicked, a category row emits categoryOpened, and the shown
 * week stays what setWeeks was given. The category model is also tested alone for its share texts,
 * row keys and which rows open.
 */
#include "MirrorFixtures.h"
#include "features/insights/mirror/page/CashFlowPeriodCategoriesModel.h"
#include "features/insights/mirror/page/CashFlowWeekByWeekModel.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using testing::mirrorBucket;
using testing::slice;

// Key and label differ here, unlike in a month's bucket, so a test can tell which of them a text
// was built from. The start date stays empty.
CashFlowBucket week(const char *key, const char *label, double income, double spend,
                    std::vector<CashFlowCategorySlice> categories = {})
{
    CashFlowBucket b = mirrorBucket(key, income, spend, income - spend, label);
    b.categoryBreakdown = std::move(categories);
    return b;
}

// Each week stands for one case: spending whose slices add up to it (410 + 200 = 610), no money at
// all, income only, and spending of 80 with no slices. The tests address weeks by position, so the
// order matters.
std::vector<CashFlowBucket> juneWeeks()
{
    return {week("2025-06-01", "Jun 1", 2400, 610, {slice("groceries", "Groceries", 410), slice("fuel", "Fuel", 200)}),
            week("2025-06-08", "Jun 8", 0, 0), week("2025-06-15", "Jun 15", 150, 0),
            week("2025-06-22", "Jun 22", 0, 80)};
}

QVariant pillValue(const CashFlowWeekByWeekModel &model, int row, const char *role)
{
    return model.pills()->value(row, role);
}

TEST(CashFlowWeekByWeekModel, TheChosenWeekDecidesTheDetailAndThePill)
{
    const struct
    {
        const char *name;
        std::vector<CashFlowBucket> weeks;
        std::optional<QString> selected;
        CashFlowWeekByWeekModel::Detail detail;
        QString text;
        int selectedPill;
    } cases[] = {
        {"no weeks", {}, std::nullopt, CashFlowWeekByWeekModel::Detail::None, "", -1},
        {"no choice", juneWeeks(), std::nullopt, CashFlowWeekByWeekModel::Detail::Hint,
         "Pick a week to see its categories.", -1},
        {"a week of another month", juneWeeks(), QStringLiteral("2025-05-25"), CashFlowWeekByWeekModel::Detail::Hint,
         "Pick a week to see its categories.", -1},
        {"a week with spending", juneWeeks(), QStringLiteral("2025-06-01"),
         CashFlowWeekByWeekModel::Detail::Categories, "", 0},
        {"income only", juneWeeks(), QStringLiteral("2025-06-15"), CashFlowWeekByWeekModel::Detail::NoSpending,
         "No spending in the week of Jun 15.", 2},
        {"spending without a breakdown", juneWeeks(), QStringLiteral("2025-06-22"),
         CashFlowWeekByWeekModel::Detail::NoSpending, "No spending in the week of Jun 22.", 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CashFlowWeekByWeekModel model;
        // Attached before setWeeks so that it watches the rows being filled. In Fatal mode a
        // broken model contract aborts the run instead of just being logged.
        QAbstractItemModelTester tester(model.pills(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        model.setWeeks(c.weeks, QStringLiteral("Jun 1 – 30"), c.selected);
        EXPECT_EQ(model.detail(), c.detail);
        EXPECT_EQ(model.detailText(), c.text);
        ASSERT_EQ(model.pills()->count(), int(c.weeks.size()));
        // A selectedPill of -1 equals no index, so those cases expect each pill to be unselected.
        for (int i = 0; i < model.pills()->count(); ++i)
            EXPECT_EQ(pillValue(model, i, "isSelected").toBool(), i == c.selectedPill) << i;
        // The chart highlights the chosen week only.
        const int strongBars = int(model.chart()->incomePoints().size() + model.chart()->spendPoints().size());
        const int allBars = strongBars + int(model.chart()->incomeDimPoints().size() + model.chart()->spendDimPoints().size());
        // An amount of zero draws no bar, so June has four: two in the first week, one in the
        // third and one in the fourth. Choosing the first week leaves 2 strong, the third or
        // fourth leaves 1. A key from another month dims nothing, unlike in the six-month chart,
        // where an unmatched pick still dims the bars.
        EXPECT_EQ(strongBars, c.selectedPill < 0 ? allBars : (c.selectedPill == 0 ? 2 : 1));
    }
}

TEST(CashFlowWeekByWeekModel, TheChartTextsAndTheChosenWeeksCategories)
{
    CashFlowWeekByWeekModel model;
    model.setWeeks(juneWeeks(), QStringLiteral("Jun 1 – 30"), QStringLiteral("2025-06-01"));
    EXPECT_EQ(model.title(), "Week by week");
    EXPECT_EQ(model.rangeText(), "Jun 1 – 30");
    EXPECT_EQ(model.pillsLabel(), "Show categories for a week");
    EXPECT_EQ(pillValue(model, 1, "label").toString(), "Jun 8");
    EXPECT_EQ(model.categories()->title(), QStringLiteral("By category \u00b7 Week of Jun 1"));
    // The sum of the two slices, 410 + 200.
    EXPECT_EQ(model.categories()->totalText(), "$610.00");
    EXPECT_EQ(model.categories()->rows()->count(), 2);

    CashFlowMirrorChartModel &chart = *model.chart();
    EXPECT_DOUBLE_EQ(chart.height(), 220);
    EXPECT_TRUE(chart.selectable());
    chart.setWidth(466);
    // The plot is 466 - 58 = 408 points wide, 102 for each of the four weeks, so x = 100 lies 42
    // points into the first one.
    chart.hoverAt(100, 50);
    // The hover title puts "Week of" before the label, while the tick under the bar shows the
    // label alone.
    EXPECT_EQ(chart.hoverValues().title, "Week of Jun 1");
    EXPECT_EQ(chart.columnLabels()[0].toMap().value("label").toString(), "Jun 1");
    EXPECT_TRUE(chart.summary().startsWith("Income and spending by week, Jun 1 to Jun 22."));

    CashFlowWeekByWeekModel empty;
    empty.setWeeks({}, {}, std::nullopt);
    EXPECT_EQ(empty.chart()->emptyText(), "No income or spending this month yet.");
    EXPECT_TRUE(empty.chart()->isEmpty());
}

TEST(CashFlowWeekByWeekModel, PillsBarsAndRowsAskTheOwner)
{
    CashFlowWeekByWeekModel model;
    model.setWeeks(juneWeeks(), {}, QStringLiteral("2025-06-01"));
    // The spies are attached after setWeeks, so they count just the requests made below.
    QSignalSpy picked(&model, &CashFlowWeekByWeekModel::bucketPicked);
    QSignalSpy opened(&model, &CashFlowWeekByWeekModel::categoryOpened);

    // The chosen week's pill again asks for it again: the owner toggles it off.
    model.select(QStringLiteral("2025-06-01"));
    model.chart()->setWidth(466);
    // 250 points into the plot at 102 a week falls in the third column, the week of Jun 15. The
    // empty second week keeps its column; if it were dropped, the click would land elsewhere.
    model.chart()->clickAt(58 + 250);
    ASSERT_EQ(picked.count(), 2);
    EXPECT_EQ(picked[0][0].toString(), "2025-06-01");
    EXPECT_EQ(picked[1][0].toString(), "2025-06-15");
    // The section keeps no choice: it is what the owner passed.
    EXPECT_EQ(model.detail(), CashFlowWeekByWeekModel::Detail::Categories);

    // Row 1 is the second slice of the chosen week. It opens by its category id, "fuel", not by
    // its name.
    model.categories()->open(1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "fuel");
}

// Halves round away from zero, so 1.5 gives 2 and -12.5 gives -13. A positive share below 1 reads
// "<1" before any rounding, so 0.9 does not become 1. A small negative share gives a plain 0
// without a minus sign, and so does a value that is not a number.
TEST(CashFlowPeriodCategoriesModel, SharesOfTheTotal)
{
    const struct
    {
        double share;
        const char *text;
    } cases[] = {{0, "0"},     {0.4, "<1"},   {0.9, "<1"},   {1, "1"},     {1.5, "2"},
                 {12.5, "13"}, {99.6, "100"}, {-12.5, "-13"}, {-0.4, "0"}, {std::nan(""), "0"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.share);
        EXPECT_EQ(CashFlowPeriodCategoriesModel::shareText(c.share), c.text);
    }
}

TEST(CashFlowPeriodCategoriesModel, RowsKeepTheirOrderIdsAndOnlyCategoriesOpen)
{
    CashFlowPeriodCategoriesModel model;
    QAbstractItemModelTester tester(model.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The total is 996 + 2 + 2 + 0 = 1000, so the shares are 99.6, 0.2, 0.2 and 0, read as 100,
    // <1, <1 and 0. The third slice has the id "misc" but is marked as the gathering one, and that
    // mark decides its key and its missing action.
    model.setPeriod({slice("dining", "Dining", 996), slice(std::nullopt, "Cash", 2), slice("misc", "Other", 2, true),
                     slice(std::nullopt, "Cash", 0)},
                    QStringLiteral("Week of Jun 1"));
    // This reference is read again after the second setPeriod, so the list model must be updated
    // in place, not replaced.
    const listmodel::KeyedListModel &rows = *model.rows();
    ASSERT_EQ(rows.count(), 4);
    const struct
    {
        const char *key;
        const char *title;
        const char *subtitle;
        const char *emoji;
        bool opens;
        bool divider;
    } expected[] = {
        {"dining", "Dining", "100% of spending", "🛒", true, true},
        {"Cash", "Cash", "<1% of spending", "🛒", false, true},   // no id: its name, its icon, no action
        {"other", "Other", "<1% of spending", "", false, true},   // the gathering slice: a dot, no action
        {"Cash#3", "Cash", "0% of spending", "🛒", false, false}, // the same name again stays a row of its own
    };
    // Keys must be unique for the list to tell its rows apart: the repeated "Cash" gets its
    // zero-based position as a suffix. Only the last row goes without a divider.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows.value(i, "key").toString(), QString::fromUtf8(expected[i].key));
        EXPECT_EQ(rows.value(i, "title").toString(), expected[i].title);
        EXPECT_EQ(rows.value(i, "subtitle").toString(), expected[i].subtitle);
        EXPECT_EQ(rows.value(i, "emoji").toString(), QString::fromUtf8(expected[i].emoji));
        EXPECT_EQ(rows.value(i, "opens").toBool(), expected[i].opens);
        EXPECT_EQ(rows.value(i, "showsDivider").toBool(), expected[i].divider);
    }
    EXPECT_EQ(rows.value(0, "amount").toString(), "$996.00");
    EXPECT_EQ(rows.value(0, "color").toString(), "#22c55e");
    EXPECT_EQ(model.totalText(), "$1,000.00");
    EXPECT_EQ(model.title(), QStringLiteral("By category \u00b7 Week of Jun 1"));

    QSignalSpy opened(&model, &CashFlowPeriodCategoriesModel::categoryOpened);
    // Row 0 has a category to open. Rows 1 to 3 exist but have no action, and 4 and -1 lie outside
    // the list; all of these must be ignored without a signal.
    for (int row : {0, 1, 2, 3, 4, -1})
        model.open(row);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), "dining");

    // Amounts that sum to nothing or less: every share reads 0.
    model.setPeriod({slice("a", "A", 5), slice("b", "B", -5)}, QStringLiteral("Week of Jun 8"));
    // 5 and -5 add up to 0, which cannot serve as a divisor, so the share is set to 0 for both
    // rows.
    EXPECT_EQ(rows.value(0, "subtitle").toString(), "0% of spending");
    EXPECT_EQ(rows.value(1, "subtitle").toString(), "0% of spending");
    EXPECT_EQ(model.totalText(), "$0.00");
}

} // namespace
} // namespace fenlark::insights
