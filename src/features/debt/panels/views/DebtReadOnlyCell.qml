pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// A cell of a form's grid that only shows: a caption over a figure the form formatted.
Column {
    id: cell

    property string caption
    property string value

    topPadding: DebtMetrics.cellPaddingV
    bottomPadding: DebtMetrics.cellPaddingV
    leftPadding: DebtMetrics.cellPaddingH
    rightPadding: DebtMetrics.cellPaddingH
    spacing: DebtMetrics.captionSpacing

    EditFieldLabel {
        text: cell.caption
    }

    Text {
        text: cell.value
        textFormat: Text.PlainText
        font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold, true)
        color: Theme.textPrimary
    }
}
