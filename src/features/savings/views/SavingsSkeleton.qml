pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The savings page while it loads: a header of two blocks over eight placeholder cards in the
// page's columns, pulsing.
Column {
    id: skeleton

    required property int columns

    objectName: "page-skeleton"
    spacing: SavingsMetrics.skeletonGap
    Accessible.role: Accessible.Indicator
    Accessible.name: qsTr("Loading savings")

    PagePulse {
        target: skeleton
        low: SavingsMetrics.skeletonPulseLow
        duration: SavingsMetrics.skeletonPulsePeriod
    }

    Item {
        width: skeleton.width
        height: wideBlock.height

        PageSkeletonBlock {
            id: wideBlock

            width: SavingsMetrics.skeletonTitleWidth
            blockHeight: SavingsMetrics.skeletonTitleHeight
        }

        PageSkeletonBlock {
            anchors.right: parent.right
            width: SavingsMetrics.skeletonActionWidth
            blockHeight: SavingsMetrics.skeletonActionHeight
        }
    }

    ColumnGrid {
        width: skeleton.width
        columns: skeleton.columns
        spacing: SavingsMetrics.skeletonGap

        Repeater {
            model: SavingsMetrics.skeletonCards

            delegate: Rectangle {
                implicitWidth: 1
                implicitHeight: cardBlocks.implicitHeight
                radius: Kit.cardRadiusSmall
                color: Theme.page.panel
                border.width: Kit.hairlineWidth
                border.color: SavingsPalette.hairline
                Accessible.ignored: true

                SavingsSkeletonCardBlocks {
                    id: cardBlocks

                    width: parent.width
                }
            }
        }
    }
}
