// The cash-flow page in a window over the household's store on a fake client, the shared period
// and a pinned day, with its header row above it: the current month, an overspent past month,
// another month loading under the dimmed figures, the placeholder, the failure, the current month
// before its this-month feeds and a month still being totalled, light and dark, wide (two
// columns) and narrow (one), PNGs left in the build folder to be looked at.
#include "CashFlowPageFixtures.h"
#include "FakeCashFlowPageServices.h"

#include "../../../backend/facade/StoreHarness.h"
#include "../runway/RunwayFixtures.h"

#include "features/insights/cashflow/page/CashFlowPageModel.h"
#include "features/insights/store/CashFlowStore.h"
#include "features/insights/store/InsightsPeriod.h"
#include "platform/core/DayClock.h"
#include "support/QuickViewEnvironment.h"
#include "support/QuickViewWindow.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace fenlark::insights::testing {
namespace {

using backend::testing::FacadeHarness;
using fenlark::testing::QuickViewEnvironment;
using pagefixtures::pageReply;

// The Binding writes the window's width into the model, and that width decides between one and two
// columns, so resizing the window is all a render needs. The content takes the height left under
// the header bar. The model is a required property, so it has to be handed over when the scene is
// created.
constexpr const char *kCashFlowPageScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property CashFlowPageModel model
    color: Theme.pageBackground
    Binding {
        target: scene.model
        property: "windowWidth"
        value: scene.width
    }
    CashFlowPageHeaderBar {
        id: header
        x: scene.width - width - 24
        y: 12
        model: scene.model
    }
    CashFlowPageContent {
        y: header.y + header.height + 12
        width: scene.width
        height: scene.height - y
        model: scene.model
    }
}
)";

// The members are built in the order they are declared and taken down in reverse. The store keeps
// the address of the period, and the page those of the services, the store, the period and the day
// clock, so the page must stay last and the period ahead of the store. The harness is a base class
// and therefore outlives them all.
class CashFlowPageViewTest : public ::testing::Test, protected backend::testing::StoreHarness
{
protected:
    // The month is set before the page is shown, so the page comes up on the wanted month and has
    // no earlier one to leave. Each test starts here, before any reply is sent.
    void showOn(const char *month)
    {
        period.setMonth(QString::fromLatin1(month));
        page.setShown(true);
        pump();
    }
    // The response carries its own month, so a caller passes pageReply the same key it gave
    // showOn.
    void reply(const CashFlowDashboardsResponse &response)
    {
        h.send(CashFlowStore::kDashboards, response);
        pump();
    }
    // Both feeds go out before the one pump. The tests that call this are all on June 2025, the
    // month of the pinned day.
    void thisMonthData()
    {
        h.send(CashFlowStore::kIntel, crossingIntel());
        h.send(CashFlowStore::kUpcoming, upcomingPage(6));
        pump();
    }

    // The page at both sizes in both schemes; each render shows `objectName`, and the sections
    // stand in one column below 1280 points and in two from there.
    void renderAll(const char *scene, const char *objectName)
    {
        for (const char *scheme : {"light", "dark"}) {
            // The scheme is set on the shared environment, not on one window, so it outlasts the
            // loop and is left on "dark". Any other render has to set its own first.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(scheme));
            // One size on either side of the 1280 limit: 1440 gives two columns and 960 gives one.
            // With the two schemes that makes four windows for each call.
            for (const QSize size : {QSize(1440, 900), QSize(960, 640)}) {
                // All four windows show the same page model, and each writes its own width into
                // it. The view lives for one pass of the loop only, so two widths never compete,
                // and the page outlives each window that points at it.
                fenlark::testing::QuickViewWindow view(kCashFlowPageScene,
                                                       {{QStringLiteral("model"), QVariant::fromValue<QObject *>(&page)}},
                                                       size, QStringLiteral(INSIGHTS_RENDER_DIR));
                // The lookups, the column checks and the picture all read positions from the
                // finished layout, so the scene settles before them.
                view.settle();
                EXPECT_TRUE(view.find(QString::fromLatin1(objectName))) << scene << " " << scheme;
                EXPECT_EQ(page.isTwoColumn(), size.width() >= 1280) << scene;
                checkColumns(view, scene, size.width() >= 1280);
                // The name holds the scene, scheme and size, for example
                // cash-flow-page-current-light-1440x900.png, so no render overwrites another as
                // long as each test passes its own scene name.
                EXPECT_TRUE(view.save(QStringLiteral("cash-flow-page-%1-%2-%3x%4.png")
                                          .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                          .arg(size.width())
                                          .arg(size.height())));
                // The column's end too, where the lower sections stand.
                QQuickItem *column = view.find(QStringLiteral("cash-flow.page"));
                // A failed ASSERT returns from this helper alone, which skips the sizes and
                // schemes still to come.
                ASSERT_TRUE(column) << scene;
                // The furthest the column can scroll: a content 1500 high in a column of 800 ends
                // at 700. Zero or less means everything is already in the first picture, and no
                // second one is taken.
                const qreal end = column->property("contentHeight").toReal() - column->height();
                if (end > 0) {
                    column->setProperty("contentY", end);
                    view.settle();
                    EXPECT_TRUE(view.save(QStringLiteral("cash-flow-page-%1-%2-%3x%4-end.png")
                                              .arg(QString::fromLatin1(scene), QString::fromLatin1(scheme))
                                              .arg(size.width())
                                              .arg(size.height())));
                }
            }
        }
    }
    // The positions compared here are relative to each item's parent, so the checks hold only
    // while the sections share one parent.
    static void checkColumns(const fenlark::testing::QuickViewWindow &view, const char *scene, bool twoColumns)
    {
        QQuickItem *flow = view.find(QStringLiteral("cash-flow-sankey"));
        QQuickItem *week = view.find(QStringLiteral("cash-flow-weeks"));
        // A scene without these two sections has no columns to compare. For such a scene the
        // objectName lookup in renderAll is the check that counts.
        if (!flow || !week)
            return;
        EXPECT_EQ(flow->x(), week->x()) << scene << ": the week stands under the flow";
        EXPECT_GT(week->y(), flow->y()) << scene;
        // This section may be absent, as for a past month, and then only the other sections are
        // compared.
        QQuickItem *thisMonth = view.find(QStringLiteral("cashFlowThisMonth"));
        if (thisMonth && twoColumns) {
            EXPECT_GT(thisMonth->x(), flow->x() + flow->width()) << scene << ": this month in the right column";
            EXPECT_EQ(thisMonth->y(), flow->y()) << scene;
        } else if (thisMonth) {
            EXPECT_EQ(thisMonth->x(), flow->x()) << scene;
            EXPECT_GT(thisMonth->y(), flow->y()) << scene << ": this month between the flow and the weeks";
            EXPECT_GT(week->y(), thisMonth->y()) << scene;
        }
        if (QQuickItem *six = view.find(QStringLiteral("cash-flow-six-months"))) {
            if (twoColumns) {
                EXPECT_GT(six->x(), flow->x() + flow->width()) << scene << ": six months in the right column";
                // Six months starts exactly where this month ends, so any space between them has
                // to lie inside the items. Without this month it moves up to the top of the right
                // column, level with the flow.
                EXPECT_EQ(six->y(), thisMonth ? thisMonth->y() + thisMonth->height() : flow->y()) << scene;
            } else {
                EXPECT_EQ(six->x(), flow->x()) << scene;
                EXPECT_GT(six->y(), week->y()) << scene << ": six months last";
            }
        }
    }

