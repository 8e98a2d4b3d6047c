pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A status line under the last row.
Text {
    property real size: LedgerMetrics.footerSize
    property int weight: Font.Normal

    horizontalAlignment: Text.AlignHCenter
    topPadding: LedgerMetrics.footerPaddingV
    bottomPadding: LedgerMetrics.footerPaddingV
    textFormat: Text.PlainText
    color: Theme.textSecondary
    font: Theme.manrope(size, weight)
}
