// The trends hero, the change sections and the loading placeholder drawn in a window at the
// content widths of 1440- and 960-point windows, light and dark (PNGs left in the build folder
// to be looked at), with the pills, toggles and rows clicked through.
#include "support/ViewWarnings.h"
#include "TrendsFixtures.h"

#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace fenlark::insights {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using namespace fenlark::insights::testing;

// Taken off the window width to get the content width: 1440 leaves 1200 and 960 leaves 720.
constexpr int kTrendsSidebar = 240;

// Draws one part at a time, chosen by the part string. A Column gives invisible children no room,
// so the implicit height is that of the shown part alone. In the changes grid equal preferred
// widths with fillWidth split the row evenly. After the margins the content is 1152 wide in the
// 1440 window and 672 in the 960 one, both under the cap of 1200.
const QByteArray kTrendsScene = R"(
import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Insights
Rectangle {
    id: scene
    required property TrendsTabModel model
    required property string part
    color: Theme.pageBackground
    implicitHeight: content.implicitHeight + 48
    Column {
        id: content
        x: 24
        y: 24
        width: Math.min(scene.width - 48, 1200)
        TrendsHero {
            visible: scene.part === "hero" && scene.model.hasHero
            width: content.width
            model: scene.model
        }
        GridLayout {
            visible: scene.part === "changes"
            width: content.width
            columns: scene.model.twoColumns ? 2 : 1
            columnSpacing: 48
            rowSpacing: 0
            TrendChangesCategorySection {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: scene.model.changes
            }
            TrendChangesMerchantSection {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: scene.model.changes
            }
            TrendChangesWorthALook {
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                Layout.alignment: Qt.AlignTop
                model: scene.model.changes
            }
        }
        TrendsTabSkeleton {
            visible: scene.part === "skeleton"
            width: content.width
            columns: scene.model.skeletonColumns
            cells: scene.model.skeletonCells
        }
    }
}
)";

struct TrendsSize
{
    const char *name;
    QSize window;
    // Handed to the model by the tests; the scene does not work it out from its width.
    bool twoColumns;
};
const TrendsSize kTrendsSizes[] = {{"1440", {1440, 900}, true}, {"960", {960, 640}, false}};

struct TrendsScene
{
    // The part must be "hero", "changes" or "skeleton"; with another string nothing is visible.
    // The scene holds only a pointer to the model, so the model must be declared first and
    // destroyed last.
    TrendsScene(TrendsTabModel &model, const char *part, QSize window)
        : view(kTrendsScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}, {QStringLiteral("part"), QString::fromLatin1(part)}},
               QSize(window.width() - kTrendsSidebar, window.height()), QStringLiteral(INSIGHTS_RENDER_DIR))
    {
        fit();
    }

    // The window as tall as the scene, so the whole part is in the picture.
    void fit()
    {
        // Bindings and layout have to finish before the implicit height can be trusted, and again
        // after the resize, before a click or a picture.
        QuickViewWindow::settle();
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(view.window.width(), height);
        view.root()->setSize(QSizeF(view.window.width(), height));
        QuickViewWindow::settle();
    }

    QString text(const char *objectName) const
    {
        QQuickItem *item = view.find(QString::fromLatin1(objectName));
        // Names the item that was not found, so a failed comparison tells a missing item from an
        // empty text.
        return item ? item->property("text").toString() : QStringLiteral("<missing %1>").arg(QLatin1String(objectName));
    }

    bool save(const QString &name) { return view.save(name); }

    QuickViewWindow view;
};

// Gives a model with the full fixture input and the default window and basis. The caller owns it
// and must keep it longer than the scene that shows it.
std::unique_ptr<TrendsTabModel> trendsModel(bool twoColumns)
{
    auto model = std::make_unique<TrendsTabModel>([] { return kTrendsToday; });
    model->setTwoColumns(twoColumns);
    model->setInput(trendsInput());
    return model;
}

// Runs the body four times, with a suffix such as "1440-light" for the file names. An ASSERT in
// the body leaves only that call, so the other combinations still run and the theme is still reset
// at the end.
template <typename Body>
void inEverySizeAndScheme(Body body)
{
    for (const TrendsSize &size : kTrendsSizes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(size.name) + " " + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            body(size, QStringLiteral("%1-%2").arg(QLatin1String(size.name), QLatin1String(theme)));
        }
    }
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
}

