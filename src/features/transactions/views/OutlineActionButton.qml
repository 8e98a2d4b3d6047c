pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// An outlined button with an icon, for the feed's empty state.
T.AbstractButton {
    id: root

    property string iconName: ""

    hoverEnabled: true
    leftPadding: LedgerMetrics.outlinePaddingH
    rightPadding: LedgerMetrics.outlinePaddingH
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: LedgerMetrics.outlineHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: LedgerMetrics.outlineRadius
        color: root.hovered ? Theme.surface : Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    contentItem: Row {
        spacing: LedgerMetrics.summarySpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: root.iconName
            size: LedgerMetrics.headerIcon
            color: Theme.textPrimary
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Medium)
        }
    }
}
