// The kit's staged rows in a window: a long list in a page that scrolls makes, in the frame it
// comes, the rows down to the bottom of the page's view and few more; the rest come over the
// frames after, in the list's order; a row added to a list made in full is made at once; a list
// out of sight makes no more rows until it shows, but one made with its page out of sight, in
// slices, makes the rows the window holds in the making's slices.
#include "support/QuickViewWindow.h"
#include "support/WindowLayout.h"

#include <QQmlIncubationController>
#include <QQmlIncubator>
#include <QScopeGuard>
#include <QStringListModel>

#include <gtest/gtest.h>

#include <memory>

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

// Rows 50 high under a 200-high heading, the rows' least height given.
const QByteArray kAheadPage = R"(
import QtQuick
import Fenlark.Ui
Flickable {
    id: page
    required property QtObject list
    property alias made: rows.count
    // Rows the repeater has finished making; its count runs ahead of them while they are made.
    function finished() {
        let n = 0;
        for (let i = 0; i < rows.count; ++i)
            n += rows.itemAt(i) ? 1 : 0;
        return n;
    }
    contentHeight: column.height
    Column {
        id: column
        width: page.width
        Item { width: 1; height: 200 }
        Repeater {
            id: rows
            model: stages.rows
            Rectangle {
                required property string display
                objectName: display
                width: column.width
                height: 50
            }
        }
        StagedRows {
            id: stages
            source: page.list
            repeater: rows
            aheadRowHeight: 50
        }
    }
}
)";

// Made hidden in the window, as the window shell makes a page: the making goes on only as the
// test steps it.
class HiddenPage : public QQmlIncubator
{
public:
    HiddenPage(QQuickWindow &window, IncubationMode mode) : QQmlIncubator(mode), m_window(window) {}

protected:
    void setInitialState(QObject *made) override
    {
        auto *item = qobject_cast<QQuickItem *>(made);
        item->setVisible(false);
        item->setParentItem(m_window.contentItem());
        item->setSize(m_window.size());
    }

private:
    QQuickWindow &m_window;
};

TEST(StagedRowsView, AListMadeWithItsPageOutOfSightMakesTheWindowsRowsInTheMakingsSlices)
{
    QuickViewWindow view("import QtQuick\nItem {}", {}, QSize(300, 400), QString());
    QQmlEngine &engine = *qmlEngine(view.root());
    QQmlIncubationController steps;
    QQmlIncubationController *before = engine.incubationController();
    engine.setIncubationController(&steps);
    const auto restore = qScopeGuard([&] { engine.setIncubationController(before); });
    QStringList names;
    for (int i = 0; i < 40; ++i)
        names << QStringLiteral("row %1").arg(i);
    QStringListModel list(names);
    QQmlComponent component(&engine);
    component.setData(kAheadPage, QUrl());
    ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();

    // Made in one go, hidden, nothing is made ahead: no slices to make it in.
    {
        HiddenPage made(view.window, QQmlIncubator::Synchronous);
        made.setInitialProperties({{QStringLiteral("list"), QVariant::fromValue<QObject *>(&list)}});
        component.create(made);
        ASSERT_TRUE(made.isReady());
        std::unique_ptr<QObject> page(made.object());
        EXPECT_LE(page->property("made").toInt(), 1) << "made in one go, there are no slices to make rows in";
    }

    HiddenPage made(view.window, QQmlIncubator::Asynchronous);
    made.setInitialProperties({{QStringLiteral("list"), QVariant::fromValue<QObject *>(&list)}});
    component.create(made);
    for (int slice = 0; slice < 10000 && !made.isReady(); ++slice)
        steps.incubateFor(1);
    ASSERT_TRUE(made.isReady()) << made.errors().size();
    auto *page = qobject_cast<QQuickItem *>(made.object());
    std::unique_ptr<QQuickItem> owned(page);
    const auto finished = [page] {
        QVariant count;
        QMetaObject::invokeMethod(page, "finished", Q_RETURN_ARG(QVariant, count));
        return count.toInt();
    };
    EXPECT_EQ(finished(), 8) << "made with the page, as many as the window's height holds at the rows' least height";

    int first = -1;
    QObject::connect(&view.window, &QQuickWindow::frameSwapped, page, [&] {
        if (first < 0)
            first = finished();
    });
    page->setVisible(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return first >= 0; }, 5000));
    EXPECT_EQ(first, 8) << "shown, its first frame makes no more: the view is filled";
    ASSERT_TRUE(QTest::qWaitFor([&] { return page->property("made").toInt() == 40; }, 5000)) << "then every row";
    EXPECT_EQ(view.find(QStringLiteral("row 39"))->y(), 200 + 50 * 39);
}

} // namespace
} // namespace fenlark::ui
