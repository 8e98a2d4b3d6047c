pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The paging footer of a transaction history: the loading row while a page loads or while more
// pages exist. It tells its state when it is on screen; the state asks for the next page.
HistoryLoadingRow {
    id: footer

    required property HistoryLoadingFooterState footerState

    visible: footerState.form !== HistoryLoadingFooterState.Hidden
    height: visible ? implicitHeight : 0

    Component.onCompleted: footerState.isOnScreen = true
    Component.onDestruction: footerState.isOnScreen = false
}
