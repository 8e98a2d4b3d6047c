// The category panel's monthly spending card in a window at the panel's width over the panel's
// model on fake services: loading, failed, empty, a chart across a change of year with its
// budget line, and a picked month, light and dark (PNGs left in the build folder to be looked
// at); then driven: a click on a column picks its month, and the jump centres and picks today's.
#include "support/ViewWarnings.h"
#include "../detail/FakeCategoryDetailServices.h"

#include "features/categories/detail/page/CategoryDetailModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QAccessible>

#include <functional>

namespace fenlark::categories::detail {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;
using testing::FakeCategoryDetailServices;

// 550 wide gives the card 550 - 48 = 502 and the section inside it 502 - 32 = 470.
const QSize kTrendPanelSize(550, 380);

// The section inside a stand-in of the panel's trend card (content padded 24, card padded 16),
// so that the chart's reach to the card's edges shows.
const QByteArray kTrendScene = R"(
import QtQuick
import Fenlark.Ui
import Fenlark.Categories
Rectangle {
    id: scene
    required property CategoryDetailModel model
    color: Theme.pageBackground
    Rectangle {
        id: card
        x: 24; y: 24
        width: scene.width - 48
        height: section.implicitHeight + 32
        radius: 16
        color: Theme.panelBackground
        border.color: Theme.hairline
        CategoryTrendSection {
            id: section
            objectName: "category-trend-section"
            x: 16; y: 16
            width: card.width - 32
            model: scene.model
        }
    }
}
)";

// Fifteen months from January 2024 to March 2025: over, near, within and empty months, a budget
// of 400 from the summer on.
std::vector<records::CategoryMonthlyTrend> yearChangeTrends()
{
    static const char *const names[] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
    // Against the budget of 400, July's 455 and December's 520 are over, August's 390 is just
    // under and September's 240 is well within. February and May 2024 and February 2025 spend
    // nothing.
    const double spent[] = {120, 0, 260, 180, 0, 310, 455, 390, 240, 330, 410, 520, 300, 0, 350};
    std::vector<records::CategoryMonthlyTrend> trends;
    for (int i = 0; i < 15; ++i) {
        const int year = 2024 + i / 12;
        const int month = i % 12 + 1;
        records::CategoryMonthlyTrend t;
        t.month = QStringLiteral("%1-%2").arg(year).arg(month, 2, 10, QLatin1Char('0')).toStdString();
        t.monthName = names[month - 1];
        t.spent = spent[i];
        // Index 5 is June 2024, so January to May have no budget and the budget line has to begin
        // part of the way along the chart.
        t.budget = i >= 5 ? 400 : 0;
        trends.push_back(t);
    }
    return trends;
}

// The panel's model with its page and summary requests answered and the trend's left waiting, so a
// test picks the chart's state by how it answers trends.back(), or leaves it loading.
struct TrendPanel
{
    explicit TrendPanel(const char *today = "2025-03")
    {
        // The date is set before the model is built and appears, so today's month is in place for
        // both.
        services.today = today;
        services.categoryList = {testing::groceries()};
        model = std::make_unique<CategoryDetailModel>(services, testing::groceries());
        model->appear();
        services.pages.back().succeed({});
        services.summaries.back().succeed(std::nullopt);
    }

    QuickViewWindow show() const
    {
        // The window is returned without an event pass, so callers settle it before they look for
        // items.
        return QuickViewWindow(kTrendScene, {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}, kTrendPanelSize,
                               QStringLiteral(CATEGORIES_RENDER_DIR));
    }

    FakeCategoryDetailServices services;
    std::unique_ptr<CategoryDetailModel> model;
};

// The horizontal middle of an item in the scroller's frame.
qreal middleInScroller(const QuickViewWindow &view, QQuickItem *item)
{
    QQuickItem *scroller = view.find(QStringLiteral("category-trend-scroller"));
    // Mapping takes the scroll position into account. A column 40 wide at 300 in the content,
    // scrolled by 150, has its middle at 300 + 20 - 150 = 170, and it is centred when that equals
    // half the scroller's width.
    return item->mapToItem(scroller, QPointF(item->width() / 2, 0)).x();
}

