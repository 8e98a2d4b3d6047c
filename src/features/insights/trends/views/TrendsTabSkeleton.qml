pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The trends tab while its data load: a title and a control block, then four placeholder cards
// in a grid of `columns`, the cells after the fourth empty. Pulses as a whole; one element.
Column {
    id: skeleton

    required property int columns
    // One entry per grid cell: true for a card.
    required property var cells

    objectName: "page-skeleton"
    spacing: TrendsMetrics.skeletonSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading trends")

    PagePulse {
        target: skeleton
        low: PageMetrics.placeholderPulseLow
        duration: PageMetrics.placeholderPulseDuration
    }

    component Block: PageSkeletonBlock {
        blockRadius: TrendsMetrics.skeletonBlockRadius
        Accessible.ignored: true
    }

    Item {
        width: skeleton.width
        implicitHeight: Math.max(TrendsMetrics.skeletonTitleHeight, TrendsMetrics.skeletonActionHeight)
        Accessible.ignored: true

        Block {
            anchors.verticalCenter: parent.verticalCenter
            width: TrendsMetrics.skeletonTitleWidth
            blockHeight: TrendsMetrics.skeletonTitleHeight
        }

        Block {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: TrendsMetrics.skeletonActionWidth
            blockHeight: TrendsMetrics.skeletonActionHeight
        }
    }

    GridLayout {
        objectName: "trendsSkeletonGrid"
        width: skeleton.width
        columns: skeleton.columns
        columnSpacing: TrendsMetrics.skeletonGridSpacing
        rowSpacing: TrendsMetrics.skeletonGridSpacing
        Accessible.ignored: true

        Repeater {
            model: skeleton.cells

            Item {
                id: cell

                required property bool modelData
                required property int index

                objectName: cell.modelData ? "trendsSkeletonCard" : "trendsSkeletonEmpty"
                // An empty cell takes no size in either direction.
                Layout.fillWidth: cell.modelData
                Layout.preferredWidth: cell.modelData ? 1 : 0
                Layout.alignment: Qt.AlignTop
                implicitHeight: cell.modelData ? card.implicitHeight : 0

                Rectangle {
                    anchors.fill: parent
                    visible: cell.modelData
                    radius: Kit.cardRadiusSmall
                    color: Theme.shell.cardSurface
                    border.width: PageMetrics.rowDividerHeight
                    border.color: Theme.page.rule
                }

                Column {
                    id: card

                    visible: cell.modelData
                    width: cell.width

                    Item {
                        width: card.width
                        implicitHeight: TrendsMetrics.skeletonCardPaddingTop + TrendsMetrics.skeletonCardLabelHeight
                            + TrendsMetrics.skeletonCardHeaderBottom

                        Block {
                            x: TrendsMetrics.skeletonCardPaddingH
                            y: TrendsMetrics.skeletonCardPaddingTop
                            width: TrendsMetrics.skeletonCardLabelWidth
                            blockHeight: TrendsMetrics.skeletonCardLabelHeight
                        }

                        Block {
                            x: card.width - TrendsMetrics.skeletonCardPaddingH - width
                            y: TrendsMetrics.skeletonCardPaddingTop
                            width: TrendsMetrics.skeletonCardIconSize
                            blockHeight: TrendsMetrics.skeletonCardIconSize
                            blockRadius: TrendsMetrics.skeletonCardIconRadius
                        }
                    }

                    Column {
                        x: TrendsMetrics.skeletonCardPaddingH
                        width: card.width - 2 * TrendsMetrics.skeletonCardPaddingH
                        bottomPadding: TrendsMetrics.skeletonCardPaddingBottom
                        spacing: TrendsMetrics.skeletonCardSpacing

                        Block {
                            width: TrendsMetrics.skeletonCardValueWidth
                            blockHeight: TrendsMetrics.skeletonCardValueHeight
                        }

                        Block {
                            width: Math.min(parent.width, TrendsMetrics.skeletonCardLineMaxWidth)
                            blockHeight: TrendsMetrics.skeletonCardLineHeight
                        }
                    }
                }
            }
        }
    }
}
