pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A text-only button of the bulk bar and the ledger's alert: the page's quiet button at the
// ledger's sizes.
PageButton {
    buttonHeight: LedgerMetrics.barGhostHeight
    leftPadding: LedgerMetrics.barGhostPaddingH
    textSize: LedgerMetrics.barTextSize
}
