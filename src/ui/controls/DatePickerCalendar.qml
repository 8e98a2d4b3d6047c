pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One month of the date picker: its title with the previous and next buttons, the weekday row
// and the grid of days. Which day may be chosen, is chosen or is today comes from `picker`.
Column {
    id: calendar

    required property DatePickerModel picker

    spacing: Kit.datePickerSpacing
    width: 7 * Kit.datePickerDaySize

    Item {
        width: parent.width
        height: Kit.datePickerDaySize

        Text {
            anchors.left: parent.left
            anchors.leftMargin: Kit.datePickerSpacing
            anchors.verticalCenter: parent.verticalCenter
            text: calendar.picker.monthTitle
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            Repeater {
                model: [{ icon: "chevron-left", name: "Previous month", next: false },
                    { icon: "chevron-right", name: "Next month", next: true }]

                Item {
                    id: step

                    required property var modelData
                    readonly property bool isEnabled: !step.modelData.next || calendar.picker.canShowNext

                    objectName: step.modelData.next ? "datePickerNext" : "datePickerPrevious"
                    width: Kit.datePickerDaySize
                    height: Kit.datePickerDaySize
                    opacity: isEnabled ? 1 : 0.35
                    Accessible.role: Accessible.Button
                    Accessible.name: step.modelData.name

                    LucideIcon {
                        anchors.centerIn: parent
                        name: step.modelData.icon
                        size: Kit.datePickerIconSize
                        color: Theme.accentText
                    }

                    TapHandler {
                        enabled: step.isEnabled
                        onTapped: step.modelData.next ? calendar.picker.showNext() : calendar.picker.showPrevious()
                    }
                }
            }
        }
    }

    // The week starts where the locale's does, as the grid below.
    Row {
        width: parent.width
        topPadding: Kit.datePickerSpacing
        bottomPadding: Kit.datePickerSpacing

        Repeater {
            model: calendar.picker.weekdayNames

            delegate: Text {
                required property string modelData

                width: Kit.datePickerDaySize
                text: modelData
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2, Font.DemiBold)
            }
        }
    }

    // A grid of our own rather than the controls' month grid, whose cells cannot be made inside a
    // popup in Qt 6.4 without a warning each.
    Grid {
        id: grid

        width: parent.width
        height: 6 * Kit.datePickerDaySize
        columns: 7

        Repeater {
            model: calendar.picker.shownDays

            delegate: Item {
                id: cell

                required property var modelData
                readonly property int year: modelData.year
                readonly property int month: modelData.month
                readonly property int day: modelData.day
                // Read through the revision so the cell follows every change of the picker.
                readonly property int state: calendar.picker.revision >= 0
                    ? calendar.picker.dayState(year, month, day) : 0
                readonly property bool isSelectable: (state & DatePickerModel.Selectable) !== 0
                readonly property bool isSelected: (state & DatePickerModel.Selected) !== 0

                objectName: "datePickerDay-" + year + "-" + month + "-" + day
                implicitWidth: Kit.datePickerDaySize
                implicitHeight: Kit.datePickerDaySize
                opacity: (state & DatePickerModel.InShownMonth) === 0 ? 0.35 : (isSelectable ? 1 : 0.3)
                Accessible.role: Accessible.Button
                Accessible.name: day

                Rectangle {
                    anchors.centerIn: parent
                    width: Kit.datePickerDaySize - Kit.datePickerSpacing
                    height: width
                    radius: width / 2
                    color: cell.isSelected ? Theme.accent : "transparent"
                    border.width: (cell.state & DatePickerModel.IsToday) !== 0 && !cell.isSelected ? 1 : 0
                    border.color: Theme.accent
                }

                Text {
                    anchors.centerIn: parent
                    text: cell.day
                    textFormat: Text.PlainText
                    color: cell.isSelected ? Theme.onAccent : Theme.textPrimary
                    font: Theme.textFont(Theme.Caption, cell.isSelected ? Font.Bold : Font.Normal)
                }

                TapHandler {
                    enabled: cell.isSelectable
                    onTapped: calendar.picker.choose(cell.year, cell.month, cell.day)
                }
            }
        }
    }
}

