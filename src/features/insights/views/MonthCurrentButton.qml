pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// Back to today's month: a turn-back icon and the label, on a fill only under the pointer.
T.AbstractButton {
    id: button

    hoverEnabled: true
    leftPadding: MonthNavigatorMetrics.currentPaddingH
    rightPadding: MonthNavigatorMetrics.currentPaddingH
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: MonthNavigatorMetrics.currentHeight
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: MonthNavigatorMetrics.currentRadius
        color: button.hovered ? Theme.page.panel : "transparent"
    }

    contentItem: Row {
        spacing: MonthNavigatorMetrics.currentSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "rotate-ccw"
            size: MonthNavigatorMetrics.currentIconSize
            color: button.hovered ? Theme.page.ink : Theme.page.bodyText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font: Theme.manrope(MonthNavigatorMetrics.currentTextSize, Font.Medium)
            color: button.hovered ? Theme.page.ink : Theme.page.bodyText
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
