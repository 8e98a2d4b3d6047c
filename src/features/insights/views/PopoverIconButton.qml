pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A year arrow of the month picker: a chevron in a square that fills under the pointer, faded
// while there is no year that way.
T.AbstractButton {
    id: button

    required property string iconName
    required property string label
    readonly property bool lit: button.hovered && button.enabled

    hoverEnabled: true
    padding: 0
    implicitWidth: MonthNavigatorMetrics.yearButtonSize
    implicitHeight: MonthNavigatorMetrics.yearButtonSize
    opacity: button.enabled ? 1 : MonthNavigatorMetrics.monthNavigatorDisabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: button.label

    background: Rectangle {
        radius: MonthNavigatorMetrics.yearButtonRadius
        color: button.lit ? Theme.page.panel : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: button.iconName
            size: MonthNavigatorMetrics.iconSize
            color: button.lit ? Theme.page.ink : Theme.page.bodyText
        }
    }

    HoverHandler {
        enabled: button.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
