pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The hovered month's card: the period, then the budget and the actual spending, each with its
// swatch. It takes its ideal size; the chart places it.
Rectangle {
    id: card

    required property PlanVsActualChartModel model
    required property color actualColor

    objectName: "planVsActualReadout"
    implicitWidth: stack.implicitWidth + 2 * PlanVsActualMetrics.readoutPaddingH
    implicitHeight: stack.implicitHeight + 2 * PlanVsActualMetrics.readoutPaddingV
    width: implicitWidth
    height: implicitHeight
    radius: PlanVsActualMetrics.readoutRadius
    color: AnalyticsPalette.cardFill
    border.width: PlanVsActualMetrics.readoutBorderWidth
    border.color: Theme.page.rule

    component ReadoutRow: Item {
        id: row

        required property color swatch
        required property string series
        required property string amount

        implicitWidth: group.implicitWidth + Kit.rowSpacing + amountText.implicitWidth
        implicitHeight: Math.max(group.implicitHeight, amountText.implicitHeight)
        width: stack.width

        Row {
            id: group

            anchors.verticalCenter: parent.verticalCenter
            spacing: PlanVsActualMetrics.readoutSwatchSpacing

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: PlanVsActualMetrics.readoutSwatchSize
                height: PlanVsActualMetrics.readoutSwatchSize
                radius: width / 2
                color: row.swatch
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: row.series
                textFormat: Text.PlainText
                font: Theme.manrope(PlanVsActualMetrics.readoutTextSize, Font.Normal)
                color: Theme.page.bodyText
            }
        }

        Text {
            id: amountText

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.amount
            textFormat: Text.PlainText
            // Monospaced digits: the text builder takes the design size, drawn at the display scale.
            font: Theme.textFontSized(Theme.Body, PlanVsActualMetrics.readoutTextSize / PageMetrics.displayDrawnScale,
                                      Font.DemiBold, true)
            color: Theme.page.ink
        }
    }

    Column {
        id: stack

        x: PlanVsActualMetrics.readoutPaddingH
        y: PlanVsActualMetrics.readoutPaddingV
        width: Math.max(period.implicitWidth, budgetRow.implicitWidth, actualRow.implicitWidth)
        spacing: PlanVsActualMetrics.readoutSpacing

        Text {
            id: period

            objectName: "planVsActualReadoutPeriod"
            text: card.model.hover.title
            textFormat: Text.PlainText
            font: Theme.manrope(PlanVsActualMetrics.readoutTextSize, Font.DemiBold)
            color: Theme.page.bodyText
        }
        ReadoutRow {
            id: budgetRow

            swatch: AnalyticsPalette.inkFaint
            series: card.model.budgetSeries
            amount: card.model.readoutBudget
        }
        ReadoutRow {
            id: actualRow

            swatch: card.actualColor
            series: card.model.actualSeries
            amount: card.model.readoutActual
        }
    }
}
