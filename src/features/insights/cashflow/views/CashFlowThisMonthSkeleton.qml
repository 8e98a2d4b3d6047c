pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The placeholder of "Still to come" and the checking runway while the upcoming items or the
// month's intel have not arrived. Read as one element.
Column {
    id: skeleton

    objectName: "cash-flow-this-month-skeleton"
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading what's still to come and checking runway")

    PageSection {
        id: upcoming

        objectName: "cashFlowSkeletonUpcoming"
        width: skeleton.width
        title: qsTr("Still to come \u00B7 next 14 days")
        topPadding: Kit.sectionTopPadding
        Accessible.ignored: true

        Column {
            width: upcoming.width

            Repeater {
                model: CashFlowMetrics.skeletonUpcomingRows

                Item {
                    id: upcomingRow

                    required property int index

                    objectName: "cashFlowSkeletonUpcomingRow"
                    width: upcoming.width
                    implicitHeight: Math.max(PageMetrics.rowMinHeight,
                                             CashFlowMetrics.skeletonRowTextHeight + 2 * PageMetrics.rowPaddingV)

                    Item {
                        id: badge

                        anchors.verticalCenter: parent.verticalCenter
                        width: PageMetrics.badgeSize
                        height: badgeColumn.implicitHeight

                        Column {
                            id: badgeColumn

                            anchors.horizontalCenter: parent.horizontalCenter
                            spacing: CashFlowMetrics.skeletonBadgeSpacing

                            CashFlowSkeletonBar {
                                anchors.horizontalCenter: parent.horizontalCenter
                                w: CashFlowMetrics.skeletonBadgeMonthWidth
                                h: CashFlowMetrics.skeletonBadgeMonthHeight
                                o: CashFlowMetrics.skeletonFaintOpacity
                            }

                            CashFlowSkeletonBar {
                                anchors.horizontalCenter: parent.horizontalCenter
                                w: CashFlowMetrics.skeletonBadgeDayWidth
                                h: CashFlowMetrics.skeletonBadgeDayHeight
                            }
                        }
                    }

                    Item {
                        id: lines

                        x: badge.width + PageMetrics.rowSpacing
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(0, upcomingRow.width - x - PageMetrics.rowSpacing
                                           - CashFlowMetrics.skeletonRowAmountBlockWidth)
                        height: CashFlowMetrics.skeletonRowTextHeight

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: CashFlowMetrics.skeletonRowTextSpacing

                            CashFlowSkeletonBar {
                                w: CashFlowSkeletonLayout.upcomingTitleWidth(upcomingRow.index, lines.width)
                                h: CashFlowMetrics.skeletonRowTitleHeight
                            }

                            CashFlowSkeletonBar {
                                w: CashFlowSkeletonLayout.upcomingSubtitleWidth(upcomingRow.index, lines.width)
                                h: CashFlowMetrics.skeletonRowSubtitleHeight
                                o: CashFlowMetrics.skeletonFaintOpacity
                            }
                        }
                    }

                    CashFlowSkeletonBar {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        w: CashFlowMetrics.skeletonRowAmountBlockWidth
                        h: CashFlowMetrics.skeletonRowAmountBlockHeight
                    }

                    Rectangle {
                        visible: upcomingRow.index < CashFlowMetrics.skeletonUpcomingRows - 1
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: PageMetrics.rowDividerHeight
                        color: Theme.page.divider
                    }
                }
            }
        }
    }

    PageSection {
        id: runway

        objectName: "cashFlowSkeletonRunway"
        width: skeleton.width
        title: qsTr("Checking runway")
        topPadding: Kit.sectionTopPadding
        Accessible.ignored: true

        Item {
            id: tiles

            width: runway.width
            implicitHeight: tileRow.implicitHeight + 2 * CashFlowMetrics.skeletonTilesPaddingV

            Row {
                id: tileRow

                y: CashFlowMetrics.skeletonTilesPaddingV

                Repeater {
                    model: 3

                    Item {
                        id: tile

                        required property int index

                        objectName: "cashFlowSkeletonTile"
                        width: tiles.width / 3
                        implicitHeight: tileColumn.implicitHeight

                        Column {
                            id: tileColumn

                            x: tile.index > 0 ? CashFlowMetrics.skeletonTileLeadingInset : 0
                            spacing: CashFlowMetrics.skeletonTileSpacing

                            CashFlowSkeletonBar {
                                w: CashFlowMetrics.skeletonTileLabelWidth
                                h: CashFlowMetrics.skeletonTileLabelHeight
                                o: CashFlowMetrics.skeletonFaintOpacity
                            }

                            CashFlowSkeletonBar {
                                w: CashFlowMetrics.skeletonTileFigureWidth
                                h: CashFlowMetrics.skeletonTileFigureHeight
                            }
                        }

                        Rectangle {
                            visible: tile.index > 0
                            width: PageMetrics.rowDividerHeight
                            height: parent.height
                            color: Theme.page.divider
                        }
                    }
                }
            }
        }

        Item {
            width: runway.width
            implicitHeight: CashFlowMetrics.skeletonDrawingTopPadding + chart.height

            CashFlowSkeletonBar {
                id: chart

                objectName: "cashFlowSkeletonChart"
                y: CashFlowMetrics.skeletonDrawingTopPadding
                w: runway.width
                h: runway.width / CashFlowMetrics.skeletonChartAspect
                r: CashFlowMetrics.skeletonChartRadius
                o: CashFlowMetrics.skeletonChartOpacity
            }
        }

        Item {
            width: runway.width
            implicitHeight: CashFlowMetrics.skeletonDrawingTopPadding + CashFlowMetrics.skeletonLegendHeight

            CashFlowSkeletonBar {
                y: CashFlowMetrics.skeletonDrawingTopPadding
                w: CashFlowMetrics.skeletonLegendWidth
                h: CashFlowMetrics.skeletonLegendHeight
                o: CashFlowMetrics.skeletonFaintOpacity
            }
        }
    }
}
