// The kit's staged rows in a window: a long list in a page that scrolls makes, in the frame it
// comes, the rows down to the bottom of the page's view and few more; the rest come over the
// frames after, in the list's order; a row added to a list made in full is made at once; a list
// out of sight makes no more rows until it shows.
#include "support/QuickViewWindow.h"
#include "support/WindowLayout.h"

#include <gtest/gtest.h>

// The kit's module is imported by the page controls' test in the same program.

namespace fenlark::ui {
namespace {

using fenlark::testing::QuickViewWindow;

// Rows 50 high under a 200-high heading, in a page 400 high: rows 0 to 3 reach its bottom (0 and
// 1 with a lead of 100 above).
const QByteArray kPage = R"(
import QtQuick
import Fenlark.Ui
Flickable {
    id: page
    property alias made: rows.count
    function add(name) { source.append({"name": name}) }
    property bool filled: false
    property bool shown: true
    // Above the list's column, in columns and rows of their own: laid out only once shown.
    property real lead: 0
    contentHeight: outer.height
    // Filled before the list takes it, as a list arrives whole; the test hands it over.
    ListModel {
        id: source
        Component.onCompleted: {
            for (let i = 0; i < 40; ++i)
                append({"name": "row " + i});
        }
    }
    Column {
        id: outer
        width: page.width
        visible: page.shown
        Item { width: 1; height: page.lead }
    Row {
    Column {
        id: column
        width: page.width
        Item { width: 1; height: 200 }
        Repeater {
            id: rows
            model: stages.rows
            Rectangle {
                required property string name
                objectName: name
                width: column.width
                height: 50
            }
        }
        StagedRows {
            id: stages
            source: page.filled ? source : null
            repeater: rows
        }
    }
    }
    }
}
)";

TEST(StagedRowsView, TheViewFirstThenTheRestInOrderAndAnAddedRowAtOnce)
{
    QuickViewWindow view(kPage, {}, QSize(300, 400), QString());
    QQuickItem *page = view.root();
    ASSERT_TRUE(page);
    ASSERT_TRUE(fenlark::testing::waitForLayout(view.window));
    // The list comes into a page already shown; what its first frame draws is counted as it is drawn.
    int first = -1;
    QObject::connect(&view.window, &QQuickWindow::frameSwapped, page, [&] {
        if (first < 0)
            first = page->property("made").toInt();
    });
    page->setProperty("filled", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first >= 0; }, 5000));
    EXPECT_EQ(first, 4) << "the rows down to the view's bottom, and no more, are made in its first frame";

    ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("made").toInt() == 40; }, 5000)) << "every row comes";
    for (int i = 0; i < 40; ++i) {
        QQuickItem *row = view.findAny(QStringLiteral("row %1").arg(i));
        ASSERT_TRUE(row) << i;
        EXPECT_EQ(row->y(), 200 + 50 * i) << "row " << i << " in the list's order";
    }

    QMetaObject::invokeMethod(page, "add", Q_ARG(QVariant, QStringLiteral("late")));
    EXPECT_EQ(page->property("made").toInt(), 41) << "a row added to a list made in full is made at once";
}

// A page made out of sight draws frames for the rest of the window meanwhile; its rows wait.
TEST(StagedRowsView, AHiddenListWaitsUntilItShows)
{
    QuickViewWindow view(kPage, {}, QSize(300, 400), QString());
    QQuickItem *page = view.root();
    ASSERT_TRUE(page);
    ASSERT_TRUE(fenlark::testing::waitForLayout(view.window));
    page->setProperty("shown", false);
    page->setProperty("lead", 100);
    page->setProperty("filled", true);
    int frames = 0;
    int first = -1;
    QObject::connect(&view.window, &QQuickWindow::frameSwapped, page, [&] {
        ++frames;
        if (first < 0 && page->property("shown").toBool())
            first = page->property("made").toInt();
    });
    for (int i = 0; i < 5; ++i) {
        const int before = frames;
        view.window.update();
        ASSERT_TRUE(QTest::qWaitFor([&] { return frames > before; }, 5000));
    }
    EXPECT_LE(page->property("made").toInt(), 1) << "no rows past the first while hidden, however many frames";

    page->setProperty("shown", true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first >= 0; }, 5000));
    EXPECT_EQ(first, 2) << "shown, the rows down to the view's bottom, where its column places them, come in its first frame";
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("made").toInt() == 40; }, 5000)) << "then every row";
}

} // namespace
} // namespace fenlark::ui
