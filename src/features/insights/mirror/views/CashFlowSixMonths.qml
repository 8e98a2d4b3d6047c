pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Last 6 months": the net of the months in the header, a callout spelling out one month (the
// picked one, else the latest with money) with figures that count to their new values, the
// mirror chart, and a note while some months are still being totalled.
PageSection {
    id: section

    required property CashFlowSixMonthsModel model

    function toneColor(tone: int): color {
        switch (tone) {
        case CashFlowMirrorChartModel.Positive:
            return Theme.desktop.positive;
        case CashFlowMirrorChartModel.Negative:
            return Theme.desktop.negative;
        default:
            return Theme.desktop.muted;
        }
    }

    objectName: "cash-flow-six-months"
    title: section.model.title
    topPadding: Kit.sectionTopPadding

    trailing: Text {
        objectName: "cashFlowSixMonthsTotal"
        visible: section.model.hasRows
        text: section.model.totalText
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Theme.displayFontSized(Theme.Title2, CashFlowMirrorMetrics.totalTextSize / PageMetrics.displayDrawnScale,
                                     Font.DemiBold, true)
        color: section.toneColor(section.model.totalTone)
    }

    Text {
        objectName: "cashFlowSixMonthsEmpty"
        visible: !section.model.hasRows
        width: section.width
        topPadding: CashFlowMirrorMetrics.sixEmptySpace
        bottomPadding: CashFlowMirrorMetrics.sixEmptySpace
        text: section.model.emptyText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(CashFlowMirrorMetrics.sixEmptyTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    // A figure that counts from its old value to its new one; at once under reduced motion.
    component CountingFigure: Text {
        id: figure

        required property real value
        required property bool signed
        property real shownValue: figure.value

        text: figure.signed ? section.model.netText(figure.shownValue) : section.model.moneyText(figure.shownValue)
        textFormat: Text.PlainText

        Behavior on shownValue {
            enabled: !Theme.reduceMotion

            NumberAnimation {
                duration: PageMetrics.tweenDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    Column {
        objectName: "cash-flow-six-months-callout"
        visible: section.model.hasRows
        width: section.width
        topPadding: CashFlowMirrorMetrics.calloutTopSpace
        bottomPadding: CashFlowMirrorMetrics.calloutBottomSpace
        spacing: CashFlowMirrorMetrics.calloutSpacing
        Accessible.role: Accessible.StaticText
        Accessible.name: section.model.calloutAccessibleText

        Item {
            width: parent.width
            implicitHeight: Math.max(head.implicitHeight, netFigure.implicitHeight)
            height: implicitHeight

            Text {
                id: head

                objectName: "cashFlowSixMonthsCalloutTitle"
                width: Math.max(0, parent.width - netFigure.width - CashFlowMirrorMetrics.calloutHeadSpacing)
                text: section.model.calloutTitle
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.manrope(CashFlowMirrorMetrics.calloutHeadSize, Font.DemiBold)
                color: Theme.page.ink
                Accessible.ignored: true
            }

            Row {
                id: netFigure

                readonly property font figureFont: Theme.displayFontSized(Theme.Title2,
                    CashFlowMirrorMetrics.calloutHeadSize / PageMetrics.displayDrawnScale, Font.DemiBold, true)
                readonly property color figureColor: section.toneColor(section.model.calloutNetTone)

                anchors.right: parent.right
                anchors.baseline: head.baseline
                baselineOffset: netWord.y + netWord.baselineOffset

                Text {
                    id: netWord

                    anchors.verticalCenter: parent.verticalCenter
                    text: section.model.calloutNetWord
                    textFormat: Text.PlainText
                    font: netFigure.figureFont
                    color: netFigure.figureColor
                    Accessible.ignored: true
                }
                CountingFigure {
                    objectName: "cashFlowSixMonthsCalloutNet"
                    anchors.verticalCenter: parent.verticalCenter
                    value: section.model.calloutNet
                    signed: true
                    font: netFigure.figureFont
                    color: netFigure.figureColor
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: section.model.calloutNetTail
                    textFormat: Text.PlainText
                    font: netFigure.figureFont
                    color: netFigure.figureColor
                    Accessible.ignored: true
                }
            }
        }

        Row {
            id: inOut

            readonly property font figureFont: Theme.displayFontSized(Theme.Title2,
                CashFlowMirrorMetrics.calloutFigureSize / PageMetrics.displayDrawnScale, Font.Medium, true)

            spacing: CashFlowMirrorMetrics.calloutFigureSpacing

            Row {
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.model.incomeWord
                    textFormat: Text.PlainText
                    font: inOut.figureFont
                    color: AnalyticsPalette.income
                    Accessible.ignored: true
                }
                CountingFigure {
                    objectName: "cashFlowSixMonthsCalloutIn"
                    anchors.verticalCenter: parent.verticalCenter
                    value: section.model.calloutIncome
                    signed: false
                    font: inOut.figureFont
                    color: AnalyticsPalette.income
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: section.model.incomeTail
                    textFormat: Text.PlainText
                    font: inOut.figureFont
                    color: AnalyticsPalette.income
                    Accessible.ignored: true
                }
            }
            Row {
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: section.model.spendWord
                    textFormat: Text.PlainText
                    font: inOut.figureFont
                    color: AnalyticsPalette.spend
                    Accessible.ignored: true
                }
                CountingFigure {
                    objectName: "cashFlowSixMonthsCalloutOut"
                    anchors.verticalCenter: parent.verticalCenter
                    value: section.model.calloutSpend
                    signed: false
                    font: inOut.figureFont
                    color: AnalyticsPalette.spend
                    Accessible.ignored: true
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: text.length > 0
                    text: section.model.spendTail
                    textFormat: Text.PlainText
                    font: inOut.figureFont
                    color: AnalyticsPalette.spend
                    Accessible.ignored: true
                }
            }
        }
    }

    CashFlowMirrorChart {
        visible: section.model.hasRows
        width: section.width
        height: implicitHeight
        model: section.model.chart
    }

    Text {
        objectName: "cashFlowSixMonthsEstimate"
        visible: section.model.hasRows && section.model.isEstimate
        width: section.width
        topPadding: CashFlowMirrorMetrics.estimateNoteSpace
        text: section.model.estimateNote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(CashFlowMirrorMetrics.estimateNoteSize, Font.Normal)
        color: Theme.page.tertiaryText
    }
}
