// The cash-flow hero (the current month, a past month, an estimate, an overspent month), the
// page's skeletons in one and two columns, the this-month skeleton and the error block, drawn
// at the page's content widths of 1440- and 960-point windows, light and dark (PNGs left in the
// build folder to be looked at).
#include "support/ViewWarnings.h"

#include "CashFlowHeroFixtures.h"
#include "features/insights/cashflow/page/CashFlowSkeletonLayout.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace fenlark::insights::cashflowview {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

constexpr double kShellSidebar = 240;
constexpr double kPageSidePadding = 24;
constexpr double kPageColumnCap = 1200;

const QByteArray kHeroScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property CashFlowHeroModel current
    required property CashFlowHeroModel past
    required property CashFlowHeroModel estimate
    required property CashFlowHeroModel overspent
    color: Theme.pageBackground
    implicitHeight: heroes.implicitHeight + 32
    Column {
        id: heroes
        x: 24
        y: 16
        width: Math.min(scene.width - 48, 1200)
        spacing: 16
        CashFlowHero { objectName: "heroCurrent"; width: heroes.width; model: scene.current }
        CashFlowHero { objectName: "heroPast"; width: heroes.width; model: scene.past }
        CashFlowHero { objectName: "heroEstimate"; width: heroes.width; model: scene.estimate }
        CashFlowHero { objectName: "heroOverspent"; width: heroes.width; model: scene.overspent }
    }
}
)";

const QByteArray kLoadingScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property bool twoColumns
    property int retries: 0
    color: Theme.pageBackground
    implicitHeight: states.implicitHeight + 32
    Column {
        id: states
        x: 24
        y: 16
        width: Math.min(scene.width - 48, 1200)
        CashFlowSkeleton { width: states.width; monthName: "June"; isTwoColumn: scene.twoColumns }
        CashFlowThisMonthSkeleton { width: states.twoColumn ? (states.width - 48) / 2 : states.width }
        CashFlowErrorBlock {
            width: states.width
            message: "The connection was lost. Please try again."
            onRetryRequested: scene.retries += 1
        }
        readonly property bool twoColumn: scene.twoColumns
    }
}
)";

struct Window
{
    const char *name;
    QSize size;
};
const Window kHeroWindows[] = {{"1440", {1440, 900}}, {"960", {960, 640}}};

double pageContentWidth(const Window &w)
{
    return std::min(w.size.width() - kShellSidebar - 2 * kPageSidePadding, kPageColumnCap);
}

// The scene at the page's width, as tall as its content.
void fitToContent(QuickViewWindow &view)
{
    QuickViewWindow::settle();
    const int height = int(std::ceil(view.root()->implicitHeight()));
    view.window.resize(view.window.width(), height);
    view.root()->setSize(QSizeF(view.window.width(), height));
    QuickViewWindow::settle();
}

QString textOf(QuickViewWindow &view, const char *name, QQuickItem *from)
{
    QQuickItem *item = view.find(QString::fromLatin1(name), from);
    return item ? item->property("text").toString() : QStringLiteral("(not shown)");
}

