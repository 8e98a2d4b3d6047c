pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// Two "$" cells of a form's grid side by side with a rule between them: each a caption over
// its entry.
Row {
    id: pair

    property string leadingCaption
    property string leadingText
    property string trailingCaption
    property string trailingText
    property bool isDisabled: false

    signal leadingEdited(string text)
    signal trailingEdited(string text)

    component Cell: Column {
        id: cell

        property string caption
        property string text

        signal edited(string text)

        width: (pair.width - Kit.hairlineWidth) / 2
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
                text: "$"
                font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold)
                color: Theme.textSecondary
            }

            WebTextField {
                anchors.verticalCenter: parent.verticalCenter
                width: cell.width - 2 * DebtMetrics.cellPaddingH - DebtMetrics.cellPrefixWidth
                placeholder: "0.00"
                monospaced: true
                accessibilityLabel: cell.caption
                text: cell.text
                isDisabled: pair.isDisabled
                onTextChanged: cell.edited(text)
            }
        }
    }

    Cell {
        caption: pair.leadingCaption
        text: pair.leadingText
        onEdited: text => pair.leadingEdited(text)
    }

    Rectangle {
        width: Kit.hairlineWidth
        height: parent.height
        color: Theme.hairline
    }

    Cell {
        caption: pair.trailingCaption
        text: pair.trailingText
        onEdited: text => pair.trailingEdited(text)
    }
}
