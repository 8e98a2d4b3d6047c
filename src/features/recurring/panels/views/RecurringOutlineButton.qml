pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// A lifecycle button of the series editor: the page's outlined button at the panel's sizes.
PageButton {
    isOutlined: true
    buttonHeight: RecurringPanelMetrics.outlineHeight
    leftPadding: RecurringPanelMetrics.outlinePaddingH
    textSize: RecurringPanelMetrics.outlineTextSize
}