TEST(TrendsTabView, TheHeroThisMonthAndTwelveWeeksOfNet)
{
    fenlark::testing::ViewWarnings warnings;
    inEverySizeAndScheme([](const TrendsSize &size, const QString &suffix) {
        auto model = trendsModel(size.twoColumns);
        TrendsScene scene(*model, "hero", size.window);
        QQuickItem *hero = scene.view.find(QStringLiteral("trends-hero"));
        ASSERT_TRUE(hero);
        // 1440 - 240 - 48 is 1152 and 960 - 240 - 48 is 672, so the cap of 1200 is not reached at
        // either size.
        EXPECT_DOUBLE_EQ(hero->width(), double(std::min(size.window.width() - kTrendsSidebar - 48, 1200)));
        QQuickItem *chart = scene.view.find(QStringLiteral("trendsHeroChart"));
        ASSERT_TRUE(chart);
        EXPECT_DOUBLE_EQ(chart->height(), 280);
        EXPECT_DOUBLE_EQ(chart->width(), hero->width() - 48);
        EXPECT_EQ(scene.text("trendsHeroAmount"), "$2,140.35");
        // Less spending is shown in parentheses. The period before was 2,140.35 + 170.45 =
        // 2,310.80, and 170.45 of that is 7.4 percent, shown as a whole 7 with a true minus sign.
        EXPECT_EQ(scene.text("trendsHeroChange"), QString::fromUtf8("($170.45) · −7%"));
        EXPECT_EQ(scene.text("trendsHeroCaption"), "Running total by day. Compared with the period right before it.");
        QQuickItem *pills = scene.view.find(QStringLiteral("trendsWindowPills"));
        ASSERT_TRUE(pills);
        // The pills have to fit inside the card at the narrow size too, where 624 is left for
        // them.
        EXPECT_LE(pills->width(), hero->width() - 48);
        // Four cells sharing the row, 16 points apart.
        QQuickItem *spend = scene.view.find(QStringLiteral("trendsStat-spend"));
        QQuickItem *savings = scene.view.find(QStringLiteral("trendsStat-savings"));
        ASSERT_TRUE(spend && savings);
        EXPECT_GT(savings->height(), 0);
        // Three gaps of 16 come off the inner width before it is shared: (1152 - 48 - 48) / 4 is
        // 264, and 144 at the narrow size. The half point allows for layout rounding.
        EXPECT_NEAR(savings->width(), (hero->width() - 48 - 3 * 16) / 4, 0.5);
        EXPECT_EQ(scene.text("statValue"), "$2,140.35");
        EXPECT_TRUE(scene.save(QStringLiteral("trends-hero-month-%1.png").arg(suffix)));

        // 12 weeks, then Net, through the pill and the toggle.
        scene.view.click(scene.view.find(QStringLiteral("trendsWindow-12w")));
        QQuickItem *metric = scene.view.find(QStringLiteral("trendsMetricToggle"));
        ASSERT_TRUE(metric);
        // Both toggles name their segments by number, so the search starts from the metric toggle;
        // otherwise a segment of the basis toggle could be hit. Segment 2 is Net.
        scene.view.click(scene.view.find(QStringLiteral("segment2"), metric));
        // The clicks may have changed the hero's height, so the window is fitted again before the
        // texts are read and the picture is saved.
        scene.fit();
        EXPECT_EQ(model->selectedKey(), "12w:prior");
        EXPECT_EQ(model->metric(), TrendsTabModel::Net);
        EXPECT_EQ(scene.text("trendsHeroAmount"), "$21,417.55");
        // March 23 to June 14 with both ends counted is 9 + 30 + 31 + 14 = 84 days, exactly twelve
        // weeks.
        EXPECT_EQ(scene.text("trendsHeroMetricLine"), QString::fromUtf8("net · Mar 23 – Jun 14, 2025"));
        EXPECT_EQ(scene.text("trendsHeroCaption"), "By week. Compared with the period right before it.");
        EXPECT_TRUE(scene.save(QStringLiteral("trends-hero-12w-net-%1.png").arg(suffix)));

        // Year to date: "Last year" alone, and a click on it keeps the basis.
        scene.view.click(scene.view.find(QStringLiteral("trendsWindow-ytd")));
        QQuickItem *basis = scene.view.find(QStringLiteral("trendsBasisToggle"));
        ASSERT_TRUE(basis);
        // With a single segment left, a click must not write the basis. Were it changed to Year
        // here, the four-week window below would come back as "4w:year".
        scene.view.click(scene.view.find(QStringLiteral("segment0"), basis));
        EXPECT_EQ(model->basis(), TrendsTabModel::Prior);
        EXPECT_FALSE(scene.view.find(QStringLiteral("segment1"), basis));
        scene.view.click(scene.view.find(QStringLiteral("trendsWindow-4w")));
        EXPECT_EQ(model->selectedKey(), "4w:prior");
    });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(TrendsTabView, TheChangesWithNineCategories)
{
    fenlark::testing::ViewWarnings warnings;
    inEverySizeAndScheme([](const TrendsSize &size, const QString &suffix) {
        auto model = trendsModel(size.twoColumns);
        TrendsScene scene(*model, "changes", size.window);
        QQuickItem *categories = scene.view.find(QStringLiteral("trends-category-changes"));
        QQuickItem *merchants = scene.view.find(QStringLiteral("trends-merchant-changes"));
        // Asserted, since both pointers are read right below. Both sections sit in the same grid,
        // so their y values can be compared directly.
        ASSERT_TRUE(categories && merchants);
        // Side by side when there are two columns, one under the other otherwise.
        EXPECT_EQ(categories->y() == merchants->y(), size.twoColumns);
        EXPECT_TRUE(scene.view.find(QStringLiteral("trendsCategoryRow-category:travel")));
        // Rent is a category of the fixture but not in the short list, which makes it the proof
        // further down that the whole list is showing.
        EXPECT_FALSE(scene.view.find(QStringLiteral("trendsCategoryRow-category:rent")));
        EXPECT_TRUE(scene.view.find(QStringLiteral("trendsNoteRow-0")));
        EXPECT_TRUE(scene.save(QStringLiteral("trends-changes-%1.png").arg(suffix)));

        // Show all, then the new merchants; a row opens its category.
        QSignalSpy opened(model->changes(), &TrendChangesModel::categoryOpened);
        scene.view.click(scene.view.find(QStringLiteral("trendsCategoryToggle")));
        scene.view.click(scene.view.find(QStringLiteral("trendsMerchantNew")));
        // The longer list makes the scene taller. Without a new fit the added rows could lie
        // outside the window, where a click on them would miss.
        scene.fit();
        EXPECT_TRUE(scene.view.find(QStringLiteral("trendsCategoryRow-category:rent")));
        // The nine categories take rows 0 to 8, so the toggle is a tenth row, number 9, and now
        // offers the way back.
        EXPECT_EQ(model->changes()->categoryRows()->value(9, "title"), "Show fewer");
        EXPECT_TRUE(scene.view.find(QStringLiteral("trendsMerchantRow-merchant:Etsy")));
        scene.view.click(scene.view.find(QStringLiteral("trendsCategoryRow-category:gifts")));
        ASSERT_EQ(opened.count(), 1);
        // The row's object name carries "category:gifts", while the signal gives the bare key.
        EXPECT_EQ(opened.at(0).at(0).toString(), "gifts");
        EXPECT_TRUE(scene.save(QStringLiteral("trends-changes-all-new-%1.png").arg(suffix)));
    });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(TrendsTabView, TheSkeletonHasFourCards)
{
    fenlark::testing::ViewWarnings warnings;
    inEverySizeAndScheme([](const TrendsSize &size, const QString &suffix) {
        // Never given any input, so the column and cell counts must be ready before the feed has
        // delivered anything. The skeleton shows here because of the part string, not because the
        // model asks for it.
        TrendsTabModel model([] { return kTrendsToday; });
        model.setTwoColumns(size.twoColumns);
        TrendsScene scene(model, "skeleton", size.window);
        QQuickItem *skeleton = scene.view.find(QStringLiteral("page-skeleton"));
        ASSERT_TRUE(skeleton);
        QQuickItem *grid = scene.view.find(QStringLiteral("trendsSkeletonGrid"));
        ASSERT_TRUE(grid);
        int cards = 0;
        // childItems returns whatever sits in the grid, so only items with the card's name are
        // counted.
        for (QQuickItem *child : grid->childItems())
            cards += child->objectName() == QLatin1String("trendsSkeletonCard") ? 1 : 0;
        EXPECT_EQ(cards, 4);
        // The grid has one column more than the page when that has two, and two columns otherwise;
        // the four cards are the same in both.
        EXPECT_EQ(grid->property("columns").toInt(), size.twoColumns ? 3 : 2);
        EXPECT_TRUE(scene.save(QStringLiteral("trends-skeleton-%1.png").arg(suffix)));
    });
    // Read after all four runs, so a warning from any size or theme fails the test.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

} // namespace
} // namespace fenlark::insights
