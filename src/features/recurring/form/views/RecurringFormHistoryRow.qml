pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// One transaction linked to the series: its category's badge, the merchant (or description)
// over the date and account, and the amount, green for money coming in.
Item {
    id: row

    required property string rowId
    required property string title
    required property string detail
    required property string amount
    required property string spokenAmount
    required property bool isIncome
    required property string icon
    required property string colorHex
    required property bool showsDivider

    implicitHeight: content.implicitHeight + 2 * RecurringFormMetrics.historyRowPadding

    Rectangle {
        visible: row.showsDivider
        width: parent.width
        height: Kit.hairlineWidth
        color: Theme.hairline
        opacity: RecurringFormMetrics.historyDividerOpacity
    }

    Item {
        id: content

        x: RecurringFormMetrics.historyRowPadding
        width: row.width - 2 * RecurringFormMetrics.historyRowPadding
        height: Math.max(badge.height, texts.implicitHeight, amountText.implicitHeight)
        implicitHeight: height
        anchors.verticalCenter: parent.verticalCenter

        CategoryIconBadge {
            id: badge

            anchors.verticalCenter: parent.verticalCenter
            icon: row.icon
            color: Theme.colorFromHex(row.colorHex, Theme.accent)
            size: RecurringFormMetrics.historyBadgeSize
        }

        Column {
            id: texts

            anchors.left: badge.right
            anchors.leftMargin: RecurringFormMetrics.historyRowSpacing
            // The flexible gap before the amount is at least its own width and the two spacings.
            anchors.right: amountText.left
            anchors.rightMargin: 2 * RecurringFormMetrics.historyRowSpacing + RecurringFormMetrics.historyMinGap
            anchors.verticalCenter: parent.verticalCenter
            spacing: RecurringFormMetrics.historyTextSpacing

            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
            }

            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        Text {
            id: amountText

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.amount
            textFormat: Text.PlainText
            color: row.isIncome ? Theme.positive : Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
            Accessible.role: Accessible.StaticText
            Accessible.name: row.spokenAmount
        }
    }
}
