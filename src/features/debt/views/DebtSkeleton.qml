pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The page's placeholder while its first data loads: a title and a button block, then eight
// cards in rows of `columns`, pulsing.
Column {
    id: skeleton

    property int columns: 3

    objectName: "page-skeleton"
    spacing: DebtMetrics.skeletonSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Loading debts")

    PagePulse {
        target: skeleton
        low: 0.5
        duration: 2
    }

    Item {
        width: skeleton.width
        height: DebtMetrics.skeletonButtonHeight

        PageSkeletonBlock {
            anchors.verticalCenter: parent.verticalCenter
            width: DebtMetrics.skeletonTitleWidth
            blockHeight: DebtMetrics.skeletonTitleHeight
            blockRadius: DebtMetrics.skeletonBlockRadius
        }

        PageSkeletonBlock {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: DebtMetrics.skeletonButtonWidth
            blockHeight: DebtMetrics.skeletonButtonHeight
            blockRadius: DebtMetrics.skeletonBlockRadius
        }
    }

    Grid {
        columns: Math.max(1, skeleton.columns)
        columnSpacing: DebtMetrics.skeletonSpacing
        rowSpacing: DebtMetrics.skeletonSpacing

        Repeater {
            model: 8

            Rectangle {
                width: (skeleton.width - (Math.max(1, skeleton.columns) - 1) * DebtMetrics.skeletonSpacing) / Math.max(1, skeleton.columns)
                height: DebtMetrics.skeletonCardHeight
                radius: Kit.cardRadius
                color: Theme.page.skeleton
            }
        }
    }
}
