pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions.Exports

// The row of the paging footer: a small spinner and "Loading more transactions...", centred.
Item {
    implicitHeight: content.implicitHeight + 2 * LedgerSheetMetrics.footerInsetV

    Row {
        id: content

        anchors.centerIn: parent
        spacing: LedgerSheetMetrics.footerSpacing

        KitSpinner {
            anchors.verticalCenter: parent.verticalCenter
            tint: Theme.accent
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Loading more transactions..."
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption, Font.Medium)
        }
    }
}
