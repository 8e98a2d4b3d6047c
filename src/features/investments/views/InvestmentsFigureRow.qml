pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// A figure of the holding panel: its label, value (with a second part) and caption, at least a
// row high, a hairline under it unless it is the last.
Item {
    id: row

    required property string key
    required property string label
    required property string value
    required property string secondary
    required property string caption
    required property int valueTone
    required property int captionTone
    required property bool isFigure
    required property bool showsDivider

    readonly property color valueColor: row.valueTone === InvestmentsPanelModel.Positive ? Theme.page.positive
                                      : row.valueTone === InvestmentsPanelModel.Negative ? Theme.page.negativeText : Theme.page.ink

    objectName: "investments.panel.figure." + key
    implicitHeight: Math.max(InvestmentsMetrics.rowMinHeight, column.implicitHeight + 2 * PageMetrics.rowPaddingV)
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ", " + row.value + row.secondary

    Column {
        id: column

        anchors.verticalCenter: parent.verticalCenter
        width: row.width
        spacing: InvestmentsMetrics.statCellSpacing

        Item {
            width: parent.width
            height: Math.max(label.implicitHeight, figure.implicitHeight)

            Text {
                id: label

                anchors.baseline: figure.baseline
                text: row.label
                textFormat: Text.PlainText
                color: Theme.page.ink
                font: Theme.manrope(InvestmentsMetrics.rowTitleSize, Font.DemiBold)
            }

            Row {
                id: figure

                anchors.right: parent.right
                baselineOffset: valueText.baselineOffset

                Text {
                    id: valueText

                    text: row.value
                    textFormat: Text.PlainText
                    color: row.valueColor
                    font: row.isFigure ? Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.rowValueSize / InvestmentsMetrics.displayDrawnScale,
                                                                Font.Normal, true)
                                       : Theme.manrope(InvestmentsMetrics.rowValueSize, Font.Normal)
                }

                Text {
                    visible: text.length > 0
                    anchors.baseline: valueText.baseline
                    text: row.secondary
                    textFormat: Text.PlainText
                    color: row.valueColor
                    font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.toggleTitleSize / InvestmentsMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                }
            }
        }

        Text {
            visible: text.length > 0
            width: parent.width
            text: row.caption
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: row.captionTone === InvestmentsPanelModel.Warning ? Theme.warning : Theme.page.secondaryText
            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
        }
    }

    Rectangle {
        visible: row.showsDivider
        anchors.bottom: parent.bottom
        width: row.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }
}
