/*
 * Feeds a TrendsOverTimeModel with fixture dashboards and checks what it publishes: the range
 * rows, the net and comparison line, the pills, the detail under them, the chart and the opened
 * categories. Every test works through OverTimeProbe, which builds the model for a fixed day.
 * Input comes in through setInput; choosePreset, pick or a chart click then changes the state, and
 * the result is read back from the same model. The picked key is shared state: the pills, the
 * bars, the detail and the category list all follow it. No window is opened, so a test that hits a
 * column first gives the chart a width.
 */
#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "OverTimeFixtures.h"
#include "ui/page/PageTone.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

namespace fenlark::insights {
namespace {

using testing::overTimeBucket;
using testing::overTimeDashboard;
using testing::overTimeDashboards;
using testing::overTimeInput;
using testing::overTimeSlice;
using testing::overTimeToday;

using Detail = TrendsOverTimeModel::Detail;

struct OverTimeProbe
{
    // Fatal mode stops the run at the first broken row signal or index, so a list fault shows
    // where it happens and not as a wrong value later.
    OverTimeProbe()
        : model(overTimeToday)
        , ranges(model.ranges(), QAbstractItemModelTester::FailureReportingMode::Fatal)
        , pills(model.pills(), QAbstractItemModelTester::FailureReportingMode::Fatal)
    {
    }

    // Returns keys in pill order, empty when none is selected. All selected pills are collected,
    // so two selected at once fail a test instead of hiding behind the first.
    std::vector<QString> selectedPills() const
    {
        std::vector<QString> keys;
        for (int i = 0; i < model.pills()->count(); ++i) {
            if (model.pills()->value(i, "isSelected").toBool())
                keys.push_back(model.pills()->value(i, "key").toString());
        }
        return keys;
    }

    // Bars drawn at full strength: every column's without a pick, the picked one's with it.
    int strongBars() const { return int(model.chart()->incomePoints().size() + model.chart()->spendPoints().size()); }

    // Declared before the testers because members are built in declaration order and both testers
    // take their lists from it. They are destroyed in reverse, so the testers go while the lists
    // still exist.
    TrendsOverTimeModel model;
    QAbstractItemModelTester ranges;
    QAbstractItemModelTester pills;
};

TEST(TrendsOverTimeModel, OffersTheFiveRangesAndStartsOnYearToDate)
{
    OverTimeProbe probe;
    probe.model.setInput(overTimeInput());
    TrendsOverTimeModel &model = probe.model;

    EXPECT_EQ(model.title(), "Over time · income vs spending");
    EXPECT_EQ(model.preset(), TrendsOverTimeModel::YearToDate);
    EXPECT_EQ(model.presetLabel(), "Year to date");
    EXPECT_EQ(model.rangeLabel(), "Jan 1, 2025 - May 31, 2025");
    EXPECT_EQ(model.rangeAccessibleLabel(), "Over time range: Year to date, Jan 1, 2025 - May 31, 2025");

    // In list order, which is also the preset order the tests rely on: LastFourWeeks is row 0 and
    // YearToDate row 4. Both ends of a range count, so May 4 to May 31 is 28 days. Three months
    // here means 90 days, not calendar months: 29 from March 3, 30 in April and 31 in May.
    const struct
    {
        const char *key;
        const char *label;
        const char *range;
    } rows[] = {
        {"last-4-weeks", "Last 4 weeks", "May 4, 2025 - May 31, 2025"},
        {"last-3-months", "Last 3 months", "Mar 3, 2025 - May 31, 2025"},
        {"last-12-months", "Last 12 months", "Jun 1, 2024 - May 31, 2025"},
        {"month-to-date", "Month to date", "May 1, 2025 - May 31, 2025"},
        {"year-to-date", "Year to date", "Jan 1, 2025 - May 31, 2025"},
    };
    // Asserted, since the loop below reads five rows by index.
    ASSERT_EQ(model.ranges()->count(), 5);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(model.ranges()->value(i, "key").toString(), rows[i].key);
        EXPECT_EQ(model.ranges()->value(i, "label").toString(), rows[i].label);
        EXPECT_EQ(model.ranges()->value(i, "rangeLabel").toString(), rows[i].range);
        EXPECT_EQ(model.ranges()->value(i, "isSelected").toBool(), i == 4);
    }

