pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The hovered period's card: its title over a hairline, then in, out and the net (or the
// overspend) over another hairline. At least 208 points wide, at its ideal size; the chart
// places it and it takes no clicks.
Item {
    id: card

    required property CashFlowMirrorChartModel model
    required property color incomeColor
    required property color spendColor
    required property color netColor

    objectName: "cashFlowMirrorTooltip"
    implicitWidth: Math.max(CashFlowMirrorMetrics.tooltipMinWidth, body.implicitWidth + 2 * CashFlowMirrorMetrics.tooltipPadding)
    implicitHeight: body.implicitHeight + 2 * CashFlowMirrorMetrics.tooltipPadding
    width: implicitWidth
    height: implicitHeight

    RoundedShadow {
        x: -margin
        y: -margin + CashFlowMirrorMetrics.tooltipShadowOffset
        width: card.width + 2 * margin
        height: card.height + 2 * margin
        color: Qt.alpha(Theme.shell.shadow, Theme.shell.shadow.a * CashFlowMirrorMetrics.tooltipShadowOpacity)
        blurRadius: CashFlowMirrorMetrics.tooltipShadowRadius
        cornerRadius: CashFlowMirrorMetrics.tooltipRadius
    }

    Rectangle {
        anchors.fill: parent
        radius: CashFlowMirrorMetrics.tooltipRadius
        color: AnalyticsPalette.tooltipBackground
        border.width: CashFlowMirrorMetrics.tooltipBorderWidth
        border.color: Theme.page.rule
    }

    component Figure: Item {
        id: figure

        required property string label
        required property string value
        required property color valueColor
        property int labelWeight: Font.Normal
        property int valueWeight: Font.DemiBold
        property string valueName

        implicitWidth: labelText.implicitWidth + CashFlowMirrorMetrics.tooltipLabelGap + valueText.implicitWidth
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)

        Text {
            id: labelText

            anchors.verticalCenter: parent.verticalCenter
            text: figure.label
            textFormat: Text.PlainText
            font: Theme.manrope(CashFlowMirrorMetrics.tooltipTextSize, figure.labelWeight)
            color: Theme.page.bodyText
        }
        Text {
            id: valueText

            objectName: figure.valueName
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: figure.value
            textFormat: Text.PlainText
            font: Theme.manrope(CashFlowMirrorMetrics.tooltipTextSize, figure.valueWeight)
                color: figure.valueColor
        }
    }

    Column {
        id: body

        x: CashFlowMirrorMetrics.tooltipPadding
        y: CashFlowMirrorMetrics.tooltipPadding
        width: card.width - 2 * CashFlowMirrorMetrics.tooltipPadding

        Text {
            objectName: "cashFlowMirrorTooltipTitle"
            width: body.width
            bottomPadding: CashFlowMirrorMetrics.tooltipTitlePadding
            text: card.model.hover.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: Theme.manrope(CashFlowMirrorMetrics.tooltipTitleSize, Font.DemiBold)
            color: Theme.page.ink

            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: CashFlowMirrorMetrics.tooltipBorderWidth
                color: Theme.page.rule
            }
        }

        Item {
            width: body.width
            height: CashFlowMirrorMetrics.tooltipTitlePadding
        }

        Column {
            width: body.width
            spacing: CashFlowMirrorMetrics.tooltipRowSpacing

            Figure {
                width: parent.width
                label: qsTr("In")
                value: card.model.tooltipIncome
                valueColor: card.incomeColor
                valueName: "cashFlowMirrorTooltipIn"
            }
            Figure {
                width: parent.width
                label: qsTr("Out")
                value: card.model.tooltipSpend
                valueColor: card.spendColor
                valueName: "cashFlowMirrorTooltipOut"
            }
            Item {
                width: parent.width
                implicitHeight: net.implicitHeight + CashFlowMirrorMetrics.tooltipRowSpacing
                height: implicitHeight

                Rectangle {
                    width: parent.width
                    height: CashFlowMirrorMetrics.tooltipBorderWidth
                    color: Theme.page.rule
                }
                Figure {
                    id: net

                    y: CashFlowMirrorMetrics.tooltipRowSpacing
                    width: parent.width
                    label: card.model.tooltipNetLabel
                    labelWeight: Font.Medium
                    value: card.model.tooltipNet
                    valueWeight: Font.Bold
                    valueColor: card.netColor
                    valueName: "cashFlowMirrorTooltipNet"
                }
            }
        }
    }
}
