pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// One of the hero's bars: the label, a bar as long as the amount's share of the larger of
// income and spending (at least 8 points when there is any), and the counting amount.
Item {
    id: barRow

    required property CashFlowHeroModel model
    required property string label
    required property real amount
    // The amount's share of the larger of income and spending.
    required property real fraction
    required property color barColor
    required property string barLabel

    implicitHeight: Math.max(labelText.implicitHeight, CashFlowMetrics.heroBarHeight, amountText.implicitHeight)

    Text {
        id: labelText

        anchors.verticalCenter: parent.verticalCenter
        width: CashFlowMetrics.heroRowLabelWidth
        text: barRow.label
        textFormat: Text.PlainText
        font: Theme.manrope(CashFlowMetrics.heroTextSize, Font.Normal)
        color: Theme.page.secondaryText
        Accessible.ignored: true
    }

    Item {
        id: track

        x: labelText.width + Kit.rowSpacing
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, barRow.width - x - Kit.rowSpacing - amountText.width)
        height: CashFlowMetrics.heroBarHeight
        Accessible.role: Accessible.Indicator
        Accessible.name: barRow.barLabel

        Rectangle {
            objectName: "cashFlowHeroBar"
            width: barRow.model.barWidth(barRow.amount, barRow.fraction, track.width)
            height: parent.height
            radius: CashFlowMetrics.heroBarRadius
            color: barRow.barColor
            visible: width > 0

            Behavior on width {
                enabled: !Theme.reduceMotion

                NumberAnimation {
                    duration: PageMetrics.tweenDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Kit.easeOut
                }
            }
        }
    }

    PageTweenedMoney {
        id: amountText

        objectName: "cashFlowHeroAmount"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        value: barRow.amount
        moneyStyle: PageMoneyStyle.Full
        font: Theme.displayFontSized(Theme.Title2, CashFlowMetrics.heroRowAmountSize / PageMetrics.displayDrawnScale,
                                     Font.DemiBold, true)
        color: Theme.page.ink
    }
}
