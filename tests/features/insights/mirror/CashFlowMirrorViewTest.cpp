// The week-by-week and six-months sections drawn in a window at the cash-flow page's section
// widths (a column of the two-column page at 1440 points, and the one-column page at 912), light
// and dark: a chosen week with its categories, the hover card at the chart's left and right
// edges, and six months with a pick and overspent months (PNGs left in the build folder to be
// looked at).
#include "support/ViewWarnings.h"

#include "features/insights/mirror/page/CashFlowSixMonthsModel.h"
#include "features/insights/mirror/page/CashFlowWeekByWeekModel.h"
#include "MirrorFixtures.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::mirrorBucket;
using testing::slice;

// Returns the QML source of a scene whose root takes the model as a required property of the given
// type and hands it to one section. The section is inset by 24 points on each side, so it is 48
// narrower than the scene; MirrorSectionScene adds the same 48 to its window width, and the two
// must change together. Both names are pasted in as they are and have to be types that the imports
// provide.
QByteArray mirrorSceneOf(const char *type, const char *section)
{
    return QByteArray(R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property )") + type + R"( model
    color: Theme.pageBackground
    implicitHeight: section.implicitHeight + 48
    )" + section + R"( {
        id: section
        x: 24
        y: 24
        width: scene.width - 48
        model: scene.model
    }
}
)";
}

// Works the net out from income and spend, so the three amounts agree: 2450 - 1312.4 = 1137.6 for
// Jun 1. The category amounts are not compared with the spend.
CashFlowBucket mirrorWeek(const char *key, const char *label, double income, double spend,
                    std::vector<CashFlowCategorySlice> categories = {})
{
    CashFlowBucket b = mirrorBucket(key, income, spend, income - spend, label);
    b.categoryBreakdown = std::move(categories);
    return b;
}

// Jun 8, Jun 22 and Jun 29 spend more than they earn, which brings up the overspent legend. The
// categories of Jun 1, the chosen week, add up to its spend: 612.4 + 380 + 210 + 110 = 1312.4.
// Those of Jun 8 cover only 1500 of 1760.9.
std::vector<CashFlowBucket> juneMirrorWeeks()
{
    return {mirrorWeek("2025-06-01", "Jun 1", 2450, 1312.4,
                 {slice("groceries", "Groceries", 612.4), slice("dining", "Dining out", 380, false, "🍜", "#f97316"),
                  slice("fuel", "Fuel", 210, false, "⛽", "#3b82f6"), slice("misc", "Other", 110, true)}),
            mirrorWeek("2025-06-08", "Jun 8", 0, 1760.9, {slice("rent", "Rent", 1500, false, "🏠", "#a855f7")}),
            mirrorWeek("2025-06-15", "Jun 15", 2450, 980.15, {slice("groceries", "Groceries", 980.15)}),
            mirrorWeek("2025-06-22", "Jun 22", 120, 640.3, {slice("fuel", "Fuel", 640.3, false, "⛽", "#3b82f6")}),
            mirrorWeek("2025-06-29", "Jun 29", 0, 85, {slice("dining", "Dining out", 85, false, "🍜", "#f97316")})};
}

// Appending "-01" to the year and month gives the first day, so "2025-04" also goes in as
// "2025-04-01". The joined string is a temporary that lives to the end of the full expression, so
// its c_str() stays valid while mirrorBucket runs.
CashFlowBucket mirrorMonth(const char *key, const char *label, double income, double spend)
{
    return mirrorBucket(key, income, spend, income - spend, label, (std::string(key) + "-01").c_str());
}

// The nets are 890, -730.4, 1330, -900.75, 1120 and 649.8, which add up to the 2358.65 expected in
// the total line. February and April are the overspent months.
std::vector<CashFlowBucket> sixMirrorMonths()
{
    return {mirrorMonth("2025-01", "Jan", 5200, 4310), mirrorMonth("2025-02", "Feb", 5200, 5930.4),
            mirrorMonth("2025-03", "Mar", 5350, 4020), mirrorMonth("2025-04", "Apr", 5200, 6100.75),
            mirrorMonth("2025-05", "May", 5600, 4480), mirrorMonth("2025-06", "Jun", 2600, 1950.2)};
}

// A section alone at its width, grown to its height.
struct MirrorSectionScene
{
    // The model lives on the test's stack and is passed by pointer, so it has to outlive the
    // scene; the tests declare it first, and it is then destroyed last. The height of 400 is only
    // a start that fit() replaces.
    MirrorSectionScene(QObject *model, const QByteArray &qml, int width)
        : view(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}}, QSize(width + 48, 400),
               QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        fit();
    }

    // Tests call this again after a change that alters the section's height, before they measure
    // or save.
    void fit()
    {
        // Lets the layout settle first, because the implicit height read next depends on it.
        QuickViewWindow::settle();
        // Rounded up because window sizes are whole numbers; rounding down would cut off the last
        // fraction of a point.
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(view.window.width(), height);
        // The root gets the window's size explicitly, and the second settling lets positions and
        // pictures taken afterwards match it.
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    // Takes a point in the plot item's own coordinates, which the tests use interchangeably with
    // MirrorPlot's, and maps it to the scene. A point such as (-40, -40) lies outside the plot and
    // takes the pointer off it.
    void hover(QQuickItem *plot, QPointF at)
    {
        QTest::mouseMove(&view.window, plot->mapToScene(at).toPoint());
        QuickViewWindow::settle();
    }

    QuickViewWindow view;
};