TEST(CategoryTrendSectionView, RendersEachStateQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    struct Scene
    {
        const char *name;
        // Runs before the window is shown: the constructor has already called appear(), so the
        // trend's request is there to answer.
        std::function<void(TrendPanel &)> reach;
        const char *shown;
        // The jump button has to be present in all the scenes; what changes is whether it is
        // enabled, which needs months to jump to.
        bool canJump;
    };
    const Scene scenes[] = {
        {"loading", [](TrendPanel &) {}, "category-trend-loading", false},
        {"error",
         [](TrendPanel &p) { p.services.trends.back().fail(realtime::ClientError::functionError("Uncaught", "\"Trends are unavailable.\"")); },
         "category-trend-error", false},
        {"empty", [](TrendPanel &p) { p.services.trends.back().succeed({}); }, "category-trend-empty", false},
        {"chart", [](TrendPanel &p) { p.services.trends.back().succeed(yearChangeTrends()); }, "category-trend-budget-line", true},
        {"picked",
         [](TrendPanel &p) {
             p.services.trends.back().succeed(yearChangeTrends());
             // December 2024 is not today's month, so the ring in this scene belongs to a picked
             // month and not to the default one.
             p.model->selectChartMonth(QStringLiteral("2024-12"));
         },
         "category-trend-label-ring", true},
    };
    for (const Scene &scene : scenes) {
        for (const char *theme : {"light", "dark"}) {
            SCOPED_TRACE(std::string(scene.name) + "-" + theme);
            QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
            TrendPanel p;
            scene.reach(p);
            QuickViewWindow view = p.show();
            view.settle();
            EXPECT_TRUE(view.find(QString::fromLatin1(scene.shown)));
            QQuickItem *jump = view.find(QStringLiteral("category-trend-jump"));
            ASSERT_TRUE(jump);
            EXPECT_EQ(jump->isEnabled(), scene.canJump);
            EXPECT_TRUE(view.save(QStringLiteral("category-trend-%1-%2.png").arg(QString::fromLatin1(scene.name), QString::fromLatin1(theme))));
        }
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(CategoryTrendSectionView, ChartReachesTheCardEdgesAndShowsEveryMonth)
{
    // Sets its own theme, so the saved image does not depend on which test ran before.
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    TrendPanel p;
    p.services.trends.back().succeed(yearChangeTrends());
    QuickViewWindow view = p.show();
    view.settle();
    QQuickItem *section = view.find(QStringLiteral("category-trend-section"));
    QQuickItem *chart = view.find(QStringLiteral("category-trend-chart"));
    ASSERT_TRUE(section && chart);
    // The chart reaches past the section by the card's padding of 16 on both sides: 470 + 32 =
    // 502, the card's full width, starting at -16.
    EXPECT_DOUBLE_EQ(chart->width(), section->width() + 32);
    EXPECT_DOUBLE_EQ(chart->mapToItem(section, QPointF(0, 0)).x(), -16);
    EXPECT_DOUBLE_EQ(chart->height(), 200);
    // findAny() is used because fifteen months may not fit the width at once, and a column
    // scrolled out of sight still has to exist.
    EXPECT_TRUE(view.findAny(QStringLiteral("category-trend-column-2024-01")));
    EXPECT_TRUE(view.findAny(QStringLiteral("category-trend-column-2025-03")));
    // Scrolled back to the oldest month, whose year shows.
    view.find(QStringLiteral("category-trend-scroller"))->setProperty("contentX", 0);
    view.settle();
    EXPECT_TRUE(view.save(QStringLiteral("category-trend-oldest-light.png")));

    // Today's column is the selected one and reads out as one button.
    QAccessibleInterface *march = QAccessible::queryAccessibleInterface(view.findAny(QStringLiteral("category-trend-column-2025-03")));
    // The query gives null for an item without an accessible interface, and the lines below
    // dereference it.
    ASSERT_TRUE(march);
    EXPECT_EQ(march->role(), QAccessible::Button);
    // March 2025 is index 14 of the trend, which spends 350.
    EXPECT_EQ(march->text(QAccessible::Name), QStringLiteral("March: $350.00"));
    EXPECT_TRUE(march->state().selected);
    QAccessibleInterface *february = QAccessible::queryAccessibleInterface(view.findAny(QStringLiteral("category-trend-column-2025-02")));
    ASSERT_TRUE(february);
    // The month before is checked as well, so the test would fail if all columns reported
    // themselves selected.
    EXPECT_FALSE(february->state().selected);
    EXPECT_EQ(february->text(QAccessible::Name), QStringLiteral("February: $0.00"));
}

TEST(CategoryTrendSectionView, ClickPicksAMonthAndTheJumpCentresAndPicksToday)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    // August 2024 is index 7 of 15, with seven months on either side, so its column has room to be
    // centred.
    TrendPanel p("2024-08");
    p.services.trends.back().succeed(yearChangeTrends());
    QuickViewWindow view = p.show();
    view.settle();

    QQuickItem *scroller = view.find(QStringLiteral("category-trend-scroller"));
    QQuickItem *today = view.findAny(QStringLiteral("category-trend-column-2024-08"));
    ASSERT_TRUE(scroller && today);
    EXPECT_NEAR(middleInScroller(view, today), scroller->width() / 2, 0.5) << "shown centred on today's month";
    // A picked month would be named in the title, as in the last check of this test.
    EXPECT_EQ(p.model->budgetTitle(), QStringLiteral("Budget")) << "without picking it";

    // Scrolls to the oldest months first, since the click on February needs its column on screen.
    scroller->setProperty("contentX", 0);
    QQuickItem *february = view.find(QStringLiteral("category-trend-column-2024-02"));
    view.click(february);
    EXPECT_EQ(p.model->selectedMonth(), QStringLiteral("2024-02"));
    view.settle();
    // The search starts from February's column, so a ring on another month would not pass.
    EXPECT_TRUE(view.find(QStringLiteral("category-trend-label-ring"), february));

    view.click(view.find(QStringLiteral("category-trend-jump")));
    view.settle();
    // The jump does two things, and both are checked: it brings back the scroll position that was
    // moved to 0, and it replaces the picked February with August.
    EXPECT_NEAR(middleInScroller(view, today), scroller->width() / 2, 0.5);
    EXPECT_EQ(p.model->selectedMonth(), QStringLiteral("2024-08"));
    EXPECT_EQ(p.model->budgetTitle(), QStringLiteral("Budget (Aug 2024)"));
}

} // namespace
} // namespace fenlark::categories::detail
