// The settings section's hairlines in a window: one under each shown row but the last, at the
// row's foot, none for hidden or empty rows; they follow rows that come, go, grow and hide, and a
// list that adds hundreds of rows at once gets its lines in one pass.
#include "support/QuickViewWindow.h"
#include "ui/kit/RowHairlines.h"

#include <gtest/gtest.h>

namespace fenlark::ui::kit {
namespace {

using fenlark::testing::QuickViewWindow;

const QByteArray kSection = R"(
import QtQuick
import Fenlark.Ui
Item {
    id: scene
    property int listed: 0
    property bool secondShown: true
    property real firstHeight: 40
    SettingsSection {
        objectName: "section"
        width: scene.width
        title: "Rows"
        Rectangle { objectName: "first"; implicitHeight: scene.firstHeight; color: "white" }
        Rectangle { objectName: "second"; implicitHeight: 30; visible: scene.secondShown }
        Repeater {
            model: scene.listed
            Rectangle { required property int index; objectName: "listed-" + index; implicitHeight: 20 }
        }
        Rectangle { objectName: "empty"; implicitHeight: 0 }
        Rectangle { objectName: "last"; implicitHeight: 50 }
    }
}
)";

TEST(RowHairlinesView, ALineUnderEachShownRowButTheLast)
{
    QuickViewWindow view(kSection, {}, QSize(400, 600), QString());
    QuickViewWindow::settle();
    auto *lines = view.find(QStringLiteral("section"))->findChild<RowHairlines *>();
    ASSERT_TRUE(lines);
    QQuickItem *first = view.find(QStringLiteral("first"));
    QQuickItem *second = view.find(QStringLiteral("second"));
    const auto foot = [&](QQuickItem *row) { return row->mapToItem(lines, QPointF(0, row->height())).y(); };
    EXPECT_EQ(lines->lines(), (QList<qreal>{foot(first), foot(second)})) << "none under the empty row or the last";

    struct Step
    {
        const char *name;
        const char *property;
        QVariant value;
        int count;
    };
    const Step steps[] = {
        {"a row hidden", "secondShown", false, 1},
        {"shown again", "secondShown", true, 2},
        {"rows added", "listed", 3, 5},
        {"hundreds added", "listed", 500, 502},
        {"taken away", "listed", 0, 2},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.name);
        view.root()->setProperty(step.property, step.value);
        QuickViewWindow::settle();
        view.window.grabWindow(); // a frame: lines are placed once a frame
        EXPECT_EQ(lines->count(), step.count);
    }
    view.root()->setProperty("firstHeight", 90);
    QuickViewWindow::settle();
    view.window.grabWindow();
    EXPECT_EQ(lines->lines(), (QList<qreal>{foot(first), foot(second)})) << "a grown row moves the lines under it";
}

} // namespace
} // namespace fenlark::ui::kit
