pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring
import Fenlark.LedgerKit.Recurring

// A pattern setting's choices under its row, two equal columns filled row by row, under a
// hairline; it fades and folds in while `shown` and out when it closes.
Item {
    id: root

    // Roles: value, label, lucide, isSelected.
    required property KeyedListModel options
    required property bool shown

    signal chosen(string value)

    readonly property real columnWidth: Math.max(RecurringPanelMetrics.gridSpacing,
                                                 (width - 2 * RecurringPanelMetrics.gridInset - RecurringPanelMetrics.gridSpacing) / 2)

    implicitHeight: root.shown ? hairline.height + grid.implicitHeight + 2 * RecurringPanelMetrics.gridInset : 0
    height: implicitHeight
    opacity: root.shown ? 1 : 0
    visible: opacity > 0
    clip: true

    Behavior on height {
        NumberAnimation {
            duration: RecurringPanelMetrics.toggleDuration * Kit.motionScale
            easing.type: Easing.InOutQuad
        }
    }

    Behavior on opacity {
        NumberAnimation {
            duration: RecurringPanelMetrics.toggleDuration * Kit.motionScale
            easing.type: Easing.InOutQuad
        }
    }

    PanelHairline {
        id: hairline

        width: root.width
    }

    Grid {
        id: grid

        x: RecurringPanelMetrics.gridInset
        y: hairline.height + RecurringPanelMetrics.gridInset
        columns: 2
        columnSpacing: RecurringPanelMetrics.gridSpacing
        rowSpacing: RecurringPanelMetrics.gridSpacing

        Repeater {
            model: root.options

            RecurringOptionButton {
                required property string value

                objectName: "recurring-option-" + value
                width: root.columnWidth
                onClicked: root.chosen(value)
            }
        }
    }
}
