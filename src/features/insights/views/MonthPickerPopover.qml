pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The month picker's popover: the year with its arrows, the year's twelve months, and the
// selected month under a hairline. Made anew at each opening, so it opens on the selected
// month's year; picking a month closes it.
Item {
    id: popover

    required property InsightsPeriod period
    readonly property alias picker: pickerModel

    signal dismissRequested()

    objectName: "monthPickerPopover"
    implicitWidth: MonthNavigatorMetrics.popoverWidth
    implicitHeight: MonthNavigatorMetrics.popoverHeight

    MonthPickerModel {
        id: pickerModel

        period: popover.period
        onDismissRequested: popover.dismissRequested()
    }

    Column {
        x: MonthNavigatorMetrics.popoverPadding
        y: MonthNavigatorMetrics.popoverPadding
        width: popover.width - 2 * MonthNavigatorMetrics.popoverPadding

        Item {
            width: parent.width
            height: MonthNavigatorMetrics.yearButtonSize

            PopoverIconButton {
                objectName: "monthPickerOlderYear"
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron-left"
                label: pickerModel.olderLabel
                enabled: pickerModel.canGoOlder
                onClicked: pickerModel.showOlderYear()
            }
            Text {
                objectName: "monthPickerYear"
                anchors.centerIn: parent
                text: pickerModel.yearText
                textFormat: Text.PlainText
                font: Theme.tracked(Theme.manrope(MonthNavigatorMetrics.yearTextSize, Font.DemiBold),
                                    MonthNavigatorMetrics.yearTracking)
                color: Theme.page.ink
            }
            PopoverIconButton {
                objectName: "monthPickerNewerYear"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron-right"
                label: pickerModel.newerLabel
                enabled: pickerModel.canGoNewer
                onClicked: pickerModel.showNewerYear()
            }
        }

        Item {
            width: 1
            height: MonthNavigatorMetrics.popoverSectionGap
        }

        Grid {
            id: grid

            readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns

            width: parent.width
            columns: MonthNavigatorMetrics.gridColumns
            columnSpacing: MonthNavigatorMetrics.gridSpacing
            rowSpacing: MonthNavigatorMetrics.gridSpacing

            Repeater {
                model: pickerModel.cells

                delegate: MonthPickerCell {
                    width: grid.cellWidth
                    picker: pickerModel
                }
            }
        }

        Item {
            width: 1
            height: MonthNavigatorMetrics.popoverSectionGap + MonthNavigatorMetrics.footerSpace
        }

        Item {
            width: parent.width
            height: MonthNavigatorMetrics.borderWidth + MonthNavigatorMetrics.footerTextTop + footer.height

            Rectangle {
                width: parent.width
                height: MonthNavigatorMetrics.borderWidth
                color: Theme.page.rule
            }

            Item {
                id: footer

                y: MonthNavigatorMetrics.footerTextTop
                width: parent.width
                height: Math.max(caption.implicitHeight, selectedMonth.implicitHeight)

                Text {
                    id: caption

                    anchors.verticalCenter: parent.verticalCenter
                    text: pickerModel.selectedCaption
                    textFormat: Text.PlainText
                    font: Theme.tracked(Theme.manrope(MonthNavigatorMetrics.footerTextSize, Font.DemiBold),
                                        MonthNavigatorMetrics.footerTracking)
                    color: Theme.page.bodyText
                }
                Text {
                    id: selectedMonth

                    objectName: "monthPickerSelected"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: pickerModel.footerLabel
                    textFormat: Text.PlainText
                    font: Theme.manrope(MonthNavigatorMetrics.footerTextSize, Font.DemiBold)
                    color: Theme.page.ink
                }
            }
        }
    }
}
