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
    readonly property color lineColor: geometry.overBudget ? MacDashPalette.macDashNegativeColor
                                                           : MacDashPalette.macDashPositiveColor
    // 0 ... 1: how much of the spend layers is uncovered; complete from the start once any chart
    // has played the reveal.
    property real revealProgress: geometry.revealPlayed() ? 1 : 0

    objectName: "burn-down-chart"
    implicitHeight: legend.y + legend.height
    Accessible.role: Accessible.Chart
    Accessible.name: geometry.accessibilityLabel

    MacBurnDownChartModel {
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
        duration: MacDashMetrics.chartRevealDuration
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
        height: MacDashMetrics.chartPlotHeight
        Accessible.ignored: true

        // Back: the budget and the even pace.
        ChartCanvas {
            anchors.fill: parent
            visible: geometry.hasBudget
            xMin: 1
            xMax: geometry.dayDomainMax
            yMax: geometry.topValue
            insetTop: MacDashMetrics.chartTopY
            insetBottom: MacDashMetrics.chartPlotHeight - MacDashMetrics.chartZeroY

            RuleMark {
                value: chart.budget
                color: MacDashPalette.macDashBudgetLineColor
                lineWidth: MacDashMetrics.chartBudgetLineWidth
                dashes: [5, 5]
            }
            LineMark {
                points: geometry.pacePoints
                color: MacDashPalette.macDashPaceLineColor
                lineWidth: MacDashMetrics.chartBudgetLineWidth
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
                height: MacDashMetrics.chartPlotHeight
                xMin: 1
                xMax: geometry.dayDomainMax
                yMax: geometry.topValue
                insetTop: MacDashMetrics.chartTopY
                insetBottom: MacDashMetrics.chartPlotHeight - MacDashMetrics.chartZeroY

                AreaMark {
                    points: geometry.linePoints
                    topColor: Qt.alpha(MacDashPalette.macDashPositiveColor, MacDashMetrics.chartUnderFillOpacity)
                    bottomColor: Qt.alpha(MacDashPalette.macDashPositiveColor, 0)
                    clipped: true
                    clipWidth: Math.max(geometry.crossX, 0)
                }
                LineMark {
                    points: geometry.linePoints
                    color: MacDashPalette.macDashPositiveColor
                    lineWidth: MacDashMetrics.chartSpendLineWidth
                    join: StrokedMark.Join.Round
                    clipped: true
                    clipWidth: Math.max(geometry.crossX, 0)
                }
                AreaMark {
                    visible: geometry.overBudget
                    points: geometry.linePoints
                    topColor: Qt.alpha(MacDashPalette.macDashNegativeColor, MacDashMetrics.chartOverFillOpacity)
                    bottomColor: Qt.alpha(MacDashPalette.macDashNegativeColor, 0)
                    clipped: true
                    clipX: geometry.crossX
                    clipWidth: Math.max(chart.width - geometry.crossX, 0)
                }
                LineMark {
                    visible: geometry.overBudget
                    points: geometry.linePoints
                    color: MacDashPalette.macDashNegativeColor
                    lineWidth: MacDashMetrics.chartSpendLineWidth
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
                color: MacDashPalette.macDashTodayLineColor
                lineWidth: 1
                startInset: MacDashMetrics.chartTodayLineTop
                endInset: MacDashMetrics.chartPlotHeight - MacDashMetrics.chartTodayLineBottom
            }
        }

        Rectangle {
            objectName: "burnDownDot"
            readonly property real diameter: MacDashMetrics.chartDotSize + 2 * MacDashMetrics.chartDotRing

            x: geometry.todayX - diameter / 2
            y: geometry.dotY - diameter / 2
            width: diameter
            height: diameter
            radius: diameter / 2
            color: MacDashPalette.macDashSurfaceColor

            Rectangle {
                anchors.centerIn: parent
                width: MacDashMetrics.chartDotSize
                height: MacDashMetrics.chartDotSize
                radius: width / 2
                color: chart.lineColor
            }
        }

        Item {
            objectName: "burnDownOverBadge"
            visible: geometry.overBudget
            x: geometry.badgeRight - width
            y: geometry.badgeTop
            width: badgeText.implicitWidth + 2 * MacDashMetrics.chartBadgePaddingH
            height: badgeText.implicitHeight + 2 * MacDashMetrics.chartBadgePaddingV

            Rectangle {
                anchors.fill: parent
                radius: MacDashMetrics.chartBadgeRadius
                color: MacDashPalette.macDashSurfaceColor
            }
            Rectangle {
                anchors.fill: parent
                radius: MacDashMetrics.chartBadgeRadius
                color: Qt.alpha(MacDashPalette.macDashNegativeTextColor, MacDashMetrics.chartBadgeTintOpacity)
            }
            Text {
                id: badgeText

                anchors.centerIn: parent
                text: geometry.overText
                textFormat: Text.PlainText
                color: MacDashPalette.macDashNegativeTextColor
                font: Theme.manrope(MacDashMetrics.chartBadgeTextSize, Font.DemiBold)
            }
        }
    }

    Item {
        id: labels

        objectName: "burnDownLabels"
        y: plot.height + MacDashMetrics.chartLabelGap
        width: chart.width
        height: MacDashMetrics.chartLabelRowHeight
        Accessible.ignored: true

        component DayLabel: Text {
            property bool emphasised: false

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: emphasised ? MacDashPalette.macDashInkColor : MacDashPalette.macDashMutedBodyTextColor
            font: Theme.manrope(MacDashMetrics.chartLabelTextSize, emphasised ? Font.DemiBold : Font.Medium)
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
        y: labels.y + labels.height + MacDashMetrics.chartLegendGap
        width: chart.width
        height: MacDashMetrics.chartLegendTopPadding + legendRow.implicitHeight
        Accessible.ignored: true

        Rectangle {
            width: parent.width
            height: 1
            color: MacDashPalette.macDashLegendDividerColor
        }

        component LegendItem: Row {
            id: legendItem

            property alias text: legendText.text
            property color swatchColor
            property real swatchHeight: MacDashMetrics.chartSpendSwatchHeight
            property real swatchRadius: 0

            spacing: MacDashMetrics.chartLegendSwatchGap

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: MacDashMetrics.chartLegendSwatchWidth
                height: legendItem.swatchHeight
                radius: legendItem.swatchRadius
                color: legendItem.swatchColor
            }
            Text {
                id: legendText

                anchors.verticalCenter: parent.verticalCenter
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: MacDashPalette.macDashBodyTextColor
                font: Theme.manrope(MacDashMetrics.chartLegendTextSize, Font.Medium)
            }
        }

        Row {
            id: legendRow

            y: MacDashMetrics.chartLegendTopPadding
            spacing: MacDashMetrics.chartLegendSpacing

            LegendItem {
                objectName: "burnDownSpendLegend"
                text: "Actual spend"
                swatchColor: chart.lineColor
                swatchHeight: MacDashMetrics.chartSpendSwatchHeight
                swatchRadius: 1
            }
            LegendItem {
                objectName: "burnDownBudgetLegend"
                visible: geometry.hasBudget
                text: geometry.budgetLegend
                swatchColor: MacDashPalette.macDashBudgetLineColor
                swatchHeight: MacDashMetrics.chartBudgetSwatchHeight
            }
        }
    }
}