TEST(CashFlowHeroView, FourMonthsInBothSchemesAndSizes)
{
    fenlark::testing::ViewWarnings warnings;
    for (const Window &w : kHeroWindows) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            CashFlowHeroModel current, past, estimate, overspent;
            current.setInputs(testing::currentMonthHero());
            CashFlowHeroInputs pastInputs = testing::currentMonthHero();
            pastInputs.isCurrentMonth = false;
            pastInputs.monthName = QStringLiteral("May");
            pastInputs.typicalKept.reset();
            pastInputs.comparisonRange = QStringLiteral("Apr 1 - Apr 30");
            past.setInputs(pastInputs);
            CashFlowHeroInputs estimateInputs = testing::currentMonthHero();
            estimateInputs.isEstimate = true;
            estimate.setInputs(estimateInputs);
            overspent.setInputs(testing::overspentPastMonthHero());

            QuickViewWindow view(kHeroScene,
                                 {{"current", QVariant::fromValue(&current)},
                                  {"past", QVariant::fromValue(&past)},
                                  {"estimate", QVariant::fromValue(&estimate)},
                                  {"overspent", QVariant::fromValue(&overspent)}},
                                 QSize(int(w.size.width() - kShellSidebar), 900), QStringLiteral(INSIGHTS_RENDER_DIR));
            fitToContent(view);

            QQuickItem *heroCurrent = view.find("heroCurrent");
            ASSERT_TRUE(heroCurrent);
            EXPECT_DOUBLE_EQ(heroCurrent->width(), pageContentWidth(w));
            EXPECT_EQ(textOf(view, "cashFlowHeroHeadline", heroCurrent), u"THIS MONTH \u00B7 KEPT SO FAR"_qs);
            EXPECT_EQ(textOf(view, "cashFlowHeroFigure", heroCurrent), "$1,200.00");
            EXPECT_FALSE(view.find("cashFlowHeroEstimateTag", heroCurrent));
            EXPECT_EQ(heroCurrent->property("figureColor").value<QColor>(),
                      QuickViewEnvironment::get().theme.page()->toneColor(int(ui::PageTone::Positive)));

            // The in bar fills its track; the out bar shows spend over income of it.
            QQuickItem *in = view.find("cashFlowHeroIn", heroCurrent);
            QQuickItem *out = view.find("cashFlowHeroOut", heroCurrent);
            ASSERT_TRUE(in && out);
            QQuickItem *inBar = view.find("cashFlowHeroBar", in);
            QQuickItem *outBar = view.find("cashFlowHeroBar", out);
            ASSERT_TRUE(inBar && outBar);
            EXPECT_NEAR(inBar->width(), inBar->parentItem()->width(), 0.01);
            EXPECT_NEAR(outBar->width(), outBar->parentItem()->width() * 3000 / 4200, 0.01);
            EXPECT_EQ(textOf(view, "cashFlowHeroAmount", in), "$4,200.00");

            QQuickItem *heroEstimate = view.find("heroEstimate");
            EXPECT_TRUE(view.find("cashFlowHeroEstimateTag", heroEstimate));
            EXPECT_TRUE(view.find("cashFlowHeroApproximate", heroEstimate));
            EXPECT_TRUE(view.find("cashFlowHeroEstimateNote", heroEstimate));

            QQuickItem *heroOverspent = view.find("heroOverspent");
            EXPECT_EQ(textOf(view, "cashFlowHeroHeadline", heroOverspent), u"MARCH \u00B7 OVERSPENT"_qs);
            EXPECT_EQ(textOf(view, "cashFlowHeroFigure", heroOverspent), "$250.00");
            EXPECT_EQ(heroOverspent->property("figureColor").value<QColor>(),
                      QuickViewEnvironment::get().theme.page()->toneColor(int(ui::PageTone::Negative)));
            EXPECT_EQ(textOf(view, "cashFlowHeroApproximate", heroOverspent), "(not shown)");

            EXPECT_TRUE(view.save(QStringLiteral("cash-flow-hero-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CashFlowHeroView, AQuietMonthShowsItsTextInsteadOfTheBars)
{
    fenlark::testing::ViewWarnings warnings;
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    CashFlowHeroModel quiet, unused;
    CashFlowHeroInputs inputs = testing::currentMonthHero();
    inputs.summary = testing::totals(0, 0, 0);
    quiet.setInputs(inputs);
    unused.setInputs(testing::currentMonthHero());
    QuickViewWindow view(kHeroScene,
                         {{"current", QVariant::fromValue(&quiet)},
                          {"past", QVariant::fromValue(&unused)},
                          {"estimate", QVariant::fromValue(&unused)},
                          {"overspent", QVariant::fromValue(&unused)}},
                         QSize(720, 900), QStringLiteral(INSIGHTS_RENDER_DIR));
    fitToContent(view);
    QQuickItem *hero = view.find("heroCurrent");
    EXPECT_EQ(textOf(view, "cashFlowHeroNoActivity", hero), "No money has moved in June yet.");
    EXPECT_FALSE(view.find("cashFlowHeroBars", hero));
    EXPECT_EQ(textOf(view, "cashFlowHeroFigure", hero), "$0.00");
    EXPECT_EQ(hero->property("figureColor").value<QColor>(), QuickViewEnvironment::get().theme.page()->ink());
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CashFlowLoadingView, SkeletonsAndTheErrorBlockInBothSchemesAndSizes)
{
    fenlark::testing::ViewWarnings warnings;
    for (const Window &w : kHeroWindows) {
        // The page lays out two columns from 1280 points.
        const bool twoColumns = w.size.width() >= 1280;
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            QuickViewWindow view(kLoadingScene, {{"twoColumns", twoColumns}},
                                 QSize(int(w.size.width() - kShellSidebar), 900), QStringLiteral(INSIGHTS_RENDER_DIR));
            fitToContent(view);

            QQuickItem *skeleton = view.find("cash-flow-skeleton");
            ASSERT_TRUE(skeleton);
            EXPECT_EQ(textOf(view, "cashFlowSkeletonMonth", skeleton), "JUNE");
            QQuickItem *flow = view.find("cashFlowSkeletonFlow");
            QQuickItem *week = view.find("cashFlowSkeletonWeek");
            ASSERT_TRUE(flow && week);
            if (twoColumns) {
                EXPECT_DOUBLE_EQ(flow->width(), (pageContentWidth(w) - 48) / 2);
                EXPECT_DOUBLE_EQ(week->x(), flow->width() + 48);
                EXPECT_DOUBLE_EQ(week->y(), flow->y());
            } else {
                EXPECT_DOUBLE_EQ(flow->width(), pageContentWidth(w));
                EXPECT_DOUBLE_EQ(week->x(), 0);
                EXPECT_GT(week->y(), flow->y());
            }
            QQuickItem *ribbon = view.find("cashFlowSkeletonRibbon", flow);
            ASSERT_TRUE(ribbon);
            EXPECT_NEAR(ribbon->width(), skeleton::flowSpan(flow->width()), 1e-9);

            EXPECT_TRUE(view.find("cash-flow-this-month-skeleton"));
            EXPECT_EQ(textOf(view, "cashFlowErrorTitle", nullptr), "Couldn't load cash flow.");
            EXPECT_EQ(textOf(view, "cashFlowErrorMessage", nullptr), "The connection was lost. Please try again.");

            EXPECT_TRUE(view.save(QStringLiteral("cash-flow-loading-%1-%2.png").arg(QLatin1String(w.name), QLatin1String(theme))));

            QQuickItem *retry = view.find("cashFlowErrorRetry");
            ASSERT_TRUE(retry);
            QTest::mouseClick(&view.window, Qt::LeftButton, {}, retry->mapToScene(retry->boundingRect().center()).toPoint());
            QuickViewWindow::settle();
            EXPECT_EQ(view.root()->property("retries").toInt(), 1);
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights::cashflowview
