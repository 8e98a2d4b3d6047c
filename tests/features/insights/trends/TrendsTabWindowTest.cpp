// The whole trends tab drawn in a window as the analytics page frames it, at 1440×900 and
// 960×640 (two columns and one), light and dark: this month, twelve weeks, the net metric, all
// nine categories and the placeholder (PNGs of the whole tab left in the build folder to be
// looked at), with its parts and their order checked.
#include "support/ViewWarnings.h"
#include "OverTimeFixtures.h"
#include "TrendsFixtures.h"

#include "features/insights/page/AnalyticsPageRules.h"
#include "features/insights/trends/page/TrendChangesModel.h"
#include "features/insights/trends/page/TrendSignalsModel.h"
#include "features/insights/trends/page/TrendsOverTimeModel.h"
#include "features/insights/trends/page/TrendsTabFeed.h"
#include "features/insights/trends/page/TrendsTabModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// The analytics page's column: inset, at most 1200 wide and centred.
const QByteArray kTrendsTabScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property TrendsTabFeed feed
    color: Theme.pageBackground
    implicitHeight: tab.implicitHeight + AnalyticsPageMetrics.topInset + AnalyticsPageMetrics.bottomInset
    TrendsTab {
        id: tab
        objectName: "trendsTabUnderTest"
        width: Math.min(scene.width - 2 * AnalyticsPageMetrics.sideInset, AnalyticsPageMetrics.maxContentWidth)
        x: (scene.width - width) / 2
        y: AnalyticsPageMetrics.topInset
        feed: scene.feed
    }
}
)";

struct TrendsTabWindowSize
{
    const char *name;
    QSize window;
};
const TrendsTabWindowSize kTrendsTabWindowSizes[] = {{"1440x900", {1440, 900}}, {"960x640", {960, 640}}};

// The tab at a window's width, the window grown to the tab's height so the picture holds it all.
struct TrendsTabWindowScene
{
    TrendsTabWindowScene(TrendsTabFeed &feed, QSize window)
        : view(kTrendsTabScene, {{QStringLiteral("feed"), QVariant::fromValue<QObject *>(&feed)}}, window,
               QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        const double column = std::min(window.width() - 2.0 * 24, 1200.0);
        feed.setTwoColumns(showsTwoColumns(column));
        fit();
    }

    void fit()
    {
        QuickViewWindow::settle();
        const int height = std::max(int(std::ceil(view.root()->implicitHeight())), 400);
        view.window.resize(view.window.width(), height);
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    QString text(const char *objectName) const
    {
        QQuickItem *item = view.find(QString::fromLatin1(objectName));
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(objectName));
    }

    // The scene's y of a shown part; -1 when it is not shown.
    double top(const char *objectName) const
    {
        QQuickItem *item = view.find(QString::fromLatin1(objectName));
        return item ? item->mapToScene(QPointF()).y() : -1;
    }

    QuickViewWindow view;
};

// A window's buckets as the chart draws them: fourteen days of June against May for the windows
// drawn by day, twelve weeks for the others, with amounts that wander.
std::vector<TrendPoint> trendsTabWindowPoints(bool byDay)
{
    std::vector<TrendPoint> points;
    const int count = byDay ? 14 : 12;
    for (int i = 0; i < count; ++i) {
        TrendPoint p;
        p.label = byDay ? QStringLiteral("Jun %1").arg(i + 1).toStdString() : QStringLiteral("W%1").arg(i + 1).toStdString();
        p.comparisonLabel = records::Text(byDay ? QStringLiteral("May %1").arg(i + 1).toStdString() : std::string("prior"));
        const double wave = double((i * 37) % 11);
        p.income = byDay ? (i == 0 || i == 13 ? 2600.0 : 0.0) : 1200 + 90 * wave;
        p.spend = byDay ? 95 + 14 * wave : 480 + 55 * wave;
        p.comparisonIncome = byDay ? (i == 0 ? 2400.0 : 0.0) : 1150 + 70 * double((i * 5) % 7);
        p.comparisonSpend = byDay ? 120 + 11 * double((i * 3) % 7) : 520 + 40 * double((i * 5) % 9);
        points.push_back(p);
    }
    return points;
}

// The trends fixtures' day with charts worth looking at, and the over-time dashboards ending on
// that day.
TrendsTabFeedInput trendsTabWindowInput()
{
    TrendsTabInput tab = testing::trendsInput();
    for (TrendWindowData &window : tab.trends->windows)
        window.points = trendsTabWindowPoints(window.key.view().substr(0, 3) == "mtd");
    auto overTime = testing::overTimeDashboards();
    for (auto &[preset, dashboard] : overTime)
        dashboard.range.endDate = tab.dayKey;
    overTime.at("year-to-date").buckets.push_back(testing::overTimeBucket("2025-06", "Jun", 2600, 1730.25));
    overTime.at("year-to-date").summary.netIncome += 2600 - 1730.25;
    return {tab.dayKey, tab.dashboard, tab.trends, overTime};
}

struct TrendsTabWindowCase
{
    const char *name;
    std::function<void(TrendsTabFeedInput &)> input;
    std::function<void(TrendsTabFeed &)> choose;
};

