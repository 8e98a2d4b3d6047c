pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// Days 1 to 31 in seven columns, the chosen one filled and marked selected, with the caption
// of what the day is under them.
Column {
    id: root

    required property var days
    property bool isDisabled: false

    signal picked(int day)

    padding: DebtMetrics.calendarPadding
    spacing: DebtMetrics.dayCaptionSpacing

    Grid {
        id: grid

        width: root.width - 2 * root.padding
        columns: 7
        columnSpacing: DebtMetrics.dayGridSpacing
        rowSpacing: DebtMetrics.dayGridSpacing

        Repeater {
            model: root.days

            Rectangle {
                id: day

                required property int index
                required property string label
                required property bool isSelected

                objectName: "debt-due-day-" + (day.index + 1)
                width: (grid.width - 6 * DebtMetrics.dayGridSpacing) / 7
                height: DebtMetrics.dayCellHeight
                radius: DebtMetrics.monthCellRadius
                color: day.isSelected ? Theme.accent : Theme.surface
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Day %1").arg(day.label)
                Accessible.selectable: true
                Accessible.selected: day.isSelected

                Text {
                    anchors.centerIn: parent
                    text: day.label
                    font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold, true)
                    color: day.isSelected ? Theme.onAccent : Theme.textPrimary
                }

                TapHandler {
                    enabled: !root.isDisabled
                    onTapped: root.picked(day.index + 1)
                }
            }
        }
    }

    Text {
        width: grid.width
        wrapMode: Text.WordWrap
        text: qsTr("The day of the month the payment is due.")
        font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
        color: Qt.alpha(Theme.textSecondary, 0.72)
    }
}
