pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.Transactions.Exports

// The transaction feed of the account and category details: month headers with their nets, day
// headers and rows, built lazily as they come near the view, then the owner's footer.
ListView {
    id: list

    required property TransactionFeedListModel feed

    model: feed.items
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onWidthChanged: feed.setListWidth(width)
    Component.onCompleted: feed.setListWidth(width)

    delegate: Item {
        id: entry

        required property int index
        required property int kind
        required property string label
        required property string totalText
        required property string title
        required property string note
        required property bool hasSplit
        required property string splitBreakdown
        required property string categoryName
        required property string categoryColor
        required property string categoryIcon
        required property int tint
        required property string amountText
        required property bool amountIsPositive
        required property string amountSpokenText
        required property bool isPending
        required property bool isSelectable
        required property bool isSelected
        required property bool hasOpenQuestion
        required property var tagChips
        required property int moreTagCount
        required property string accessibleLabel

        readonly property bool isMonth: kind === TransactionFeedListModel.MonthHeader
        readonly property bool isDay: kind === TransactionFeedListModel.DayHeader

        width: ListView.view.width
        implicitHeight: isMonth ? monthLabel.implicitHeight + LedgerSheetMetrics.monthInsetTop + LedgerSheetMetrics.monthInsetBottom
                      : isDay ? dayLabel.implicitHeight + LedgerSheetMetrics.dayInsetTop + LedgerSheetMetrics.dayInsetBottom
                      : row.implicitHeight
        height: implicitHeight

        Text {
            id: monthLabel

            visible: entry.isMonth
            x: LedgerSheetMetrics.feedInsetH
            y: LedgerSheetMetrics.monthInsetTop
            text: entry.label
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Title3, Font.DemiBold)
        }

        Text {
            visible: entry.isMonth
            anchors.right: parent.right
            anchors.rightMargin: LedgerSheetMetrics.feedInsetH
            anchors.baseline: monthLabel.baseline
            text: entry.totalText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        Text {
            id: dayLabel

            visible: entry.isDay
            x: LedgerSheetMetrics.feedInsetH
            y: LedgerSheetMetrics.dayInsetTop
            text: entry.label
            textFormat: Text.PlainText
            color: Theme.textSecondary
            opacity: LedgerSheetMetrics.dayOpacity
            font: Theme.textFont(Theme.Caption2, Font.Bold)
        }

        TransactionFeedRow {
            id: row

            width: parent.width
            visible: !entry.isMonth && !entry.isDay
            feed: list.feed
            index: entry.index
            title: entry.title
            note: entry.note
            hasSplit: entry.hasSplit
            splitBreakdown: entry.splitBreakdown
            categoryName: entry.categoryName
            categoryColor: entry.categoryColor
            categoryIcon: entry.categoryIcon
            tint: entry.tint
            amountText: entry.amountText
            amountIsPositive: entry.amountIsPositive
            amountSpokenText: entry.amountSpokenText
            isPending: entry.isPending
            isSelectable: entry.isSelectable
            isSelected: entry.isSelected
            hasOpenQuestion: entry.hasOpenQuestion
            tagChips: entry.tagChips
            moreTagCount: entry.moreTagCount
            accessibleLabel: entry.accessibleLabel
        }
    }
}
