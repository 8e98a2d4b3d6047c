pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// A pulsing stand-in of a transaction row while the first page loads.
Rectangle {
    id: row

    implicitHeight: content.implicitHeight + 2 * AccountDetailMetrics.skeletonPadding
    radius: Kit.cardRadiusLarge
    color: AccountDetailPalette.cardSurface
    border.width: 1
    border.color: AccountDetailPalette.hairline

    Row {
        id: content

        x: AccountDetailMetrics.skeletonPadding
        y: AccountDetailMetrics.skeletonPadding
        width: row.width - 2 * AccountDetailMetrics.skeletonPadding
        spacing: Kit.rowSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: AccountDetailMetrics.skeletonCircle
            height: width
            radius: width / 2
            color: AccountDetailPalette.pillFill
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: content.width - AccountDetailMetrics.skeletonCircle - AccountDetailMetrics.skeletonAmountWidth - 2 * content.spacing
            spacing: AccountDetailMetrics.skeletonLineSpacing

            Rectangle {
                width: AccountDetailMetrics.skeletonTitleWidth
                height: AccountDetailMetrics.skeletonTitleHeight
                radius: AccountDetailMetrics.skeletonRadius
                color: AccountDetailPalette.pillFill
            }

            Rectangle {
                width: AccountDetailMetrics.skeletonDetailWidth
                height: AccountDetailMetrics.skeletonDetailHeight
                radius: AccountDetailMetrics.skeletonRadius
                color: AccountDetailPalette.pillFill
            }
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: AccountDetailMetrics.skeletonAmountWidth
            height: AccountDetailMetrics.skeletonAmountHeight
            radius: AccountDetailMetrics.skeletonRadius
            color: AccountDetailPalette.pillFill
        }
    }

    AccountDetailPulse {
        target: row
    }
}
