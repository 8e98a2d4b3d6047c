pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// One cell of a form's grid: a caption over an entry with an optional "$" before or "%" after.
Column {
    id: cell

    property string caption
    property string text
    property string prefix
    property string suffix
    property bool isDisabled: false

    signal edited(string text)

    topPadding: DebtMetrics.cellPaddingV
    bottomPadding: DebtMetrics.cellPaddingV
    leftPadding: DebtMetrics.cellPaddingH
    rightPadding: DebtMetrics.cellPaddingH
    spacing: DebtMetrics.captionSpacing

    EditFieldLabel {
        text: cell.caption
    }

    Row {
        spacing: DebtMetrics.captionSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: cell.prefix !== ""
            text: cell.prefix
            textFormat: Text.PlainText
            font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold)
            color: Theme.textSecondary
        }

        WebTextField {
            anchors.verticalCenter: parent.verticalCenter
            width: cell.width - cell.leftPadding - cell.rightPadding - DebtMetrics.cellPrefixWidth
            placeholder: "0.00"
            monospaced: true
            accessibilityLabel: cell.caption
            text: cell.text
            isDisabled: cell.isDisabled
            onTextChanged: cell.edited(text)
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: cell.suffix !== ""
            text: cell.suffix
            textFormat: Text.PlainText
            font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold)
            color: Theme.textSecondary
        }
    }
}
