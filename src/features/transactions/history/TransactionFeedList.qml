pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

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

    delegate: Loader {
        id: entry

        required property int index
        required property int kind
        required property var model

        width: ListView.view.width
        sourceComponent: kind === TransactionFeedListModel.MonthHeader ? monthHeader
                       : kind === TransactionFeedListModel.DayHeader ? dayHeader : rowView

        Component {
            id: monthHeader

            Item {
                implicitHeight: monthLabel.implicitHeight + LedgerSheetMetrics.monthInsetTop + LedgerSheetMetrics.monthInsetBottom

                Text {
                    id: monthLabel

                    x: LedgerSheetMetrics.feedInsetH
                    y: LedgerSheetMetrics.monthInsetTop
                    text: entry.model.label
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.displayFont(Theme.Title3, Font.DemiBold)
                }

                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: LedgerSheetMetrics.feedInsetH
                    anchors.baseline: monthLabel.baseline
                    text: entry.model.totalText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                }
            }
        }

        Component {
            id: dayHeader

            Item {
                implicitHeight: dayLabel.implicitHeight + LedgerSheetMetrics.dayInsetTop + LedgerSheetMetrics.dayInsetBottom

                Text {
                    id: dayLabel

                    x: LedgerSheetMetrics.feedInsetH
                    y: LedgerSheetMetrics.dayInsetTop
                    text: entry.model.label
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    opacity: LedgerSheetMetrics.dayOpacity
                    font: Theme.textFont(Theme.Caption2, Font.Bold)
                }
            }
        }

        Component {
            id: rowView

            TransactionFeedRow {
                feed: list.feed
                index: entry.index
                title: entry.model.title
                note: entry.model.note
                hasSplit: entry.model.hasSplit
                splitBreakdown: entry.model.splitBreakdown
                categoryName: entry.model.categoryName
                categoryColor: entry.model.categoryColor
                categoryIcon: entry.model.categoryIcon
                tint: entry.model.tint
                amountText: entry.model.amountText
                amountIsPositive: entry.model.amountIsPositive
                amountSpokenText: entry.model.amountSpokenText
                isPending: entry.model.isPending
                isSelectable: entry.model.isSelectable
                isSelected: entry.model.isSelected
                hasOpenQuestion: entry.model.hasOpenQuestion
                tagChips: entry.model.tagChips
                moreTagCount: entry.model.moreTagCount
                accessibleLabel: entry.model.accessibleLabel
            }
        }
    }
}
