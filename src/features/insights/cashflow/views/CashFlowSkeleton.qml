pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The cash-flow page while it has no month to show: a hero placeholder, then the flow and week
// placeholders side by side (two columns) or one above the other. Read as one element.
Column {
    id: skeleton

    required property string monthName
    required property bool isTwoColumn

    objectName: "cash-flow-skeleton"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading cash flow for %1").arg(skeleton.monthName)

    PageHeroCard {
        id: hero

        width: skeleton.width

        Column {
            id: heroColumn

            width: parent.width
            spacing: CashFlowMetrics.heroSpacing

            Text {
                objectName: "cashFlowSkeletonMonth"
                text: skeleton.monthName.toUpperCase()
                textFormat: Text.PlainText
                font: Theme.tracked(Theme.manrope(CashFlowMetrics.heroTitleSize, Font.ExtraBold),
                                    CashFlowMetrics.heroTitleTracking)
                color: Theme.page.secondaryText
                Accessible.ignored: true
            }

            CashFlowSkeletonBar {
                w: CashFlowMetrics.skeletonFigureWidth
                h: CashFlowMetrics.skeletonFigureHeight
                r: CashFlowMetrics.skeletonFigureRadius
            }

            Column {
                width: heroColumn.width
                spacing: CashFlowMetrics.heroBarsSpacing

                Repeater {
                    model: [qsTr("In"), qsTr("Out")]

                    Item {
                        id: heroRow

                        required property string modelData
                        required property int index

                        width: heroColumn.width
                        implicitHeight: Math.max(rowLabel.implicitHeight, CashFlowMetrics.skeletonRowAmountHeight)

                        Text {
                            id: rowLabel

                            anchors.verticalCenter: parent.verticalCenter
                            width: CashFlowMetrics.heroRowLabelWidth
                            text: heroRow.modelData
                            textFormat: Text.PlainText
                            font: Theme.manrope(CashFlowMetrics.heroTextSize, Font.Normal)
                            color: Theme.page.secondaryText
                            Accessible.ignored: true
                        }

                        Item {
                            id: barSlot

                            x: rowLabel.width + Kit.rowSpacing
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.max(0, heroRow.width - x - Kit.rowSpacing
                                               - CashFlowMetrics.skeletonRowAmountWidth)
                            height: CashFlowMetrics.heroBarHeight

                            CashFlowSkeletonBar {
                                objectName: "cashFlowSkeletonHeroBar"
                                w: CashFlowSkeletonLayout.heroBarWidth(heroRow.index, barSlot.width)
                                h: CashFlowMetrics.heroBarHeight
                                r: CashFlowMetrics.heroBarRadius
                            }
                        }

                        CashFlowSkeletonBar {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            w: CashFlowMetrics.skeletonRowAmountWidth
                            h: CashFlowMetrics.skeletonRowAmountHeight
                        }
                    }
                }
            }

            CashFlowSkeletonBar {
                w: CashFlowMetrics.skeletonComparisonWidth
                h: CashFlowMetrics.skeletonComparisonHeight
            }
        }
    }

    Item {
        id: sections

        readonly property real columnWidth: skeleton.isTwoColumn
            ? (skeleton.width - CashFlowMetrics.skeletonColumnSpacing) / 2 : skeleton.width

        width: skeleton.width
        implicitHeight: skeleton.isTwoColumn ? Math.max(flow.implicitHeight, week.implicitHeight)
                                             : flow.implicitHeight + week.implicitHeight

        PageSection {
            id: flow

            objectName: "cashFlowSkeletonFlow"
            width: sections.columnWidth
            title: qsTr("Where money moved")
            topPadding: Kit.sectionTopPadding
            Accessible.ignored: true

            Item {
                id: flowRow

                width: flow.width
                implicitHeight: CashFlowMetrics.skeletonDrawingTopPadding + CashFlowMetrics.skeletonFlowHeight

                Item {
                    id: flowDrawing

                    readonly property real span: CashFlowSkeletonLayout.flowSpan(flowDrawing.width)

                    y: CashFlowMetrics.skeletonDrawingTopPadding
                    width: flowRow.width
                    height: CashFlowMetrics.skeletonFlowHeight

                    CashFlowSkeletonBar {
                        w: CashFlowMetrics.skeletonFlowBarWidth
                        h: CashFlowMetrics.skeletonFlowHeight
                        r: CashFlowMetrics.skeletonFlowBarRadius
                    }

                    Repeater {
                        model: CashFlowSkeletonLayout.flowTargets

                        Item {
                            id: target

                            required property var modelData

                            CashFlowSkeletonBar {
                                objectName: "cashFlowSkeletonRibbon"
                                x: CashFlowMetrics.skeletonFlowBarWidth
                                y: target.modelData.top
                                w: flowDrawing.span
                                h: target.modelData.height
                                r: 0
                                o: CashFlowMetrics.skeletonRibbonOpacity
                            }

                            CashFlowSkeletonBar {
                                x: flowDrawing.span + CashFlowMetrics.skeletonFlowBarWidth
                                y: target.modelData.top
                                w: CashFlowMetrics.skeletonFlowBarWidth
                                h: target.modelData.height
                                r: CashFlowMetrics.skeletonFlowBarRadius
                            }

                            Column {
                                objectName: "cashFlowSkeletonFlowLabel"
                                x: flowDrawing.span + CashFlowMetrics.skeletonFlowLabelOffset
                                y: target.modelData.top + target.modelData.height / 2 - CashFlowMetrics.skeletonFlowLabelLift
                                spacing: CashFlowMetrics.skeletonFlowLabelSpacing

                                CashFlowSkeletonBar {
                                    w: CashFlowMetrics.skeletonFlowLabelWidth
                                    h: CashFlowMetrics.skeletonFlowLabelHeight
                                }

                                CashFlowSkeletonBar {
                                    w: CashFlowMetrics.skeletonFlowLabelShortWidth
                                    h: CashFlowMetrics.skeletonFlowLabelHeight
                                    o: CashFlowMetrics.skeletonFaintOpacity
                                }
                            }
                        }
                    }
                }
            }
        }

        PageSection {
            id: week

            objectName: "cashFlowSkeletonWeek"
            x: skeleton.isTwoColumn ? sections.columnWidth + CashFlowMetrics.skeletonColumnSpacing : 0
            y: skeleton.isTwoColumn ? 0 : flow.implicitHeight
            width: sections.columnWidth
            title: qsTr("Week by week")
            topPadding: Kit.sectionTopPadding
            Accessible.ignored: true

            Item {
                id: weekRow

                width: week.width
                implicitHeight: CashFlowMetrics.skeletonDrawingTopPadding + CashFlowMetrics.skeletonWeekHeight

                Row {
                    id: weekBars

                    readonly property real barWidth: CashFlowSkeletonLayout.weekBarWidth(weekRow.width)

                    y: CashFlowMetrics.skeletonDrawingTopPadding
                    height: CashFlowMetrics.skeletonWeekHeight
                    spacing: CashFlowSkeletonLayout.weekGap(weekRow.width)

                    Repeater {
                        model: CashFlowSkeletonLayout.weekFractions

                        Column {
                            id: weekBar

                            required property real modelData

                            objectName: "cashFlowSkeletonWeekBar"
                            anchors.verticalCenter: parent.verticalCenter

                            CashFlowSkeletonBar {
                                w: weekBars.barWidth
                                h: weekBar.modelData * CashFlowMetrics.skeletonWeekHeight * CashFlowMetrics.skeletonWeekIncomeShare
                            }

                            CashFlowSkeletonBar {
                                w: weekBars.barWidth
                                h: (1 - weekBar.modelData) * CashFlowMetrics.skeletonWeekHeight
                                   * CashFlowMetrics.skeletonWeekSpendShare
                                o: CashFlowMetrics.skeletonFaintOpacity
                            }
                        }
                    }
                }
            }
        }
    }
}
