// The analytics page in a window over the household's store on a fake client, the shared period
// and a pinned day: the current month, a past month loading under the dimmed figures, an empty
// month, the failure, and the header's row, light and dark, wide and narrow (PNGs left in the
// build folder to be looked at).
#include "../page/FakeAnalyticsPageServices.h"
#include "../page/OverviewFixtures.h"
#include "../store/AnalyticsStoreFixtures.h"

#include "../../../backend/facade/StoreHarness.h"

#include "features/insights/page/AnalyticsPageModel.h"
#include "features/insights/store/AnalyticsStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/DayClock.h"
#include "support/FakeTimers.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;

// Runs the page model over the store and checks what the page and its header bar draw as answers
// come in. show() marks the page as shown, sendMonth() then answers the dashboard request through
// the harness, and pump() lets each step take effect before the next. Store and page share one
// period, so selecting a month there starts a new load while the earlier figures stay. The windows
// are opened over the same page model, so a test brings it to the wanted state before rendering.
constexpr const char *kPageDashboard = AnalyticsStore::kDashboard;

// The harness is a base, so its facade and timers exist before the members below that take
// pointers to them, and outlive those members. ::testing is written out because the enclosing
// namespace is itself called testing.
class AnalyticsPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    void show()
    {
        page.setShown(true);
        pump();
    }
    void sendMonth(const AnalyticsDashboardPayload &payload)
    {
        // The last argument is a piece of text to match: for a March payload it reads
        // "month":"2025-03","historyMonths", which ties the answer to the payload's own month.
        h.send(kPageDashboard, payload, R"("month":")" + payload.selectedMonth.str() + R"(","historyMonths")");
        pump();
    }

    // The page at both sizes in both schemes, each render checked for `objectName` first.
    void renderAll(const char *scene, const char *objectName)
    {
        for (const char *scheme : {"light", "dark"}) {
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                fenlark::testing::QuickViewWindow view("import Fenlark.Insights\nAnalyticsPageContent {}\n",
                                                       {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                                       size, QStringLiteral(INSIGHTS_RENDER_DIR));
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                // 1440 gives two columns and 960 one. The overview's own test has the same limit
                // once its margins are taken off: 1040 - 48 = 992.
                EXPECT_EQ(page.twoColumns(), size.width() >= 1040) << scene << ": two columns from a 1040-point window";
                EXPECT_TRUE(view.save(QStringLiteral("analytics-page-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
            }
        }
    }

    // The members stand in order of need: period reads today, store takes the period, page takes
    // store, period, clock and services. They are destroyed in reverse, so the page goes before
    // what it points to.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 3, 15);
    InsightsPeriod period{[this] { return today; }};
    AnalyticsStore store{AnalyticsStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }}};
    std::shared_ptr<fenlark::testing::FakeTimers> clockTimers = std::make_shared<fenlark::testing::FakeTimers>();
    // The same 15 March as today above, but set separately: whoever moves one day has to move the
    // other.
    platform::DayClock clock{{[] { return QDateTime(QDate(2025, 3, 15), QTime(9, 0), QTimeZone("America/New_York")); }, clockTimers}};
    FakeAnalyticsPageServices services{h.facade.get()};
    AnalyticsPageModel page{AnalyticsPageModel::Dependencies{&services, &store, &period, &clock}};
};

TEST_F(AnalyticsPageViewTest, CurrentMonth)
{
    show();
    sendMonth(overviewPayload());
    renderAll("current", "analytics-overview");
}

TEST_F(AnalyticsPageViewTest, PastMonthLoadingUnderTheDimmedFigures)
{
    show();
    sendMonth(overviewPayload());
    // January's answer is never sent, so the page stays in its loading state with March's figures.
    period.selectMonth(QStringLiteral("2025-01"));
    pump();
    ASSERT_TRUE(page.dimmed());
    renderAll("past-loading", "analytics-overview");
}

TEST_F(AnalyticsPageViewTest, EmptyMonth)
{
    show();
    // The lists are empty and hasActivity is false, yet this is a full answer, so the overview is
    // expected and not a placeholder.
    send(kPageDashboard, R"({"selectedMonth":"2025-03","previousMonth":"2025-02","hasActivity":false,"availableMonths":[],)"
                         R"("history":[],"breakdown":[],"trend":{"monthlyComparison":[],"categoryTrends":[],"adherenceRate":[]}})");
    renderAll("empty", "analytics-overview");
}

TEST_F(AnalyticsPageViewTest, Failure)
{
    show();
    // The request is failed before any month has arrived, so there are no earlier figures to keep
    // on show.
    auto request = h.live(kPageDashboard);
    ASSERT_TRUE(request);
    request->fail(realtime::ClientError::serverError("Network unreachable"));
    pump();
    renderAll("failure", "analytics-failure");
}

TEST_F(AnalyticsPageViewTest, HeaderOnEachTab)
{
    show();
    sendMonth(overviewPayload());
    // January is left unanswered so that the loading mark has a reason to show; the check below
    // wants it on the Overview tab and not on Trends.
    period.selectMonth(QStringLiteral("2025-01"));
    pump();
    for (const char *scheme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
        for (const AnalyticsTab tab : {AnalyticsTab::Overview, AnalyticsTab::Trends}) {
            page.setTab(tab);
            fenlark::testing::QuickViewWindow view("import Fenlark.Insights\nAnalyticsPageHeaderBar {}\n",
                                                   {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                                   QSize(520, 52), QStringLiteral(INSIGHTS_RENDER_DIR));
            view.settle();
            EXPECT_TRUE(view.find(QStringLiteral("analytics-tabs")));
            EXPECT_EQ(view.find(QStringLiteral("analytics-month-loading")) != nullptr, tab == AnalyticsTab::Overview) << scheme;
            EXPECT_TRUE(view.save(QStringLiteral("analytics-page-header-%1-%2.png")
                                      .arg(tab == AnalyticsTab::Overview ? QStringLiteral("overview") : QStringLiteral("trends"),
                                           QString::fromLatin1(scheme))));
        }
    }
}

} // namespace
} // namespace fenlark::insights::testing
