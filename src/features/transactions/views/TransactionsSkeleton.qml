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
        height: 32 + 6 + 12 + LedgerMetrics.monthPaddingTop + LedgerMetrics.monthPaddingBottom

        Column {
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.bottomMargin: LedgerMetrics.monthPaddingBottom
            spacing: 6

            Bar {
                width: 160
                height: 32
            }

            Bar {
                width: 192
                height: 12
            }
        }

        Bar {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: LedgerMetrics.monthPaddingBottom
            width: 96
            height: 20
        }
    }

    Column {
        width: root.width
        topPadding: LedgerMetrics.dayTopFirst
        spacing: LedgerMetrics.dayTop

        Repeater {
            model: [3, 4, 2, 3]

            delegate: Column {
                id: group

                required property int modelData

                width: root.width
                spacing: 2

                Item {
                    width: 112
                    height: 12 + 2 * LedgerMetrics.dayPaddingV

                    Bar {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 112
                        height: 12
                    }
                }

                Repeater {
                    model: group.modelData

                    delegate: Item {
                        id: placeholder

                        required property int index

                        width: root.width
                        height: 26 + 2 * LedgerMetrics.rowPaddingV

                        Bar {
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            width: placeholder.index % 2 === 0 ? 160 : 112
                            height: 14
                        }

                        Row {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: root.trailingGap

                            Item {
                                width: root.categoryWidth
                                height: 26

                                Bar {
                                    width: root.accountInline ? 112 : 96
                                    height: 26
                                    radius: LedgerMetrics.skeletonPillRadius
                                }
                            }

                            Item {
                                width: Math.max(64, root.amountWidth)
                                height: 26

                                Bar {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    width: 64
                                    height: 16
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
