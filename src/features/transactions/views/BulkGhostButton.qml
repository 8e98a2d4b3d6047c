pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text-only button of the bulk bar.
T.AbstractButton {
    id: root

    property real buttonHeight: LedgerMetrics.barGhostHeight

    hoverEnabled: true
    leftPadding: LedgerMetrics.barGhostPaddingH
    rightPadding: LedgerMetrics.barGhostPaddingH
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: LedgerMetrics.barGhostRadius
        color: root.hovered ? Theme.cardFill : "transparent"
    }

    contentItem: Text {
        text: root.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.hovered ? Theme.textPrimary : Theme.textSecondary
        font: Theme.manrope(LedgerMetrics.barTextSize, Font.Medium)
    }
}