    // The period and the store read this through their lambdas at each call, so it is declared
    // ahead of them. The day clock has the same date written out again below, and the two must be
    // changed together.
    std::chrono::system_clock::time_point today = FacadeHarness::day(2025, 6, 14);
    InsightsPeriod period{[this] { return today; }};
    platform::DayClock dayClock{{[] { return QDateTime(QDate(2025, 6, 14), QTime(12, 0)); }, h.timers}};
    FakeCashFlowPageServices services;
    CashFlowStore store{CashFlowStore::Dependencies{h.facade.get(), h.timers.get(), &period, [this] { return today; }}};
    CashFlowPageModel page{CashFlowPageModel::Dependencies{&services, &store, &period, nullptr, &dayClock}};
};

TEST_F(CashFlowPageViewTest, CurrentMonth)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 4630, 14));
    thisMonthData();
    services.series = std::vector{likelyRefundSeries("s-refund", "inflow", "Groceries")};
    services.expenseNames = {QStringLiteral("Groceries")};
    // The fake services are plain fields that announce nothing, so the page learns of the new
    // series and names only through this call.
    page.servicesChanged();
    renderAll("current", "cash-flow-sections");
}

TEST_F(CashFlowPageViewTest, OverspentPastMonth)
{
    showOn("2025-05");
    // Spending of 5900 against an income of 5200 is 700 too much. No this-month feeds are sent,
    // because May is over on the pinned day.
    reply(pageReply("2025-05", 5200, 5900));
    renderAll("overspent", "cash-flow-six-months");
}

TEST_F(CashFlowPageViewTest, AnotherMonthLoadingUnderTheDimmedFigures)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 4630, 14));
    thisMonthData();
    // No reply follows for April, which keeps the page waiting with June's figures still in place.
    period.setMonth(QStringLiteral("2025-04"));
    pump();
    ASSERT_TRUE(page.pending());
    renderAll("pending", "cash-flow-month-loading");
}

TEST_F(CashFlowPageViewTest, NothingLoadedYet)
{
    showOn("2025-06");
    renderAll("skeleton", "cash-flow-skeleton");
}

TEST_F(CashFlowPageViewTest, TheMonthFailedToLoad)
{
    showOn("2025-06");
    fail(CashFlowStore::kDashboards, "The server could not be reached.");
    renderAll("error", "cash-flow-error");
}

TEST_F(CashFlowPageViewTest, TheCurrentMonthBeforeItsFeedsArrive)
{
    showOn("2025-06");
    reply(pageReply("2025-06", 5400, 4630, 14));
    renderAll("this-month-skeleton", "cash-flow-this-month-skeleton");
}

TEST_F(CashFlowPageViewTest, AMonthStillBeingTotalled)
{
    showOn("2025-06");
    // The last argument is the only difference from the reply in CurrentMonth, and it is what
    // brings up the pending history.
    reply(pageReply("2025-06", 5400, 4630, 14, true));
    thisMonthData();
    renderAll("estimate", "cash-flow-history-pending");
}

} // namespace
} // namespace fenlark::insights::testing
