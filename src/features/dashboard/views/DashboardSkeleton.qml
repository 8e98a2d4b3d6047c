pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The page's placeholder before it has loaded: the hero card's blocks, then two lists of rows,
// side by side 40 points apart when wide, stacked otherwise. Pulses as one.
Item {
    id: skeleton

    property bool isWide: false

    objectName: "dashboard-page-skeleton"
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading dashboard")

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real heroSpacing: 14
        readonly property real columnGap: 40
    }

    PagePulse {
        target: column
        low: 0.5
        duration: 2.0
    }

    component Block: PageSkeletonBlock {
        property real blockWidth: 0

        width: blockWidth
        Accessible.ignored: true
    }

    component SkeletonList: Column {
        id: list

        required property int count
        required property bool wide

        Item {
            width: 1
            height: list.wide ? 8 : 22
        }
        Block { blockWidth: 128; blockHeight: 12; blockRadius: 6 }
        Item {
            width: 1
            height: 8
        }
        Repeater {
            model: list.count

            Item {
                id: skeletonRow

                required property int index

                width: list.width
                height: Math.max(52, 36 + 24)

                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: Kit.spacingGroup

                    Block { blockWidth: 36; blockHeight: 36; blockRadius: 18; anchors.verticalCenter: parent.verticalCenter }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: Kit.spacingLabel

                        Block { blockWidth: 160; blockHeight: 14; blockRadius: 6 }
                        Block { blockWidth: 96; blockHeight: 12; blockRadius: 6 }
                    }
                }

                Block {
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    blockWidth: 64
                    blockHeight: 16
                    blockRadius: 6
                }

                Rectangle {
                    visible: skeletonRow.index < list.count - 1
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 1
                    color: Theme.page.divider
                }
            }
        }
    }

    Column {
        id: column

        width: skeleton.width

        Item {
            width: column.width
            height: heroBlocks.implicitHeight + 48

            PageHeroSurface {
                anchors.fill: parent
            }

            Column {
                id: heroBlocks

                x: 24
                y: 24
                width: parent.width - 48
                spacing: _metrics.heroSpacing

                Item {
                    width: heroBlocks.width
                    height: Math.max(leftBlocks.implicitHeight, rightBlocks.implicitHeight)

                    Column {
                        id: leftBlocks

                        anchors.bottom: parent.bottom
                        spacing: Kit.spacingInline

                        Block { blockWidth: 112; blockHeight: 12; blockRadius: 6 }
                        Block { blockWidth: 288; blockHeight: 56; blockRadius: 12 }
                        Block { blockWidth: 144; blockHeight: 14; blockRadius: 6 }
                    }

                    Column {
                        id: rightBlocks

                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        spacing: Kit.spacingLabel

                        Block { blockWidth: 56; blockHeight: 24; blockRadius: 6; anchors.right: parent.right }
                        Block { blockWidth: 96; blockHeight: 12; blockRadius: 6; anchors.right: parent.right }
                    }
                }

                Block {
                    blockWidth: heroBlocks.width
                    blockHeight: 150
                    blockRadius: 12
                }
            }
        }

        Item {
            width: column.width
            height: skeleton.isWide ? 12 : 0
        }

        Grid {
            columns: skeleton.isWide ? 2 : 1
            columnSpacing: _metrics.columnGap
            width: column.width

            SkeletonList {
                count: 4
                wide: skeleton.isWide
                width: skeleton.isWide ? (column.width - 40) / 2 : column.width
            }
            SkeletonList {
                count: 5
                wide: skeleton.isWide
                width: skeleton.isWide ? (column.width - 40) / 2 : column.width
            }
        }
    }
}
