pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Above search results: how many matched ("12 transactions in search", with "so far,
// searching older…" or the truncation note), and their total.
Item {
    id: root

    required property string mainText
    property string secondaryText: ""
    required property string totalText

    implicitWidth: 600
    implicitHeight: Math.max(main.implicitHeight, total.implicitHeight) + 2 * LedgerMetrics.summaryPaddingV

    Row {
        anchors.left: parent.left
        anchors.right: total.left
        anchors.rightMargin: LedgerMetrics.summarySpacing
        anchors.verticalCenter: parent.verticalCenter
        spacing: LedgerMetrics.summaryInnerSpacing
        clip: true

        Text {
            id: main

            text: root.mainText
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Medium)
        }

        Text {
            visible: root.secondaryText !== ""
            text: root.secondaryText
            textFormat: Text.PlainText
            maximumLineCount: 1
            opacity: LedgerMetrics.summarySecondaryOpacity
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Medium)
        }
    }

    Text {
        id: total

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.totalText
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font: Theme.displayFontSized(Theme.Headline, LedgerMetrics.summaryTotalSize / LedgerMetrics.displayDrawnScale, Font.DemiBold, true)
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Kit.hairlineWidth
        color: Theme.desktop.border
    }
}
