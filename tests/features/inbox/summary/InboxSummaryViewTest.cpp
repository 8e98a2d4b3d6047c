// The inbox's summary card and lane filter in a window at the page's content width, light and
// dark: loading, partly cleared, all clear and a chosen empty lane (PNGs left in the build folder
// to be looked at); then driven: a figure toggles its lane, a pill chooses its own.
#include "support/ViewWarnings.h"

#include "features/inbox/summary/page/InboxSummaryModel.h"
#include "support/QuickViewWindow.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <cmath>

namespace fenlark::inbox {
namespace {

using fenlark::testing::QuickViewEnvironment;
using fenlark::testing::QuickViewWindow;

// A 1440-point window less the sidebar and the page's insets.
constexpr int kContentWidth = 1440 - 240 - 48;

// The card sits above the pills, with both fed by one model. The column is inset by 24 on each
// side, which is why the window is 48 wider than kContentWidth and the card still gets the full
// 1152. The footer text takes the place of content that a page puts inside the card.
const QByteArray kSummaryScene = R"qml(
import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
Rectangle {
    id: scene
    required property InboxSummaryModel model
    property bool withFooter: false
    color: Theme.pageBackground
    implicitHeight: column.implicitHeight + 48
    Column {
        id: column
        x: 24
        y: 24
        width: scene.width - 48
        InboxSummaryCard {
            width: parent.width
            model: scene.model
            Text {
                visible: scene.withFooter
                objectName: "footer-stand-in"
                text: "(the page's rules row)"
                color: Theme.textSecondary
            }
        }
        InboxFilterPills {
            model: scene.model
        }
    }
}
)qml";

// Shows a model in a window fitted to its content. The model belongs to the test and must outlive
// the scene, as the view holds only a pointer to it.
struct Scene
{
    explicit Scene(InboxSummaryModel &model, bool withFooter = false)
        : view(kSummaryScene, {{QStringLiteral("model"), QVariant::fromValue(&model)}, {QStringLiteral("withFooter"), withFooter}},
               QSize(kContentWidth + 48, 400), QStringLiteral(INBOX_RENDER_DIR))
    {
        fit();
    }

    // Sizes the window to the content, so a picture has no empty space below it. The first settle
    // is needed for the implicit height to be up to date, and the second lays the scene out again
    // at the new size.
    void fit()
    {
        QuickViewWindow::settle();
        // Rounded up, so a height of 300.2 gets 301 pixels and the last row isn't cut.
        const int height = int(std::ceil(view.root()->implicitHeight()));
        view.window.resize(kContentWidth + 48, height);
        view.root()->setSize(QSizeF(kContentWidth + 48, height));
        QuickViewWindow::settle();
    }

    bool shows(const char *name) const { return view.find(QString::fromLatin1(name)) != nullptr; }

