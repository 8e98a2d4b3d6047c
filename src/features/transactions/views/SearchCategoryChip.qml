pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A category a search matched: clicking it scopes the page's category filter to it, or lifts
// that scope again.
T.AbstractButton {
    id: root

    required property string name
    property string emoji: ""
    required property bool isScoped
    required property string scopeText // "· Only this category" or "· Category"

    hoverEnabled: true
    checkable: false
    leftPadding: LedgerMetrics.searchChipPaddingH
    rightPadding: LedgerMetrics.searchChipPaddingH
    topPadding: LedgerMetrics.searchChipPaddingV
    bottomPadding: LedgerMetrics.searchChipPaddingV
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: root.name
    Accessible.checked: root.isScoped

    background: Rectangle {
        radius: height / 2
        color: root.hovered && !root.isScoped ? Theme.cardFill : "transparent"
        border.width: Kit.hairlineWidth
        border.color: root.isScoped ? Theme.accent : Theme.hairline
    }

    contentItem: Row {
        spacing: LedgerMetrics.chipSpacing

        Text {
            visible: root.emoji !== ""
            text: root.emoji
            textFormat: Text.PlainText
            font: Theme.manrope(LedgerMetrics.searchChipSize, Font.Medium)
            Accessible.ignored: true
        }

        Text {
            text: root.name
            textFormat: Text.PlainText
            color: root.isScoped ? Theme.accent : Theme.textPrimary
            font: Theme.manrope(LedgerMetrics.searchChipSize, Font.Medium)
        }

        Text {
            text: root.scopeText
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.searchChipSize, Font.Medium)
        }
    }
}
