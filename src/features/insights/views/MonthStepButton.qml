pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A previous or next month button: a chevron on a bordered rounded square, lighter and inked
// stronger under the pointer, faded while there is nowhere to go.
T.AbstractButton {
    id: button

    required property string iconName
    required property string label
    readonly property bool lit: button.hovered && button.enabled

    hoverEnabled: true
    padding: 0
    implicitWidth: MonthNavigatorMetrics.stepSize
    implicitHeight: MonthNavigatorMetrics.stepSize
    opacity: button.enabled ? 1 : MonthNavigatorMetrics.monthNavigatorDisabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: button.label

    background: Rectangle {
        radius: MonthNavigatorMetrics.stepRadius
        color: button.lit ? Theme.page.raised : Theme.page.panel
        border.width: MonthNavigatorMetrics.borderWidth
        border.color: Theme.page.rule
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