TEST(TrendsTabWindow, TheTabInItsStates)
{
    QuickViewEnvironment::get(); // made before warnings are watched
    fenlark::testing::ViewWarnings warnings;
    const TrendsTabWindowCase cases[] = {
        {"this-month", [](TrendsTabFeedInput &) {}, [](TrendsTabFeed &) {}},
        {"12-weeks", [](TrendsTabFeedInput &) {}, [](TrendsTabFeed &f) { f.tab()->chooseWindow(TrendsTabModel::TwelveWeeks); }},
        {"net", [](TrendsTabFeedInput &) {}, [](TrendsTabFeed &f) { f.tab()->chooseMetric(TrendsTabModel::Net); }},
        {"nine-categories", [](TrendsTabFeedInput &) {}, [](TrendsTabFeed &f) { f.tab()->changes()->toggleExpanded(); }},
        {"skeleton", [](TrendsTabFeedInput &i) { i.trends.reset(); }, [](TrendsTabFeed &) {}},
    };
    for (const TrendsTabWindowSize &size : kTrendsTabWindowSizes) {
        for (const char *theme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            for (const TrendsTabWindowCase &c : cases) {
                SCOPED_TRACE(std::string(size.name) + " " + theme + " " + c.name);
                TrendsTabFeed feed([] { return testing::kTrendsToday; });
                TrendsTabFeedInput input = trendsTabWindowInput();
                c.input(input);
                feed.setInput(input);
                c.choose(feed);
                TrendsTabWindowScene scene(feed, size.window);
                const bool two = size.window.width() == 1440;
                EXPECT_EQ(feed.tab()->twoColumns(), two);

                if (std::string_view(c.name) == "skeleton") {
                    EXPECT_GE(scene.top("page-skeleton"), 0);
                    EXPECT_LT(scene.top("trendsTabBody"), 0) << "only the placeholder";
                    EXPECT_EQ(feed.tab()->skeletonColumns(), two ? 3 : 2);
                } else {
                    // The parts in their order, each below the one before.
                    const double hero = scene.top("trends-hero");
                    const double overTime = scene.top("trends-over-time");
                    const double thisMonth = scene.top("trendSignalsSection");
                    const double changes = scene.top("trends-category-changes");
                    const double notes = scene.top("trends-worth-a-look");
                    EXPECT_GE(hero, 0);
                    EXPECT_GT(overTime, hero);
                    EXPECT_GT(thisMonth, overTime);
                    EXPECT_GT(changes, thisMonth);
                    EXPECT_GT(notes, changes);
                    EXPECT_TRUE(scene.view.find(QStringLiteral("trendsHeroChart")));
                    EXPECT_FALSE(feed.tab()->chart()->isEmpty());
                    // Side by side in two columns, one under the other in one.
                    const double runningTotal = scene.top("trendRunningTotalSection");
                    const double merchants = scene.top("trends-merchant-changes");
                    if (two) {
                        EXPECT_DOUBLE_EQ(runningTotal, thisMonth);
                        EXPECT_DOUBLE_EQ(merchants, changes);
                    } else {
                        EXPECT_GT(runningTotal, thisMonth);
                        EXPECT_GT(merchants, changes);
                    }
                    EXPECT_EQ(scene.text("trendsRangePreset"), "Year to date");
                    EXPECT_EQ(scene.text("trendsOverTimeNet"), "+$8,679.35");
                }
                if (std::string_view(c.name) == "12-weeks") {
                    EXPECT_EQ(feed.tab()->selectedKey(), "12w:prior");
                }
                if (std::string_view(c.name) == "nine-categories") {
                    EXPECT_TRUE(scene.view.find(QStringLiteral("trendsCategoryRow-category:rent")));
                }
                EXPECT_TRUE(scene.view.save(QStringLiteral("trends-tab-%1-%2-%3.png")
                                                .arg(QString::fromLatin1(c.name), QString::fromLatin1(theme),
                                                     QString::fromLatin1(size.name))));
            }
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(TrendsTabWindow, WithoutTheMonthToDateWindowTheSignalsStandAlone)
{
    QuickViewEnvironment::get(); // made before warnings are watched
    fenlark::testing::ViewWarnings warnings;
    TrendsTabFeed feed([] { return testing::kTrendsToday; });
    TrendsTabFeedInput input = trendsTabWindowInput();
    std::erase_if(input.trends->windows, [](const TrendWindowData &w) { return w.key == "mtd:prior"; });
    feed.setInput(input);
    TrendsTabWindowScene scene(feed, {1440, 900});
    EXPECT_LT(scene.top("trends-hero"), 0) << "the selected window is the missing one";
    EXPECT_LT(scene.top("trends-category-changes"), 0);
    EXPECT_GE(scene.top("trends-over-time"), 0);
    EXPECT_GE(scene.top("trendSignalsSection"), 0);
    EXPECT_LT(scene.top("trendRunningTotalSection"), 0);
    EXPECT_GE(scene.top("trends-worth-a-look"), 0);
    // The signals keep their half of the row.
    QQuickItem *signalsSection = scene.view.find(QStringLiteral("trendSignalsSection"));
    ASSERT_TRUE(signalsSection);
    EXPECT_LT(signalsSection->width(), 600);
    EXPECT_TRUE(scene.view.save(QStringLiteral("trends-tab-no-mtd-light-1440x900.png")));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