    QuickViewWindow view;
};

// One situation to render: what goes into the model, then which parts of the scene must be
// present.
struct Visit
{
    const char *name;
    LaneCounts counts;
    bool isLoaded;
    std::optional<qint64> baseline;
    InboxFilter filter;
    // What shows.
    bool skeleton;
    bool clear;
    bool total;
    bool cleared;
    bool pills;
};

// Loading has counts and still shows no total. In the second visit 6 + 1 + 2 = 9 of 12 are left,
// so the progress row shows. The last keeps its pills and its progress row, although nothing is
// cleared yet and the chosen lane is empty.
const Visit kVisits[] = {
    {"loading", {4, 1, 0, 0}, false, std::nullopt, InboxFilter::All, true, false, false, false, false},
    {"partly-cleared", {6, 1, 0, 2}, true, 12, InboxFilter::All, false, false, true, true, true},
    {"all-clear", {}, true, 12, InboxFilter::All, false, true, false, false, false},
    {"transfers-empty", {3, 0, 0, 0}, true, 3, InboxFilter::Transfers, false, false, true, true, true},
};

TEST(InboxSummaryView, TheCardAndPillsRenderEachStateQuietly)
{
    const fenlark::testing::ViewWarnings warnings;
    for (const char *theme : {"light", "dark"}) {
        QuickViewEnvironment::get().theme.setPreference(QString::fromLatin1(theme));
        for (const Visit &v : kVisits) {
            SCOPED_TRACE(std::string(v.name) + "-" + theme);
            InboxSummaryModel model;
            model.setCounts(v.counts);
            model.setIsLoaded(v.isLoaded);
            // Set directly instead of through updateBaseline(), so a visit can start halfway with
            // 12 although fewer are left.
            model.setSessionBaseline(v.baseline);
            model.setFilter(v.filter);
            // One visit has the footer, so the pictures show the card both with and without
            // content of its own.
            Scene scene(model, QLatin1String(v.name) == QLatin1String("partly-cleared"));
            EXPECT_EQ(scene.shows("inbox-summary-skeleton"), v.skeleton);
            EXPECT_EQ(scene.shows("inbox-summary-clear"), v.clear);
            EXPECT_EQ(scene.shows("inbox-summary-total"), v.total);
            EXPECT_EQ(scene.shows("inbox-summary-cleared"), v.cleared);
            EXPECT_EQ(scene.shows("inbox-filter-pills"), v.pills);
            EXPECT_TRUE(scene.view.save(QStringLiteral("inbox-summary-%1-%2.png").arg(QLatin1String(v.name), QLatin1String(theme))));
        }
    }
    // Checked after both themes, so a warning from one visit fails the test without stopping the
    // others from being rendered.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.text();
}

TEST(InboxSummaryView, TheFiguresAndPillsLayOutAsTheCardSays)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    InboxSummaryModel model;
    model.setCounts({6, 1, 0, 2});
    model.setIsLoaded(true);
    model.setSessionBaseline(12);
    Scene scene(model, true);
    QuickViewWindow &view = scene.view;
    QQuickItem *first = view.find(QStringLiteral("inbox-lane-figure-%1").arg(int(InboxFilter::Pending)));
    QQuickItem *second = view.find(QStringLiteral("inbox-lane-figure-%1").arg(int(InboxFilter::Transfers)));
    // Both items are dereferenced below, so the test stops here if one is missing.
    ASSERT_TRUE(first && second);
    // Pending is held to the lower bound and Transfers to the upper one, and the two must touch
    // with no gap between them.
    EXPECT_GE(first->width(), 96);
    EXPECT_LE(second->width(), 200);
    EXPECT_EQ(second->x(), first->x() + first->width());
    // The bar fills what the text leaves of the row.
    QQuickItem *row = view.find(QStringLiteral("inbox-summary-cleared"));
    QQuickItem *bar = view.find(QStringLiteral("inbox-summary-cleared-bar"));
    EXPECT_GT(bar->width(), row->width() / 2);
    EXPECT_TRUE(view.find(QStringLiteral("footer-stand-in")));
}

TEST(InboxSummaryView, AFigureTogglesItsLaneAndAPillChoosesItsOwn)
{
    QuickViewEnvironment::get().theme.setPreference(QStringLiteral("light"));
    InboxSummaryModel model;
    model.setCounts({3, 2, 0, 0});
    model.setIsLoaded(true);
    // Plays the page's part: the model only asks for a filter, and without this connection the
    // clicks would leave it at All.
    QObject::connect(&model, &InboxSummaryModel::filterChosen, &model, [&](int filter) { model.setFilterValue(filter); });
    QSignalSpy chosen(&model, &InboxSummaryModel::filterChosen);
    Scene scene(model);
    QuickViewWindow &view = scene.view;
    // Found by name again for each click, so no pointer is kept while a change of filter may alter
    // the rows.
    const auto figure = [&](InboxFilter f) { return view.find(QStringLiteral("inbox-lane-figure-%1").arg(int(f))); };
    const auto pill = [&](InboxFilter f) { return view.find(QStringLiteral("inbox-filter-pill-%1").arg(int(f))); };

    view.click(figure(InboxFilter::Transfers));
    EXPECT_EQ(model.filter(), InboxFilter::Transfers);
    EXPECT_TRUE(figure(InboxFilter::Transfers)->property("isSelected").toBool());
    // The second click on the same figure undoes the first, while the second click on a pill
    // further down changes nothing.
    view.click(figure(InboxFilter::Transfers));
    EXPECT_EQ(model.filter(), InboxFilter::All);
    view.click(pill(InboxFilter::Pending));
    EXPECT_EQ(model.filter(), InboxFilter::Pending);
    view.click(pill(InboxFilter::Pending));
    EXPECT_EQ(model.filter(), InboxFilter::Pending);
    // Four clicks give three requests: Transfers, All and Pending.
    EXPECT_EQ(chosen.count(), 3) << "the chosen pill again asks for nothing";
}

} // namespace
} // namespace fenlark::inbox
