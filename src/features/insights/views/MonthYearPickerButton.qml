pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Insights

// The selected month with a calendar icon; a press opens the month picker under it and a second
// press closes it. Green on mint while today's month is selected.
T.AbstractButton {
    id: button

    required property MonthNavigatorModel navigator
    required property InsightsPeriod period
    readonly property bool isCurrent: button.navigator.isCurrentMonth
    readonly property int density: button.navigator.density
    readonly property color inkColor: button.isCurrent ? Theme.page.positive : Theme.page.ink

    function togglePopover(): void {
        DropdownPresenter.present(popoverContent, anchor, false, DropdownAlignment.Center,
                                  MonthNavigatorMetrics.popoverWidth, MonthNavigatorMetrics.popoverHeight,
                                  MonthNavigatorMetrics.popoverGap, 0, MonthNavigatorMetrics.popoverRadius, false);
    }

    objectName: "monthYearPicker"
    hoverEnabled: true
    leftPadding: MonthNavigatorMetrics.pickerPaddingH
    rightPadding: MonthNavigatorMetrics.pickerPaddingH
    topPadding: 0
    bottomPadding: 0
    implicitWidth: button.density === HeaderDensity.Regular ? MonthNavigatorMetrics.pickerRegularWidth
                                                             : MonthNavigatorMetrics.pickerCompactWidth
    implicitHeight: MonthNavigatorMetrics.pickerHeight
    Accessible.role: Accessible.Button
    Accessible.name: button.navigator.pickerAccessibilityLabel
    onClicked: button.togglePopover()

    ScreenAnchor {
        id: anchor
    }

    Component {
        id: popoverContent

        MonthPickerPopover {
            period: button.period
            onDismissRequested: DropdownPresenter.dismiss()
        }
    }

    background: Rectangle {
        radius: MonthNavigatorMetrics.pickerRadius
        color: button.isCurrent ? AnalyticsPalette.mint : button.hovered ? Theme.page.raised : Theme.page.panel
        border.width: MonthNavigatorMetrics.borderWidth
        border.color: button.isCurrent ? Theme.page.positive : Theme.page.rule

        ScreenAnchorReader {
            anchors.fill: parent
            anchor: anchor
        }

        Rectangle {
            anchors.fill: parent
            radius: parent.radius
            visible: button.isCurrent && button.hovered
            color: Qt.rgba(0, 0, 0, MonthNavigatorMetrics.pickerHoverDim)
        }
    }

    contentItem: Item {
        Row {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            spacing: MonthNavigatorMetrics.pickerSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "calendar"
                size: MonthNavigatorMetrics.iconSize
                color: button.inkColor
            }
            Text {
                objectName: "monthYearPickerLabel"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(0, parent.width - MonthNavigatorMetrics.iconSize - parent.spacing)
                text: button.navigator.pickerLabel
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.manrope(MonthNavigatorMetrics.pickerTextSize, Font.DemiBold)
                color: button.inkColor
            }
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
