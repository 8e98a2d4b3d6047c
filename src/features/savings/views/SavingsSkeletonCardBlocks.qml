pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A placeholder card's blocks: a label and a badge on one line, then a figure over a short note.
Column {
    id: blocks

    Item {
        width: blocks.width
        height: label.height + SavingsMetrics.skeletonInset + SavingsMetrics.skeletonHeadBottom

        PageSkeletonBlock {
            id: label

            x: SavingsMetrics.skeletonInset
            y: SavingsMetrics.skeletonInset
            width: SavingsMetrics.skeletonLabelWidth
            blockHeight: SavingsMetrics.skeletonLabelHeight
        }

        PageSkeletonBlock {
            x: blocks.width - SavingsMetrics.skeletonInset - width
            y: SavingsMetrics.skeletonInset
            width: SavingsMetrics.skeletonBadgeSize
            blockHeight: SavingsMetrics.skeletonBadgeSize
            blockRadius: SavingsMetrics.skeletonBadgeRadius
        }
    }

    Column {
        x: SavingsMetrics.skeletonInset
        width: blocks.width - 2 * SavingsMetrics.skeletonInset
        bottomPadding: SavingsMetrics.skeletonInset
        spacing: SavingsMetrics.skeletonLineGap

        PageSkeletonBlock {
            width: SavingsMetrics.skeletonFigureWidth
            blockHeight: SavingsMetrics.skeletonFigureHeight
        }

        PageSkeletonBlock {
            width: Math.min(parent.width, SavingsMetrics.skeletonNoteMaxWidth)
            blockHeight: SavingsMetrics.skeletonNoteHeight
        }
    }
}
