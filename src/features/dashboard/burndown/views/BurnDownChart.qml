pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Dashboard

// This month's cumulative spending against the budget: the spend line and area, green up to
// where they cross the budget and red after it, the dashed budget and even-pace lines, the today
// line and dot, the over badge, the day labels and the legend. Plain values in: `points` are
// Qt.point(day, amount) (or {day, amount}) from the 1st to today. The spend layers uncover from
// left to right the first time any chart is shown after launch.
Item {
    id: chart

    property var points: []
    property real budget: 0
    property int day: 1
    property int daysInMonth: 30
    property string monthKey
    property bool reduceMotion: Theme.reduceMotion

    readonly property alias model: geometry
    readonly property color lineColor: geometry.values.overBudget ? Theme.page.negative
                                                           : Theme.page.positive
    // 0 ... 1: how much of the spend layers is uncovered; complete from the start once any chart
    // has played the reveal.
    property real revealProgress: geometry.revealPlayed() ? 1 : 0

    objectName: "burn-down-chart"
    implicitHeight: legend.y + legend.height
    Accessible.role: Accessible.Chart
    Accessible.name: geometry.values.accessibilityLabel

    BurnDownChartModel {
        id: geometry

        points: chart.points
        budget: chart.budget
        day: chart.day
        daysInMonth: chart.daysInMonth
        monthKey: chart.monthKey
        width: chart.width
        labelFont: Theme.manrope(PageMetrics.chartLabelTextSize, Font.DemiBold)
    }

    NumberAnimation {
        id: reveal

        target: chart
        property: "revealProgress"
        to: 1
        duration: PageMetrics.chartRevealDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeOut
    }

    // A chart that starts unrevealed uncovers its line once shown and marks the reveal as played.
    Component.onCompleted: {
        if (chart.revealProgress >= 1)
            return;
        geometry.markRevealPlayed();
        if (chart.reduceMotion)
            chart.revealProgress = 1;
        else
            reveal.start();
    }

    Item {
        id: plot

        objectName: "burnDownPlot"
        width: chart.width
        height: PageMetrics.chartPlotHeight
        Accessible.ignored: true

        // Back: the budget and the even pace.
        ChartCanvas {
            anchors.fill: parent
            visible: geometry.values.hasBudget
            xMin: geometry.values.frame.xMin
            xMax: geometry.values.frame.xMax
            yMax: geometry.values.frame.yMax
            insetTop: PageMetrics.chartTopY
            insetBottom: PageMetrics.chartPlotHeight - PageMetrics.chartZeroY

            RuleMark {
                value: chart.budget
                color: Theme.page.budgetLine
                lineWidth: PageMetrics.chartBudgetLineWidth
                dashes: [5, 5]
            }
            LineMark {
                points: geometry.values.pacePoints
                color: Theme.page.paceLine
                lineWidth: PageMetrics.chartBudgetLineWidth
                dashes: [2, 4]
            }
        }

        Item {
            objectName: "burnDownReveal"
            width: chart.width * chart.revealProgress
            height: parent.height
            clip: true

            ChartCanvas {
                width: chart.width
                height: PageMetrics.chartPlotHeight
                xMin: geometry.values.frame.xMin
                xMax: geometry.values.frame.xMax
                yMax: geometry.values.frame.yMax
                insetTop: PageMetrics.chartTopY
                insetBottom: PageMetrics.chartPlotHeight - PageMetrics.chartZeroY

                AreaMark {
                    points: geometry.values.linePoints
                    topColor: Qt.alpha(Theme.page.positive, PageMetrics.chartUnderFillOpacity)
                    bottomColor: Qt.alpha(Theme.page.positive, 0)
                    clipped: true
                    clipWidth: Math.max(geometry.values.crossX, 0)
                }
                LineMark {
                    points: geometry.values.linePoints
                    color: Theme.page.positive
                    lineWidth: PageMetrics.chartSpendLineWidth
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipWidth: Math.max(geometry.values.crossX, 0)
                }
                AreaMark {
                    visible: geometry.values.overBudget
                    points: geometry.values.linePoints
                    topColor: Qt.alpha(Theme.page.negative, PageMetrics.chartOverFillOpacity)
                    bottomColor: Qt.alpha(Theme.page.negative, 0)
                    clipped: true
                    clipX: geometry.values.crossX
                    clipWidth: Math.max(chart.width - geometry.values.crossX, 0)
                }
                LineMark {
                    visible: geometry.values.overBudget
                    points: geometry.values.linePoints
                    color: Theme.page.negative
                    lineWidth: PageMetrics.chartSpendLineWidth
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipX: geometry.values.crossX
                    clipWidth: Math.max(chart.width - geometry.values.crossX, 0)
                }
            }
        }

        ChartCanvas {
            anchors.fill: parent
            xMin: geometry.values.frame.xMin
            xMax: geometry.values.frame.xMax

            RuleMark {
                orientation: Qt.Vertical
                value: chart.day
                color: Theme.page.todayLine
                lineWidth: 1
                startInset: PageMetrics.chartTodayLineTop
                endInset: PageMetrics.chartPlotHeight - PageMetrics.chartTodayLineBottom
            }
        }

        Rectangle {
            objectName: "burnDownDot"
            readonly property real diameter: PageMetrics.chartDotSize + 2 * PageMetrics.chartDotRing

            x: geometry.values.todayX - diameter / 2
            y: geometry.values.dotY - diameter / 2
            width: diameter
            height: diameter
            radius: diameter / 2
            color: Theme.page.surface

            Rectangle {
                anchors.centerIn: parent
                width: PageMetrics.chartDotSize
                height: PageMetrics.chartDotSize
                radius: width / 2
                color: chart.lineColor
            }
        }

        Item {
            objectName: "burnDownOverBadge"
            visible: geometry.values.overBudget
            x: geometry.values.badgeRight - width
            y: geometry.values.badgeTop
            width: badgeText.implicitWidth + 2 * PageMetrics.chartBadgePaddingH
            height: badgeText.implicitHeight + 2 * PageMetrics.chartBadgePaddingV

            Rectangle {
                anchors.fill: parent
                radius: PageMetrics.chartBadgeRadius
                color: Theme.page.surface
            }
            Rectangle {
                anchors.fill: parent
                radius: PageMetrics.chartBadgeRadius
                color: Qt.alpha(Theme.page.negativeText, PageMetrics.chartBadgeTintOpacity)
            }
            Text {
                id: badgeText

                anchors.centerIn: parent
                text: geometry.values.overText
                textFormat: Text.PlainText
                color: Theme.page.negativeText
                font: Theme.manrope(PageMetrics.chartBadgeTextSize, Font.DemiBold)
            }
        }
    }

    Item {
        id: labels

        objectName: "burnDownLabels"
        y: plot.height + PageMetrics.chartLabelGap
        width: chart.width
        height: PageMetrics.chartLabelRowHeight
        Accessible.ignored: true

        component DayLabel: Text {
            property bool emphasised: false

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: emphasised ? Theme.page.ink : Theme.page.mutedBodyText
            font: Theme.manrope(PageMetrics.chartLabelTextSize, emphasised ? Font.DemiBold : Font.Medium)
        }

        DayLabel {
            objectName: "burnDownStartLabel"
            text: geometry.values.startLabel
        }

        Row {
            objectName: "burnDownEndLabel"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            DayLabel {
                visible: geometry.values.todayIsLastDay
                emphasised: true
                text: qsTr("today")
            }
            DayLabel {
                visible: geometry.values.todayIsLastDay
                text: " \u00B7 "
            }
            DayLabel {
                text: geometry.values.endLabel
            }
        }

        DayLabel {
            objectName: "burnDownTodayLabel"
            visible: !geometry.values.todayIsLastDay
            x: geometry.values.todayLabelX - implicitWidth / 2
            emphasised: true
            text: qsTr("today")
        }

        DayLabel {
            objectName: "burnDownCrossingLabel"
            visible: geometry.values.crossingLabelShown
            x: geometry.values.crossingLabelX - implicitWidth / 2
            text: geometry.values.crossingLabel
        }
    }

    Item {
        id: legend

        objectName: "burnDownLegend"
        y: labels.y + labels.height + PageMetrics.chartLegendGap
        width: chart.width
        height: PageMetrics.chartLegendTopPadding + legendRow.implicitHeight
        Accessible.ignored: true

        Rectangle {
            width: parent.width
            height: 1
            color: Theme.page.legendDivider
        }

        component LegendItem: Row {
            id: legendItem

            property alias text: legendText.text
            property color swatchColor
            property real swatchHeight: PageMetrics.chartSpendSwatchHeight
            property real swatchRadius: 0

            spacing: PageMetrics.chartLegendSwatchGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: PageMetrics.chartLegendSwatchWidth
                height: legendItem.swatchHeight
                radius: legendItem.swatchRadius
                color: legendItem.swatchColor
            }
            Text {
                id: legendText

                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: Theme.page.bodyText
                font: Theme.manrope(PageMetrics.chartLegendTextSize, Font.Medium)
            }
        }

        Row {
            id: legendRow

            y: PageMetrics.chartLegendTopPadding
            spacing: PageMetrics.chartLegendSpacing

            LegendItem {
                objectName: "burnDownSpendLegend"
                text: qsTr("Actual spend")
                swatchColor: chart.lineColor
                swatchHeight: PageMetrics.chartSpendSwatchHeight
                swatchRadius: 1
            }
            LegendItem {
                objectName: "burnDownBudgetLegend"
                visible: geometry.values.hasBudget
                text: geometry.values.budgetLegend
                swatchColor: Theme.page.budgetLine
                swatchHeight: PageMetrics.chartBudgetSwatchHeight
            }
        }
    }
}
