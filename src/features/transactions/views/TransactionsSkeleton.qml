pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// While the first page of history loads: a month header and twelve rows in the columns of the
// current width, pulsing.
Column {
    id: root

    required property real categoryWidth
    required property real amountWidth
    required property real trailingGap
    required property bool accountInline

    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading transactions")

    PagePulse {
        target: root
        low: LedgerMetrics.skeletonDim
        duration: LedgerMetrics.skeletonPulse
    }

    component Bar: Rectangle {
        radius: LedgerMetrics.skeletonRadius
        color: Theme.desktop.subtleFill
    }

    Item {
        width: root.width
        height: LedgerMetrics.skeletonMonthTitleHeight + LedgerMetrics.skeletonMonthSpacing + LedgerMetrics.skeletonMonthLineHeight
                + LedgerMetrics.monthPaddingTop + LedgerMetrics.monthPaddingBottom

        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: LedgerMetrics.monthPaddingBottom
            spacing: LedgerMetrics.skeletonMonthSpacing

            Bar {
                width: LedgerMetrics.skeletonMonthTitleWidth
                height: LedgerMetrics.skeletonMonthTitleHeight
            }

            Bar {
                width: LedgerMetrics.skeletonMonthLineWidth
                height: LedgerMetrics.skeletonMonthLineHeight
            }
        }

        Bar {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: LedgerMetrics.monthPaddingBottom
            width: LedgerMetrics.skeletonNetWidth
            height: LedgerMetrics.skeletonNetHeight
        }
    }

    Column {
        width: root.width
        topPadding: LedgerMetrics.dayTopFirst
        spacing: LedgerMetrics.dayTop

        Repeater {
            model: LedgerMetrics.skeletonGroups

            delegate: Column {
                id: group

                required property int modelData

                width: root.width
                spacing: LedgerMetrics.skeletonGroupSpacing

                Item {
                    width: LedgerMetrics.skeletonDayWidth
                    height: LedgerMetrics.skeletonDayHeight + 2 * LedgerMetrics.dayPaddingV

                    Bar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: LedgerMetrics.skeletonDayWidth
                        height: LedgerMetrics.skeletonDayHeight
                    }
                }

                Repeater {
                    model: group.modelData

                    delegate: Item {
                        id: placeholder

                        required property int index

                        width: root.width
                        height: LedgerMetrics.skeletonPillHeight + 2 * LedgerMetrics.rowPaddingV

                        Bar {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: placeholder.index % 2 === 0 ? LedgerMetrics.skeletonLongBar : LedgerMetrics.skeletonShortBar
                            height: LedgerMetrics.skeletonBarHeight
                        }

                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: root.trailingGap

                            Item {
                                width: root.categoryWidth
                                height: LedgerMetrics.skeletonPillHeight

                                Bar {
                                    width: root.accountInline ? LedgerMetrics.skeletonPillInline : LedgerMetrics.skeletonPillBelow
                                    height: LedgerMetrics.skeletonPillHeight
                                    radius: LedgerMetrics.skeletonPillRadius
                                }
                            }

                            Item {
                                width: Math.max(LedgerMetrics.skeletonAmountWidth, root.amountWidth)
                                height: LedgerMetrics.skeletonPillHeight

                                Bar {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: LedgerMetrics.skeletonAmountWidth
                                    height: LedgerMetrics.skeletonAmountHeight
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