// The name goes into traces and picture names, the number into the section's width. The windows
// are 48 wider, so 608 and 960.
const struct
{
    const char *name;
    int width;
} kMirrorWidths[] = {{"560", 560}, {"912", 912}};

TEST(CashFlowMirrorView, WeekByWeekWithAChosenWeekAndTheCardAtBothEdges)
{
    // Declared outside the loops, so it spans every width and theme and is checked once at the
    // end.
    fenlark::testing::ViewWarnings warnings;
    for (const auto &w : kMirrorWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            // The theme belongs to an environment that both tests share, so it is set before each
            // scene is built and put back to light after the loops.
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            CashFlowWeekByWeekModel model;
            model.setWeeks(juneMirrorWeeks(), QStringLiteral("Jun 1 – 30, 2025"), QStringLiteral("2025-06-01"));
            MirrorSectionScene scene(&model, mirrorSceneOf("CashFlowWeekByWeekModel", "CashFlowWeekByWeek"), w.width);

            QQuickItem *section = scene.view.find(QStringLiteral("cash-flow-weeks"));
            // Items that are dereferenced further down are asserted, so a failed lookup ends the
            // test before a null pointer is used.
            ASSERT_TRUE(section);
            EXPECT_DOUBLE_EQ(section->width(), w.width);
            QQuickItem *plot = scene.view.find(QStringLiteral("cashFlowMirrorPlot"));
            ASSERT_TRUE(plot);
            EXPECT_DOUBLE_EQ(plot->height(), 220);
            // The model must know the drawn width by now, because the column centres used for the
            // pointer below are computed from it.
            EXPECT_DOUBLE_EQ(model.chart()->width(), w.width);
            ASSERT_TRUE(scene.view.find(QStringLiteral("cashFlowWeekPill-2025-06-01")));
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowWeekPill-2025-06-01"))->property("isSelected").toBool());
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowPeriodCategories")));
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowCategory-groceries")));
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowMirrorLegendOverspent")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowWeekHint")));

            // The first column's card opens to the right of the pointer.
            const mirror::MirrorPlot &geometry = model.chart()->plot();
            // At 560 points the plot is 494 wide and a slot 98.8, so the first centre is 58 + 49.4
            // = 107.4. A card 208 wide then opens near 117 and fits.
            scene.hover(plot, QPointF(geometry.columnCentre(0), 60));
            QQuickItem *card = scene.view.find(QStringLiteral("cashFlowMirrorTooltip"));
            ASSERT_TRUE(card);
            EXPECT_EQ(model.chart()->hoverIndex(), 0);
            EXPECT_GE(card->width(), 208);
            EXPECT_GT(card->x(), geometry.columnCentre(0));
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowMirrorTooltipTitle"))->property("text").toString(),
                      "Week of Jun 1");
            EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-weeks-left-%1-%2.png").arg(w.name, theme)));

            // The last column's card flips to its left and stays inside the chart.
            scene.hover(plot, QPointF(geometry.columnCentre(4), 60));
            // At 560 points the last centre is 58 + 4.5 * 98.8 = 502.6, and 502.6 + 10 + 208 is
            // past the right edge, so the card has to end left of the pointer.
            EXPECT_EQ(model.chart()->hoverIndex(), 4);
            EXPECT_LT(card->x() + card->width(), geometry.columnCentre(4));
            EXPECT_GE(card->x(), 0);
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowMirrorTooltipNet"))->property("text").toString(),
                      QStringLiteral("\u2212$85.00"));
            EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-weeks-right-%1-%2.png").arg(w.name, theme)));

            // A bar and a pill ask for their week; the section redraws with what the owner passes.
            QSignalSpy picked(&model, &CashFlowWeekByWeekModel::bucketPicked);
            // The click is sent to the window, so the centre of column 2, Jun 15, is mapped from
            // the plot to the scene first.
            QTest::mouseClick(&scene.view.window, Qt::LeftButton, {},
                              plot->mapToScene(QPointF(geometry.columnCentre(2), 100)).toPoint());
            scene.view.click(scene.view.find(QStringLiteral("cashFlowWeekPill-2025-06-08")));
            // Signals are recorded in click order, the bar's first and the pill's second. The
            // count is asserted because both entries are indexed next.
            ASSERT_EQ(picked.count(), 2);
            EXPECT_EQ(picked[0][0].toString(), "2025-06-15");
            EXPECT_EQ(picked[1][0].toString(), "2025-06-08");

            // Takes the pointer off the plot, so that no hover card is left in the next picture.
            scene.hover(plot, QPointF(-40, -40));
            // The test plays the owner here: the same weeks with no chosen key swap the categories
            // for the hint.
            model.setWeeks(juneMirrorWeeks(), QStringLiteral("Jun 1 – 30, 2025"), std::nullopt);
            // The section needs less height now, and the window keeps the old one until it is
            // fitted again.
            scene.fit();
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowWeekHint")));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowPeriodCategories")));
            // The categories' room goes with them.
            EXPECT_LT(section->implicitHeight(), 400) << section->implicitHeight();
            // The file name carries only the theme, so saving at both widths would overwrite the
            // first picture.
            if (w.width == 560) {
                EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-weeks-none-%1.png").arg(theme)));
            }
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // The traces set in the loops have ended by now, so the collected text is what tells a
    // failure's cause.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CashFlowMirrorView, SixMonthsWithAPickAndOverspentMonths)
{
    fenlark::testing::ViewWarnings warnings;
    for (const auto &w : kMirrorWidths) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(w.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            CashFlowSixMonthsModel model;
            // Two levels tell three states apart: an empty outer value means no signal yet, an
            // inner nullopt is a request to drop the pick, and a string is a request for that
            // month. Declared inside the loop, so each pass starts without a signal.
            std::optional<std::optional<QString>> asked;
            QObject::connect(&model, &CashFlowSixMonthsModel::picked, [&](std::optional<QString> key) { asked = key; });
            // June is passed as the current month and April as the pick. The flag goes with the
            // estimate: with true the note and the "≈" before the total are expected, and with
            // false further down the note is gone.
            model.setMonths(sixMirrorMonths(), true, QStringLiteral("2025-06"), QStringLiteral("2025-04"));
            MirrorSectionScene scene(&model, mirrorSceneOf("CashFlowSixMonthsModel", "CashFlowSixMonths"), w.width);

            ASSERT_TRUE(scene.view.find(QStringLiteral("cash-flow-six-months")));
            // The callout shows the picked month. April is not the current one, so its title has
            // no "so far", and its net is 5200 - 6100.75 = -900.75.
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowSixMonthsCalloutTitle"))->property("text").toString(),
                      "April 2025");
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowSixMonthsCalloutNet"))->property("text").toString(),
                      QStringLiteral("\u2212$900.75"));
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowSixMonthsTotal"))->property("text").toString(),
                      QStringLiteral("\u2248 Net +$2,358.65"));
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowSixMonthsEstimate")));
            EXPECT_TRUE(scene.view.find(QStringLiteral("cashFlowMirrorLegendOverspent")));
            QQuickItem *plot = scene.view.find(QStringLiteral("cashFlowMirrorPlot"));
            ASSERT_TRUE(plot);
            EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-six-months-%1-%2.png").arg(w.name, theme)));

            // The picked bar again drops the pick; another bar moves it.
            const mirror::MirrorPlot &geometry = model.chart()->plot();
            // Column 3 is April, the month that is already picked.
            QTest::mouseClick(&scene.view.window, Qt::LeftButton, {},
                              plot->mapToScene(QPointF(geometry.columnCentre(3), 60)).toPoint());
            // Looks at the outer level only: a signal must have arrived before its value can be
            // read.
            ASSERT_TRUE(asked);
            EXPECT_EQ(*asked, std::nullopt);
            QTest::mouseClick(&scene.view.window, Qt::LeftButton, {},
                              plot->mapToScene(QPointF(geometry.columnCentre(1), 60)).toPoint());
            // The test calls no setMonths between the two clicks, so February is asked for while
            // April is still the pick it passed in.
            EXPECT_EQ(*asked, QStringLiteral("2025-02"));

            // Without a pick the callout follows the latest month, the current one so far.
            scene.hover(plot, QPointF(-40, -40));
            model.setMonths(sixMirrorMonths(), false, QStringLiteral("2025-06"), std::nullopt);
            // The callout's text and the estimate note have changed, so the height is fitted again
            // before anything is saved.
            scene.fit();
            EXPECT_EQ(scene.view.find(QStringLiteral("cashFlowSixMonthsCalloutTitle"))->property("text").toString(),
                      QStringLiteral("June 2025 \u00b7 so far"));
            EXPECT_FALSE(scene.view.find(QStringLiteral("cashFlowSixMonthsEstimate")));
            // Saved at one width only, as this name holds no width either.
            if (w.width == 912) {
                EXPECT_TRUE(scene.view.save(QStringLiteral("cash-flow-six-months-nopick-%1.png").arg(theme)));
            }
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
