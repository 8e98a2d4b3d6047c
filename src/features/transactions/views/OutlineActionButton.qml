pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The feed's empty state's button: the page's outlined button with an icon, at the ledger's sizes.
PageButton {
    isOutlined: true
    buttonHeight: LedgerMetrics.outlineHeight
    leftPadding: LedgerMetrics.outlinePaddingH
    textSize: LedgerMetrics.summarySize
    iconSize: LedgerMetrics.headerIcon
}
