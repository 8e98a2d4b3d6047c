pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

// A category pill of a row; as a badge (one of a split row's pills) it is smaller and stops at
// its widest, the name cut at the end. `pill`: name, icon, text, fill, border and dot colours.
Rectangle {
    id: root

    required property var pill
    property bool isBadge: false

    readonly property real glyphSize: isBadge ? TransactionRowMetrics.badgeGlyph : TransactionRowMetrics.chipGlyph

    readonly property real naturalWidth: glyphSize + content.spacing + name.implicitWidth + 2 * TransactionRowMetrics.chipPaddingH

    implicitWidth: isBadge ? Math.min(naturalWidth, TransactionRowMetrics.badgeMaxWidth) : naturalWidth
    implicitHeight: content.implicitHeight + 2 * TransactionRowMetrics.chipPaddingV
    radius: height / 2
    color: root.pill.fill
    border.width: Kit.hairlineWidth
    border.color: root.pill.border

    Row {
        id: content

        x: TransactionRowMetrics.chipPaddingH
        anchors.verticalCenter: parent.verticalCenter
        spacing: root.isBadge ? TransactionRowMetrics.badgeSpacing : TransactionRowMetrics.chipSpacing

        CategoryGlyph {
            anchors.verticalCenter: parent.verticalCenter
            icon: root.pill.icon
            dot: root.pill.dot
            size: root.glyphSize
        }

        Text {
            id: name

            anchors.verticalCenter: parent.verticalCenter
            // A chip narrowed to its glyph shows no name.
            width: Math.max(0, Math.min(implicitWidth, root.width - 2 * TransactionRowMetrics.chipPaddingH - root.glyphSize - content.spacing))
            visible: width > 0
            text: root.pill.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: root.pill.text
            font: Theme.manrope(root.isBadge ? TransactionRowMetrics.badgeNameSize : TransactionRowMetrics.chipNameSize, Font.Medium)
        }
    }
}
