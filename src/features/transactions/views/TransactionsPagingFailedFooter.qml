pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Under the last row when a page of older history failed to load, with its retry.
Item {
    id: root

    signal retry

    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * LedgerMetrics.failedPaddingV

    Row {
        id: row

        anchors.centerIn: parent
        spacing: LedgerMetrics.failedSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Couldn't load more transactions.")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.footerSize, Font.Normal)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "\u00B7"
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.footerSize, Font.Normal)
        }

        TextAction {
            objectName: "transactionsPagingRetry"
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Retry")
            size: LedgerMetrics.footerSize
            weight: Font.Black
            onClicked: root.retry()
        }
    }
}
