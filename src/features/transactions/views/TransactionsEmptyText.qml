pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A centred line where the feed has nothing to show.
Text {
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
    leftPadding: LedgerMetrics.emptyPaddingH
    rightPadding: LedgerMetrics.emptyPaddingH
    topPadding: LedgerMetrics.emptyPaddingV
    bottomPadding: LedgerMetrics.emptyPaddingV
    textFormat: Text.PlainText
    color: Theme.textSecondary
    font: Theme.manrope(LedgerMetrics.emptySize, Font.Normal)
}
