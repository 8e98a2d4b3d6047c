pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.Transactions.Exports

// One transaction of the feed: the selection circle in bulk mode, the title block (title, note,
// split line, tag chips), the category pill and the amount. Everything shown is decided by the
// feed's model; a tap goes back to it.
Item {
    id: row

    required property TransactionFeedListModel feed
    required property int index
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

    readonly property color tintColor: {
        switch (row.tint) {
        case TransactionFeedListModel.TintIncome: return Theme.positive;
        case TransactionFeedListModel.TintExpense: return Theme.negative;
        case TransactionFeedListModel.TintRefund: return Theme.warning;
        case TransactionFeedListModel.TintTransfer: return Theme.accentSecondary;
        case TransactionFeedListModel.TintCardPayment: return Theme.textSecondary;
        default: return Theme.accent;
        }
    }

    implicitHeight: Math.max(titleBlock.implicitHeight, pill.implicitHeight) + 2 * LedgerSheetMetrics.rowInsetV
    opacity: row.feed.isBulkMode && !row.isSelectable ? LedgerSheetMetrics.unselectableOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: accessibleLabel
    Accessible.selected: row.feed.isBulkMode && row.isSelected

    // Headers share the delegate and keep their row hidden; only a shown row reports.
    Component.onCompleted: {
        if (row.visible)
            row.feed.rowAppeared(row.index);
    }

    LucideIcon {
        id: circle

        x: LedgerSheetMetrics.feedInsetH
        anchors.verticalCenter: parent.verticalCenter
        visible: row.feed.isBulkMode
        name: row.isSelected ? "circle-check" : "circle"
        size: LedgerSheetMetrics.tagCheckSize
        color: row.isSelected ? Theme.accent : Theme.textSecondary
        opacity: row.isSelected ? 1 : (row.isSelectable ? LedgerSheetMetrics.circleSelectableOpacity
                                                        : LedgerSheetMetrics.circleUnselectableOpacity)
        Accessible.ignored: true
    }

    Column {
        id: titleBlock

        anchors.left: row.feed.isBulkMode ? circle.right : parent.left
        anchors.leftMargin: row.feed.isBulkMode ? LedgerSheetMetrics.rowSpacing9 : LedgerSheetMetrics.feedInsetH
        anchors.right: pillBox.left
        anchors.rightMargin: LedgerSheetMetrics.rowSpacing9
        anchors.verticalCenter: parent.verticalCenter
        spacing: LedgerSheetMetrics.titleBlockSpacing

        Row {
            width: parent.width
            spacing: LedgerSheetMetrics.titleLineSpacing

            Text {
                width: Math.min(implicitWidth, parent.width
                                - (questionIcon.visible ? questionIcon.width + LedgerSheetMetrics.titleLineSpacing : 0))
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, Font.DemiBold, false, row.isPending)
            }

            LucideIcon {
                id: questionIcon

                anchors.verticalCenter: parent.verticalCenter
                visible: row.hasOpenQuestion
                name: "message-circle-question"
                size: LedgerSheetMetrics.questionIconSize
                color: Theme.accent
                Accessible.name: "Open question"
            }
        }

        Text {
            width: parent.width
            visible: row.note !== ""
            text: row.note
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            opacity: LedgerSheetMetrics.noteOpacity
            font: Theme.textFont(Theme.Caption2)
        }

        Row {
            width: parent.width
            visible: row.hasSplit
            spacing: LedgerSheetMetrics.splitLineSpacing
            Accessible.name: "Split: " + row.splitBreakdown

            Text {
                text: "Split"
                color: Theme.accentText
                font: Theme.textFont(Theme.Caption2, Font.DemiBold)
            }

            Text {
                width: parent.width - x
                text: row.splitBreakdown
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2)
            }
        }

        Row {
            visible: row.tagChips.length > 0
            spacing: LedgerSheetMetrics.chipRowSpacing

            Repeater {
                model: row.tagChips

                Rectangle {
                    id: chip

                    required property var modelData

                    width: chipRow.implicitWidth + 2 * LedgerSheetMetrics.chipInsetHSmall
                    height: chipRow.implicitHeight + 2 * LedgerSheetMetrics.chipInsetVSmall
                    radius: height / 2
                    color: Theme.accentSoft

                    Row {
                        id: chipRow

                        anchors.centerIn: parent
                        spacing: LedgerSheetMetrics.chipContentSpacing

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: LedgerSheetMetrics.chipDotSize
                            height: width
                            radius: width / 2
                            color: chip.modelData.dotColor !== "" ? chip.modelData.dotColor : Theme.textSecondary
                        }

                        Text {
                            text: chip.modelData.name
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Caption2, Font.DemiBold)
                        }
                    }
                }
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.moreTagCount > 0
                text: "+" + row.moreTagCount
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2, Font.DemiBold)
            }
        }
    }

    Item {
        id: pillBox

        anchors.right: amount.left
        anchors.verticalCenter: parent.verticalCenter
        width: row.feed.categoryColumnWidth
        height: pill.implicitHeight

        CategoryPill {
            id: pill

            name: row.categoryName
            icon: row.categoryIcon
            colorText: row.categoryColor
            fallbackTint: row.tintColor
            maximumNameWidth: row.feed.categoryNameWidth
        }
    }

    Text {
        id: amount

        objectName: "money-flow-amount"
        anchors.right: parent.right
        anchors.rightMargin: LedgerSheetMetrics.feedInsetH
        anchors.verticalCenter: parent.verticalCenter
        width: LedgerSheetMetrics.amountWidth
        horizontalAlignment: Text.AlignRight
        text: row.amountText
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: LedgerSheetMetrics.amountMinimumPixelSize
        color: row.amountIsPositive ? Theme.positive : Theme.textPrimary
        font: Theme.textFont(Theme.Footnote, Font.DemiBold)
        Accessible.name: row.amountSpokenText
    }

    TapHandler {
        enabled: row.visible
        onTapped: row.feed.activate(row.index)
    }
}
