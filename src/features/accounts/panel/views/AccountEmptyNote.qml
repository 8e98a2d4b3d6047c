pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The note of an account without transactions.
Column {
    spacing: AccountPanelMetrics.emptySpacing

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: qsTr("No activity yet")
        textFormat: Text.PlainText
        font: Theme.manrope(Kit.emptyTitleSize, Font.Medium)
        color: AccountsPalette.ink
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Transactions for this account will appear here.")
        textFormat: Text.PlainText
        font: Theme.manrope(AccountPanelMetrics.emptyBodySize, Font.Normal)
        color: AccountsPalette.inkSecondary
    }
}
