pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A day of the ledger, upper-cased: TODAY, THURSDAY, MAR 5.
Text {
    id: root

    required property string label
    property bool isFirstInMonth: false

    topPadding: (isFirstInMonth ? LedgerMetrics.dayTopFirst : LedgerMetrics.dayTop) + LedgerMetrics.dayPaddingV
    bottomPadding: LedgerMetrics.dayPaddingV
    text: label
    textFormat: Text.PlainText
    maximumLineCount: 1
    color: Theme.desktop.textMuted
    font: Theme.tracked(Theme.manrope(LedgerMetrics.daySize, Font.DemiBold), LedgerMetrics.dayTracking, true)
    Accessible.role: Accessible.Heading
    Accessible.name: label
}
