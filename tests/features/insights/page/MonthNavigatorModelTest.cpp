// The header's month navigator over the shared period on an injected clock: which steps are
// open, where they go, the Current button, the densities, and the feeder that keeps the
// period's known months equal to the analytics store's.
#include "../store/AnalyticsStoreFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/insights/page/KnownMonthsFeeder.h"
#include "features/insights/page/MonthNavigatorModel.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace fenlark::insights {
namespace {

using backend::testing::FacadeHarness;

// The period's clock reads `now` through the fixture, so a test moves time by assigning that
// member. The declaration order matters: `now` has its value before the period can call the clock,
// and the navigator is destroyed before the period it was given.
class MonthNavigatorModelTest : public ::testing::Test
{
protected:
    void SetUp() override { navigator.setPeriod(&period); }

    std::chrono::system_clock::time_point now = FacadeHarness::day(2025, 6, 15);
    InsightsPeriod period{[this] { return now; }};
    MonthNavigatorModel navigator;
};

TEST_F(MonthNavigatorModelTest, WithoutKnownMonthsTheStepsWalkTheSixMonthsEndingToday)
{
    // With no known months the options are 2025-01 to 2025-06, and the selection starts on the
    // newest.
    EXPECT_TRUE(navigator.canGoPrevious());
    EXPECT_FALSE(navigator.canGoNext()) << "today's month is the newest";
    EXPECT_FALSE(navigator.showsCurrent());
    QSignalSpy state(&navigator, &MonthNavigatorModel::stateChanged);
    QStringList visited;
    // Ends only when canGoPrevious turns false, so a lower bound that never closed would hang here
    // instead of failing.
    while (navigator.canGoPrevious()) {
        navigator.previous();
        visited << period.month();
    }
    EXPECT_EQ(visited, (QStringList{"2025-05", "2025-04", "2025-03", "2025-02", "2025-01"}));
    // One signal for each of the five steps from June down to January.
    EXPECT_EQ(state.count(), 5);
    EXPECT_TRUE(navigator.showsCurrent());
    // From January, next() moves a single month to February, while current() then jumps straight
    // to June.
    navigator.next();
    EXPECT_EQ(period.month(), "2025-02");
    navigator.current();
    EXPECT_EQ(period.month(), "2025-06");
    EXPECT_FALSE(navigator.showsCurrent()) << "and the button goes";
}

TEST_F(MonthNavigatorModelTest, KnownMonthsDecideTheSteps)
{
    // The rows share one period, so each sets both the list and the selection before it looks; the
    // month left by the row before doesn't carry over.
    const struct
    {
        const char *row;
        QStringList known;
        const char *selected;
        bool previous;
        bool next;
        const char *afterPrevious;
    } rows[] = {
        {"a household without data", {"2025-06"}, "2025-06", false, false, "2025-06"},
        {"a later month from the backend is never offered", {"2025-07", "2025-06", "2025-04"}, "2025-06", true, false,
         "2025-04"},
        {"a gap is jumped", {"2024-11", "2025-01", "2025-06"}, "2025-01", true, true, "2024-11"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.row);
        period.setKnownMonths(r.known);
        period.setMonth(QString::fromLatin1(r.selected));
        EXPECT_EQ(navigator.canGoPrevious(), r.previous);
        EXPECT_EQ(navigator.canGoNext(), r.next);
        // Called even where canGoPrevious is false: in the first row the selection has to stay on
        // 2025-06. In the last row 2025-01 goes to 2024-11, as no December is listed.
        navigator.previous();
        EXPECT_EQ(period.month(), QString::fromLatin1(r.afterPrevious));
    }
    // The last row's list still applies, and June is its newest month.
    period.setMonth(QStringLiteral("2025-06"));
    navigator.next();
    EXPECT_EQ(period.month(), "2025-06") << "Next at the end does nothing";
}

TEST_F(MonthNavigatorModelTest, ThePickerButtonFollowsTheDensityAndTheAccessibleTextDoesNot)
{
    // March against a June clock keeps the selection off today's month, so isCurrentMonth is false
    // at every density.
    period.selectMonth(QStringLiteral("2025-03"));
    const struct
    {
        int density;
        bool currentInWords;
        const char *label;
    } rows[] = {{0, true, "March 2025"}, {1, true, "Mar 2025"}, {2, false, "Mar 2025"}};
    // Going from 0 to 1 shortens the month name, and going from 1 to 2 drops the words of the
    // Current button. The accessible text keeps the full name throughout, since a screen reader
    // gains nothing from a narrow label.
    for (const auto &r : rows) {
        navigator.setDensity(r.density);
        EXPECT_EQ(navigator.currentShowsTitle(), r.currentInWords) << r.density;
        EXPECT_EQ(navigator.pickerLabel(), QString::fromLatin1(r.label)) << r.density;
        EXPECT_EQ(navigator.pickerAccessibilityLabel(), "Choose month, March 2025") << r.density;
        EXPECT_FALSE(navigator.isCurrentMonth());
    }
}

TEST_F(MonthNavigatorModelTest, TodaysMonthMovesOnWithTheClockWhileTheSelectionStays)
{
    // Only the variable changes and no signal is sent, so the new answers below have to come from
    // reading the clock again.
    now = FacadeHarness::day(2025, 7, 1);
    EXPECT_EQ(period.month(), "2025-06");
    EXPECT_TRUE(navigator.showsCurrent());
    EXPECT_TRUE(navigator.canGoNext()) << "the new month is offered at once";
    navigator.current();
    EXPECT_EQ(period.month(), "2025-07");
}

// The period and the store read the same `today`. The store takes the period's address, so it is
// declared after it and destroyed before it.
class KnownMonthsFeederTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 3, 15);
    InsightsPeriod period{[this] { return today; }};
    AnalyticsStore store{AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }}};
};

TEST_F(KnownMonthsFeederTest, CopiesTheStoresMonthsOnStartAndOnEveryNewListOnly)
{
    // Attached before the feeder exists, so the feeder's first assignment is counted as well. The
    // two signals match the two lists seen: 2025-03 alone, then 2025-02 with 2025-03.
    QSignalSpy known(&period, &InsightsPeriod::knownMonthsChanged);
    {
        // The inner scope destroys the feeder while the period and the store live on, which lets
        // the last check look at what remains.
        KnownMonthsFeeder feeder;
        feeder.setPeriod(&period);
        feeder.setStore(&store);
        EXPECT_EQ(period.knownMonths(), QStringList{"2025-03"}) << "today's month alone before any value";
        store.load();
        pump();
        send(AnalyticsStore::kDashboard, testing::dashboardJson("2025-03", "2025-02", 300));
        EXPECT_EQ(period.knownMonths(), (QStringList{"2025-02", "2025-03"}));
        EXPECT_EQ(known.count(), 2);
        // Only the amount differs, 310 after 300, so a new dashboard arrives whose months are
        // equal to the ones already copied.
        send(AnalyticsStore::kDashboard, testing::dashboardJson("2025-03", "2025-02", 310));
        EXPECT_EQ(known.count(), 2) << "the same months again assign nothing";
    }
    EXPECT_EQ(period.knownMonths(), (QStringList{"2025-02", "2025-03"})) << "left behind when the feeder goes";
}

} // namespace
} // namespace fenlark::insights
