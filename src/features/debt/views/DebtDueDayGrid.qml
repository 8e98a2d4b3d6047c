pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// Days 1 to 31 in seven columns, the chosen one filled.
Grid {
    id: grid

    required property var days
    property bool isDisabled: false

    signal picked(int day)

    columns: 7
    columnSpacing: DebtMetrics.dayGridSpacing
    rowSpacing: DebtMetrics.dayGridSpacing
    padding: DebtMetrics.cellPaddingH

    Repeater {
        model: grid.days

        Rectangle {
            id: day

            required property int index
            required property string label
            required property bool isSelected

            width: (grid.width - 2 * grid.padding - 6 * DebtMetrics.dayGridSpacing) / 7
            height: DebtMetrics.dayCellHeight
            radius: DebtMetrics.monthCellRadius
            color: day.isSelected ? Theme.accent : Theme.surface
            Accessible.role: Accessible.Button
            Accessible.name: day.label

            Text {
                anchors.centerIn: parent
                text: day.label
                font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold, true)
                color: day.isSelected ? Theme.onAccent : Theme.textPrimary
            }

            TapHandler {
                enabled: !grid.isDisabled
                onTapped: grid.picked(day.index + 1)
            }
        }
    }
}
