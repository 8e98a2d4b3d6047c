pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// While offline with older history out of reach: only loaded rows are searched.
Item {
    id: root

    required property string text

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * LedgerMetrics.notePaddingV

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: LedgerMetrics.summarySpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "wifi-off"
            size: LedgerMetrics.noteIcon
            color: Theme.textSecondary
        }

        Text {
            text: root.text
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.noteSize, Font.Medium)
        }
    }
}
