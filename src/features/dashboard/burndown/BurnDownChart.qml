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
    property string monthShort
    property bool reduceMotion: Theme.reduceMotion

    readonly property alias model: geometry
    readonly property color lineColor: geometry.overBudget ? DashPalette.dashNegativeColor
                                                           : DashPalette.dashPositiveColor
    // 0 ... 1: how much of the spend layers is uncovered; complete from the start once any chart
    // has played the reveal.
    property real revealProgress: geometry.revealPlayed() ? 1 : 0

    objectName: "burn-down-chart"
    implicitHeight: legend.y + legend.height
    Accessible.role: Accessible.Chart
    Accessible.name: geometry.accessibilityLabel

    BurnDownChartModel {
        id: geometry

        points: chart.points
        budget: chart.budget
        day: chart.day
        daysInMonth: chart.daysInMonth
        monthShort: chart.monthShort
        width: chart.width
    }

    NumberAnimation {
        id: reveal

        target: chart
        property: "revealProgress"
        to: 1
        duration: DashMetrics.chartRevealDuration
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
        height: DashMetrics.chartPlotHeight
        Accessible.ignored: true

        // Back: the budget and the even pace.
        ChartCanvas {
            anchors.fill: parent
            visible: geometry.hasBudget
            xMin: 1
            xMax: geometry.dayDomainMax
            yMax: geometry.topValue
            insetTop: DashMetrics.chartTopY
            insetBottom: DashMetrics.chartPlotHeight - DashMetrics.chartZeroY

            RuleMark {
                value: chart.budget
                color: DashPalette.dashBudgetLineColor
                lineWidth: DashMetrics.chartBudgetLineWidth
                dashes: [5, 5]
            }
            LineMark {
                points: geometry.pacePoints
                color: DashPalette.dashPaceLineColor
                lineWidth: DashMetrics.chartBudgetLineWidth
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
                height: DashMetrics.chartPlotHeight
                xMin: 1
                xMax: geometry.dayDomainMax
                yMax: geometry.topValue
                insetTop: DashMetrics.chartTopY
                insetBottom: DashMetrics.chartPlotHeight - DashMetrics.chartZeroY

                AreaMark {
                    points: geometry.linePoints
                    topColor: Qt.alpha(DashPalette.dashPositiveColor, DashMetrics.chartUnderFillOpacity)
                    bottomColor: Qt.alpha(DashPalette.dashPositiveColor, 0)
                    clipped: true
                    clipWidth: Math.max(geometry.crossX, 0)
                }
                LineMark {
                    points: geometry.linePoints
                    color: DashPalette.dashPositiveColor
                    lineWidth: DashMetrics.chartSpendLineWidth
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipWidth: Math.max(geometry.crossX, 0)
                }
                AreaMark {
                    visible: geometry.overBudget
                    points: geometry.linePoints
                    topColor: Qt.alpha(DashPalette.dashNegativeColor, DashMetrics.chartOverFillOpacity)
                    bottomColor: Qt.alpha(DashPalette.dashNegativeColor, 0)
                    clipped: true
                    clipX: geometry.crossX
                    clipWidth: Math.max(chart.width - geometry.crossX, 0)
                }
                LineMark {
                    visible: geometry.overBudget
                    points: geometry.linePoints
                    color: DashPalette.dashNegativeColor
                    lineWidth: DashMetrics.chartSpendLineWidth
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipX: geometry.crossX
                    clipWidth: Math.max(chart.width - geometry.crossX, 0)
                }
            }
        }

        ChartCanvas {
            anchors.fill: parent
            xMin: 1
            xMax: geometry.dayDomainMax

            RuleMark {
                orientation: Qt.Vertical
                value: chart.day
                color: DashPalette.dashTodayLineColor
                lineWidth: 1
                startInset: DashMetrics.chartTodayLineTop
                endInset: DashMetrics.chartPlotHeight - DashMetrics.chartTodayLineBottom
            }
        }

        Rectangle {
            objectName: "burnDownDot"
            readonly property real diameter: DashMetrics.chartDotSize + 2 * DashMetrics.chartDotRing

            x: geometry.todayX - diameter / 2
            y: geometry.dotY - diameter / 2
            width: diameter
            height: diameter
            radius: diameter / 2
            color: DashPalette.dashSurfaceColor

            Rectangle {
                anchors.centerIn: parent
                width: DashMetrics.chartDotSize
                height: DashMetrics.chartDotSize
                radius: width / 2
                color: chart.lineColor
            }
        }

        Item {
            objectName: "burnDownOverBadge"
            visible: geometry.overBudget
            x: geometry.badgeRight - width
            y: geometry.badgeTop
            width: badgeText.implicitWidth + 2 * DashMetrics.chartBadgePaddingH
            height: badgeText.implicitHeight + 2 * DashMetrics.chartBadgePaddingV

            Rectangle {
                anchors.fill: parent
                radius: DashMetrics.chartBadgeRadius
                color: DashPalette.dashSurfaceColor
            }
            Rectangle {
                anchors.fill: parent
                radius: DashMetrics.chartBadgeRadius
                color: Qt.alpha(DashPalette.dashNegativeTextColor, DashMetrics.chartBadgeTintOpacity)
            }
            Text {
                id: badgeText

                anchors.centerIn: parent
                text: geometry.overText
                textFormat: Text.PlainText
                color: DashPalette.dashNegativeTextColor
                font: Theme.manrope(DashMetrics.chartBadgeTextSize, Font.DemiBold)
            }
        }
    }

    Item {
        id: labels

        objectName: "burnDownLabels"
        y: plot.height + DashMetrics.chartLabelGap
        width: chart.width
        height: DashMetrics.chartLabelRowHeight
        Accessible.ignored: true

        component DayLabel: Text {
            property bool emphasised: false

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: emphasised ? DashPalette.dashInkColor : DashPalette.dashMutedBodyTextColor
            font: Theme.manrope(DashMetrics.chartLabelTextSize, emphasised ? Font.DemiBold : Font.Medium)
        }

        DayLabel {
            objectName: "burnDownStartLabel"
            text: geometry.startLabel
        }

        Row {
            objectName: "burnDownEndLabel"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter

            DayLabel {
                visible: geometry.todayIsLastDay
                emphasised: true
                text: "today"
            }
            DayLabel {
                visible: geometry.todayIsLastDay
                text: " \u00B7 "
            }
            DayLabel {
                text: geometry.endLabel
            }
        }

        DayLabel {
            objectName: "burnDownTodayLabel"
            visible: !geometry.todayIsLastDay
            x: geometry.todayLabelX - implicitWidth / 2
            emphasised: true
            text: "today"
        }

        DayLabel {
            objectName: "burnDownCrossingLabel"
            visible: geometry.crossingLabelShown
            x: geometry.crossingLabelX - implicitWidth / 2
            text: geometry.crossingLabel
        }
    }

    Item {
        id: legend

        objectName: "burnDownLegend"
        y: labels.y + labels.height + DashMetrics.chartLegendGap
        width: chart.width
        height: DashMetrics.chartLegendTopPadding + legendRow.implicitHeight
        Accessible.ignored: true

        Rectangle {
            width: parent.width
            height: 1
            color: DashPalette.dashLegendDividerColor
        }

        component LegendItem: Row {
            id: legendItem

            property alias text: legendText.text
            property color swatchColor
            property real swatchHeight: DashMetrics.chartSpendSwatchHeight
            property real swatchRadius: 0

            spacing: DashMetrics.chartLegendSwatchGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: DashMetrics.chartLegendSwatchWidth
                height: legendItem.swatchHeight
                radius: legendItem.swatchRadius
                color: legendItem.swatchColor
            }
            Text {
                id: legendText

                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: DashPalette.dashBodyTextColor
                font: Theme.manrope(DashMetrics.chartLegendTextSize, Font.Medium)
            }
        }

        Row {
            id: legendRow

            y: DashMetrics.chartLegendTopPadding
            spacing: DashMetrics.chartLegendSpacing

            LegendItem {
                objectName: "burnDownSpendLegend"
                text: "Actual spend"
                swatchColor: chart.lineColor
                swatchHeight: DashMetrics.chartSpendSwatchHeight
                swatchRadius: 1
            }
            LegendItem {
                objectName: "burnDownBudgetLegend"
                visible: geometry.hasBudget
                text: geometry.budgetLegend
                swatchColor: DashPalette.dashBudgetLineColor
                swatchHeight: DashMetrics.chartBudgetSwatchHeight
            }
        }
    }
}