    // A row of the dropdown shows its range; a value that is no range changes nothing.
    model.choosePreset(TrendsOverTimeModel::LastFourWeeks);
    EXPECT_EQ(model.presetLabel(), "Last 4 weeks");
    EXPECT_EQ(model.rangeLabel(), "May 4, 2025 - May 31, 2025");
    EXPECT_TRUE(model.ranges()->value(0, "isSelected").toBool());
    EXPECT_FALSE(model.ranges()->value(4, "isSelected").toBool());
    // -1 and 5 sit right outside the valid rows 0 to 4. The current preset is deliberately not the
    // starting one, so a fall back to year to date would fail here as well.
    for (const int wrong : {-1, 5, 99}) {
        model.choosePreset(wrong);
        EXPECT_EQ(model.preset(), TrendsOverTimeModel::LastFourWeeks) << wrong;
    }
}

TEST(TrendsOverTimeModel, ShowsThePlaceholderUntilTheRangesDashboardIsThere)
{
    OverTimeProbe probe;
    TrendsOverTimeModel &model = probe.model;
    // No dashboards at all, unlike a map that lacks one range; the second case comes further down.
    model.setInput(overTimeInput(std::nullopt));
    EXPECT_TRUE(model.isLoading());
    EXPECT_EQ(model.loadingLabel(), "Loading income and spending over time");
    EXPECT_EQ(model.pills()->count(), 0);
    // None and not Hint: with no pills there is nothing to ask the user to pick.
    EXPECT_EQ(model.detail(), Detail::None);
    // The header still names the range.
    EXPECT_EQ(model.rangeLabel(), "Jan 1, 2025 - May 31, 2025");

    model.setInput(overTimeInput());
    EXPECT_FALSE(model.isLoading());
    // The feed has no month-to-date dashboard.
    model.choosePreset(TrendsOverTimeModel::MonthToDate);
    // Loading is judged for the selected range, so a change of range can bring the placeholder
    // back without any new input.
    EXPECT_TRUE(model.isLoading());
    model.choosePreset(TrendsOverTimeModel::LastFourWeeks);
    EXPECT_FALSE(model.isLoading());
}

TEST(TrendsOverTimeModel, TheNetAndTheComparisonLine)
{
    // The tone turns below zero, not at it: 1200 - 1200 is 0 and still Positive, while 1200 -
    // 1200.01 is a cent under and reads "overspent". In the last row a comparison count of 0 hides
    // the comparison even though a net of 640 is supplied.
    const struct
    {
        const char *name;
        double income, spend;
        double comparisonNet;
        std::int64_t comparisonCount;
        ui::PageTone tone;
        const char *caption;
        bool hasComparison;
        const char *comparisonNetText;
    } cases[] = {
        {"a net of exactly zero", 1200, 1200, 310.5, 9, ui::PageTone::Positive, "net · Jan 1 - May 31, 2025", true,
         "+$310.50"},
        {"a cent overspent", 1200, 1200.01, -80, 3, ui::PageTone::Negative, "overspent · Jan 1 - May 31, 2025", true,
         "\u2212$80.00"},
        {"no transactions before", 5000, 1200, 640, 0, ui::PageTone::Positive, "net · Jan 1 - May 31, 2025", false, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OverTimeProbe probe;
        TrendsOverTimeModel &model = probe.model;
        // One January bucket makes up the whole net. The last two dates are the comparison range
        // and reappear in the comparison line as "Jan 1 - May 31, 2024".
        CashFlowDashboard ytd = overTimeDashboard("year-to-date", "month", "2025-01-01", "2024-01-01", "2024-05-31",
                                                  {overTimeBucket("2025-01", "Jan", c.income, c.spend)}, c.comparisonNet,
                                                  c.comparisonCount);
        model.setInput(overTimeInput(std::map<std::string, CashFlowDashboard>{{"year-to-date", ytd}}));
        EXPECT_DOUBLE_EQ(model.net(), c.income - c.spend);
        EXPECT_EQ(model.netTone(), c.tone);
        EXPECT_EQ(model.netCaption(), c.caption);
        EXPECT_EQ(model.hasComparison(), c.hasComparison);
        // Checked in every case because the text is there even when a comparison exists;
        // hasComparison decides between the two.
        EXPECT_EQ(model.noComparisonText(), "No prior-period data to compare");
        EXPECT_EQ(model.comparisonNet(), c.comparisonNetText);
        if (c.hasComparison) {
            // The line comes in three pieces that must join without extra spaces, for the first
            // case "vs +$310.50 in Jan 1 - May 31, 2024".
            EXPECT_EQ(model.comparisonLead() + model.comparisonNet() + model.comparisonTail(),
                      QStringLiteral("vs %1 in Jan 1 - May 31, 2024").arg(c.comparisonNetText));
            EXPECT_EQ(model.comparisonLead(), "vs ");
        } else {
            // All pieces are empty without a comparison, so no stray "vs " is left to draw.
            EXPECT_TRUE(model.comparisonLead().isEmpty());
            EXPECT_TRUE(model.comparisonTail().isEmpty());
        }
    }
}

TEST(TrendsOverTimeModel, APickTogglesAndOnlyANewRangeClearsIt)
{
    OverTimeProbe probe;
    TrendsOverTimeModel &model = probe.model;
    model.setInput(overTimeInput());
    // The count before any pick, kept to prove below that clearing the pick brings every bar back.
    const int allBars = probe.strongBars();
    EXPECT_EQ(model.detail(), Detail::Hint);
    EXPECT_EQ(model.detailText(), "Pick a period to see its categories.");
    EXPECT_TRUE(probe.selectedPills().empty());

    model.pick(QStringLiteral("2025-02"));
    EXPECT_EQ(model.pickedKey(), QStringLiteral("2025-02"));
    EXPECT_EQ(probe.selectedPills(), std::vector<QString>{"2025-02"});
    // One income bar and one spending bar, both of the picked month.
    EXPECT_EQ(probe.strongBars(), 2);
    EXPECT_EQ(model.detail(), Detail::Categories);
    EXPECT_EQ(model.categories()->title(), "By category · Feb");
    EXPECT_EQ(model.categories()->rows()->count(), 2);

    // The same period again clears the pick: pills and bars together.
    model.pick(QStringLiteral("2025-02"));
    EXPECT_FALSE(model.pickedKey());
    EXPECT_TRUE(probe.selectedPills().empty());
    EXPECT_EQ(probe.strongBars(), allBars);

    // A bar picks as a pill does.
    model.chart()->setWidth(600);
    // Read after the width is set, as column positions depend on it.
    const double firstColumn = model.chart()->plot().columnCentre(0);
    model.chart()->hoverAt(firstColumn, 50);
    model.chart()->clickAt(firstColumn);
    EXPECT_EQ(model.pickedKey(), QStringLiteral("2025-01"));
    EXPECT_EQ(probe.selectedPills(), std::vector<QString>{"2025-01"});
    // The same column again clears the pick, just as the same pill does.
    model.chart()->clickAt(firstColumn);
    EXPECT_FALSE(model.pickedKey());

    // New feed values keep the pick; a key no period has shows none picked.
    model.pick(QStringLiteral("2025-03"));
    model.setInput(overTimeInput());
    EXPECT_EQ(model.pickedKey(), QStringLiteral("2025-03"));
    // Cutting to two buckets leaves January and February, so the picked March has no bucket. The
    // key survives while pickedBucket is empty, and the detail follows the bucket, not the key.
    auto shorter = overTimeDashboards();
    shorter.at("year-to-date").buckets.resize(2);
    model.setInput(overTimeInput(shorter));
    EXPECT_EQ(model.pickedKey(), QStringLiteral("2025-03"));
    EXPECT_FALSE(model.pickedBucket());
    EXPECT_EQ(model.detail(), Detail::Hint);
    EXPECT_TRUE(probe.selectedPills().empty());

    // A new range does clear it.
    model.setInput(overTimeInput());
    // The full dashboards are back in place and the key is still March, so it is the range change
    // alone that clears it.
    model.choosePreset(TrendsOverTimeModel::LastFourWeeks);
    EXPECT_FALSE(model.pickedKey());
    EXPECT_EQ(model.detail(), Detail::Hint);
    // The 28 days are split into weeks, which gives four pills.
    EXPECT_EQ(model.pills()->count(), 4);
}

TEST(TrendsOverTimeModel, WhatShowsUnderThePills)
{
    // Categories show only when the bucket has both spending and slices. 40 spent with no slices,
    // and 0 spent with a slice of 40, both end in NoSpending.
    const struct
    {
        const char *name;
        CashFlowBucket bucket;
        Detail detail;
        const char *text;
    } cases[] = {
        {"spending with categories", overTimeBucket("2025-01", "Jan", 100, 40, {overTimeSlice("fuel", "Fuel", 40)}),
         Detail::Categories, ""},
        {"spending without a breakdown", overTimeBucket("2025-01", "Jan", 100, 40), Detail::NoSpending, "No spending in Jan."},
        {"a breakdown but no spending", overTimeBucket("2025-01", "Jan", 100, 0, {overTimeSlice("fuel", "Fuel", 40)}),
         Detail::NoSpending, "No spending in Jan."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        OverTimeProbe probe;
        probe.model.setInput(overTimeInput(std::map<std::string, CashFlowDashboard>{
            {"year-to-date", overTimeDashboard("year-to-date", "month", "2025-01-01", "2024-01-01", "2024-05-31", {c.bucket})}}));
        // Without a pick the detail would be the hint, whatever the bucket holds.
        probe.model.pick(QStringLiteral("2025-01"));
        EXPECT_EQ(probe.model.detail(), c.detail);
        EXPECT_EQ(probe.model.detailText(), c.text);
    }

    // No periods at all: the chart's empty text, no pills, nothing under them.
    OverTimeProbe empty;
    // The dashboard is present but has no buckets, which is an empty range and not a missing one.
    empty.model.setInput(overTimeInput(std::map<std::string, CashFlowDashboard>{
        {"year-to-date", overTimeDashboard("year-to-date", "month", "2025-01-01", "2024-01-01", "2024-05-31", {})}}));
    EXPECT_TRUE(empty.model.chart()->isEmpty());
    EXPECT_EQ(empty.model.chart()->emptyText(), "No transactions in this range.");
    EXPECT_EQ(empty.model.pills()->count(), 0);
    EXPECT_EQ(empty.model.detail(), Detail::None);
}

TEST(TrendsOverTimeModel, ThePeriodNounAndTheChartsFullLabels)
{
    // Only "week" puts "Week of" before the bucket's label. "quarter" stands for a size the model
    // has no noun for.
    const struct
    {
        const char *bucketSize;
        const char *title;
    } cases[] = {{"week", "Week of May 4"}, {"day", "May 4"}, {"month", "May 4"}, {"quarter", "May 4"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.bucketSize);
        OverTimeProbe probe;
        // The same weekly buckets go into every case, so any difference in the title comes from
        // the bucket size alone.
        probe.model.setInput(overTimeInput(std::map<std::string, CashFlowDashboard>{
            {"year-to-date", overTimeDashboard("year-to-date", c.bucketSize, "2025-01-01", "2024-01-01", "2024-05-31",
                                               testing::overTimeWeeks())}}));
        CashFlowMirrorChartModel *chart = probe.model.chart();
        EXPECT_DOUBLE_EQ(chart->height(), 260);
        chart->setWidth(600);
        // The hover values describe the column under the pointer, so the first column is hovered
        // before its title is read.
        chart->hoverAt(chart->plot().columnCentre(0), 50);
        EXPECT_EQ(chart->hoverValues().title, c.title);
        // "week" and "day" name themselves; "month" and the unknown "quarter" both expect "month".
        const QString noun = std::string_view(c.bucketSize) == "week" || std::string_view(c.bucketSize) == "day"
                                 ? QString::fromLatin1(c.bucketSize)
                                 : QStringLiteral("month");
        EXPECT_TRUE(chart->summary().contains(noun)) << chart->summary().toStdString();
    }
}

TEST(TrendsOverTimeModel, APeriodsCategoryOpensThroughTheSection)
{
    OverTimeProbe probe;
    probe.model.setInput(overTimeInput());
    // Spies on the section's model while the row is opened on its category list, so the test
    // covers the signal being passed on.
    QSignalSpy opened(&probe.model, &TrendsOverTimeModel::categoryOpened);
    probe.model.pick(QStringLiteral("2025-01"));
    // Rows count from 0, so this is the second category of January, rent.
    probe.model.categories()->open(1);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toString(), "rent");
}

} // namespace
} // namespace fenlark::insights
