/*
 * Checks how TrendsTabFeed spreads one input over the trends tab, the this-month rows and the
 * over-time section, and how requests from those parts come out as the feed's own signals. A test
 * builds the feed with a function that returns a fixed day, calls setInput, then acts on the parts
 * and reads them back. The parts share the input but not their state: a new window key resets the
 * change sections and leaves the over-time pick alone.
 */
#include "features/insights/trends/page/TrendComparisonChartModel.h"
#include "features/insights/trends/page/TrendSignalsModel.h"
#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "features/insights/trends/page/TrendsTabFeed.h"
#include "features/insights/trends/page/TrendsTabModel.h"
#include "OverTimeFixtures.h"
#include "TrendsFixtures.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

namespace fenlark::insights {
namespace {

// The feed's values as the page hands them on: the trends fixtures' day, dashboard and windows,
// and the over-time dashboards.
TrendsTabFeedInput tabFeedInput()
{
    TrendsTabInput tab = testing::trendsInput();
    // Filled by position, so the order has to follow the members of TrendsTabFeedInput.
    return {tab.dayKey, tab.dashboard, tab.trends, testing::overTimeDashboards()};
}

// The input must still hold its trends. A key that no window has removes nothing.
void dropTabFeedWindow(TrendsTabFeedInput &input, const char *key)
{
    std::erase_if(input.trends->windows, [key](const TrendWindowData &w) { return w.key == key; });
}

TEST(TrendsTabFeed, WhichPartsTheBodyShows)
{
    // A missing dashboard or missing comparisons bring the skeleton. A single missing window only
    // hides what it feeds: without "4w:prior" the hero and changes go while month to date stays,
    // and without "mtd:prior" it is the reverse.
    const struct
    {
        const char *name;
        std::function<void(TrendsTabFeedInput &)> change;
        bool skeleton, hero, changes, monthToDate;
    } cases[] = {
        {"everything in", [](TrendsTabFeedInput &) {}, false, true, true, true},
        {"no dashboard, the over-time dashboards in", [](TrendsTabFeedInput &i) { i.dashboard.reset(); }, true, false, false,
         false},
        {"no comparisons", [](TrendsTabFeedInput &i) { i.trends.reset(); }, true, false, false, false},
        {"no window for the selected key", [](TrendsTabFeedInput &i) { dropTabFeedWindow(i, "4w:prior"); }, false, false,
         false, true},
        {"no month-to-date window", [](TrendsTabFeedInput &i) { dropTabFeedWindow(i, "mtd:prior"); }, false, true, true,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        TrendsTabFeed feed([] { return testing::kTrendsToday; });
        // Built anew for each case, so what one case removes does not carry over.
        TrendsTabFeedInput input = tabFeedInput();
        c.change(input);
        feed.setInput(input);
        // The four-week window shows that the month-to-date one is read whatever is selected.
        feed.tab()->chooseWindow(TrendsTabModel::FourWeeks);
        EXPECT_EQ(feed.tab()->showsSkeleton(), c.skeleton);
        EXPECT_EQ(feed.tab()->hasHero(), c.hero);
        EXPECT_EQ(feed.tab()->hasChanges(), c.changes);
        EXPECT_EQ(feed.thisMonth()->hasMonthToDate(), c.monthToDate);
        EXPECT_EQ(feed.tab()->chart()->isEmpty(), !c.hero);
        // The over-time section has its dashboards whatever the rest shows.
        EXPECT_FALSE(feed.overTime()->isLoading());
        // This also runs for the case without a month-to-date window: the title, the legend and
        // all six rows are still there.
        if (!c.skeleton) {
            EXPECT_EQ(feed.thisMonth()->title(), "June so far");
            EXPECT_EQ(feed.thisMonth()->comparisonLegend(), "May, full month");
            EXPECT_EQ(feed.thisMonth()->rows()->count(), 6);
        }
    }
}

TEST(TrendsTabFeed, TheChangeSectionsStartAfreshWithANewWindowButNotWithNewValues)
{
    TrendsTabFeed feed([] { return testing::kTrendsToday; });
    feed.setInput(tabFeedInput());
    // The same pointer is used after new input and after a new key, so the sections are reset in
    // place and not replaced.
    TrendChangesModel *changes = feed.tab()->changes();
    // Both choices differ from the first state, Expense and Up; otherwise the reset below could
    // not be seen.
    changes->chooseCategoryType(TrendChangesModel::Income);
    changes->chooseMerchantView(TrendChangesModel::New);
    feed.overTime()->pick(QStringLiteral("2025-02"));

    // New values from the feed keep every section's state.
    feed.setInput(tabFeedInput());
    EXPECT_EQ(changes->categoryType(), TrendChangesModel::Income);
    EXPECT_EQ(changes->merchantView(), TrendChangesModel::New);
    EXPECT_EQ(feed.overTime()->pickedKey(), QStringLiteral("2025-02"));

    // Another key: the change sections go back to their first state; the over-time pick stays.
    feed.tab()->chooseBasis(TrendsTabModel::Year);
    // Only the basis half of the key has changed, from prior to year, and that is enough to count
    // as a new window.
    EXPECT_EQ(changes->windowKey(), "mtd:year");
    EXPECT_EQ(changes->categoryType(), TrendChangesModel::Expense);
    EXPECT_EQ(changes->merchantView(), TrendChangesModel::Up);
    EXPECT_EQ(feed.overTime()->pickedKey(), QStringLiteral("2025-02"));
}

TEST(TrendsTabFeed, CategoryRowsAndTheBudgetRowsAskThePage)
{
    TrendsTabFeed feed([] { return testing::kTrendsToday; });
    feed.setInput(tabFeedInput());
    // The spies sit on the feed while the rows are opened on its parts, so each count proves that
    // a signal was passed on.
    QSignalSpy category(&feed, &TrendsTabFeed::categoryOpened);
    QSignalSpy categories(&feed, &TrendsTabFeed::categoriesOpened);

    feed.tab()->changes()->openCategory(QStringLiteral("travel"));
    // The category list follows the picked period, so the pick has to come before a row is opened.
    feed.overTime()->pick(QStringLiteral("2025-01"));
    feed.overTime()->categories()->open(1);
    feed.thisMonth()->activate(QStringLiteral("overBudget"));
    ASSERT_EQ(category.count(), 2);
    EXPECT_EQ(category.at(0).at(0).toString(), "travel");
    EXPECT_EQ(category.at(1).at(0).toString(), "rent");
    // The budget row asks for the categories as a whole, so it counts here and not among the two
    // single categories.
    EXPECT_EQ(categories.count(), 1);
}

} // namespace
} // namespace fenlark::insights
