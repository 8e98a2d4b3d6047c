pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Feed

// One transaction of the feed: in bulk mode the selection circle, then the title block (title
// with the open-question mark, note, split line, tags), the category pill and the amount. The
// whole row is the button; the model decides what a tap means and the row reports it.
Item {
    id: row

    required property string title
    required property bool isPending
    required property string note
    required property bool hasSplit
    required property string splitBreakdown
    required property string splitAccessibleName
    required property var tags
    required property string extraTagText
    required property string categoryName
    required property string categoryIcon
    required property string categoryColor
    required property int tint
    required property string amountText
    required property bool isInflow
    required property string amountAccessibleName
    required property string accessibleName
    required property bool isSelectable
    required property bool isSelected
    required property bool hasOpenQuestion
    required property int tap
    required property bool isBulkMode
    required property bool hasWideCategoryColumn

    signal open()
    signal toggleSelection()

    function tintColor(value: int): color {
        switch (value) {
        case TransactionFeedListModel.Income:
            return Theme.feed.income;
        case TransactionFeedListModel.Expense:
            return Theme.feed.expense;
        case TransactionFeedListModel.Refund:
            return Theme.feed.refund;
        case TransactionFeedListModel.Transfer:
            return Theme.feed.transfer;
        case TransactionFeedListModel.CardPayment:
            return Theme.feed.neutral;
        default:
            return Theme.feed.accent;
        }
    }

    objectName: "transaction-feed-row"
    implicitHeight: content.implicitHeight + 2 * TransactionFeedMetrics.rowPaddingV
    opacity: row.isBulkMode && !row.isSelectable ? TransactionFeedMetrics.dimmedRowOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: row.accessibleName
    Accessible.selectable: row.isBulkMode
    Accessible.selected: row.isSelected

    MouseArea {
        anchors.fill: parent
        cursorShape: row.tap === TransactionFeedListModel.Nothing ? Qt.ArrowCursor : Qt.PointingHandCursor
        onClicked: {
            if (row.tap === TransactionFeedListModel.Open)
                row.open();
            else if (row.tap === TransactionFeedListModel.ToggleSelection)
                row.toggleSelection();
        }
    }

    Row {
        id: content

        x: TransactionFeedMetrics.rowPaddingH
        y: TransactionFeedMetrics.rowPaddingV
        width: row.width - 2 * TransactionFeedMetrics.rowPaddingH
        spacing: TransactionFeedMetrics.transactionFeedRowSpacing

        KitSymbol {
            id: circle

            objectName: "transaction-feed-circle"
            visible: row.isBulkMode
            anchors.verticalCenter: parent.verticalCenter
            name: row.isSelected ? "circle-check" : "circle"
            size: TransactionFeedMetrics.circleSize
            tint: row.isSelected ? Theme.feed.accent : Theme.feed.secondary
            stroke: row.isSelected ? 2 : 0
            opacity: row.isSelected ? 1 : (row.isSelectable ? TransactionFeedMetrics.circleOpacity : TransactionFeedMetrics.circleDimmedOpacity)
        }

        Column {
            id: titleBlock

            anchors.verticalCenter: parent.verticalCenter
            width: content.width - category.width - amount.width - 2 * content.spacing
                   - (circle.visible ? circle.width + content.spacing : 0)
            spacing: TransactionFeedMetrics.titleBlockSpacing

            Row {
                width: parent.width
                spacing: TransactionFeedMetrics.titleLineSpacing

                Text {
                    objectName: "transaction-feed-title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, parent.width - (question.visible ? question.width + parent.spacing : 0))
                    text: row.title
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.feed.ink
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold, false, row.isPending)
                }

                KitSymbol {
                    id: question

                    objectName: "transaction-feed-question"
                    visible: row.hasOpenQuestion
                    anchors.verticalCenter: parent.verticalCenter
                    name: "message-circle-question-mark"
                    size: Theme.scaledSymbolSize(TransactionFeedMetrics.questionSize)
                    tint: Theme.feed.accent
                    stroke: 2
                    Accessible.ignored: false
                    Accessible.name: qsTr("Open question")
                }
            }

            Text {
                visible: row.note !== ""
                width: parent.width
                text: row.note
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.feed.secondary
                opacity: TransactionFeedMetrics.noteOpacity
                font: Theme.textFont(Theme.Caption2, Font.Normal)
            }

            Row {
                objectName: "transaction-feed-split"
                visible: row.hasSplit
                width: parent.width
                spacing: TransactionFeedMetrics.splitSpacing
                Accessible.role: Accessible.StaticText
                Accessible.name: row.splitAccessibleName

                Text {
                    id: splitWord

                    text: qsTr("Split")
                    textFormat: Text.PlainText
                    color: Theme.accentText
                    font: Theme.textFont(Theme.Caption2, Font.DemiBold)
                    Accessible.ignored: true
                }

                Text {
                    width: Math.max(0, parent.width - splitWord.width - parent.spacing)
                    text: row.splitBreakdown
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.feed.secondary
                    font: Theme.textFont(Theme.Caption2, Font.Normal)
                    Accessible.ignored: true
                }
            }

            TransactionTagChips {
                visible: row.tags.length > 0
                tags: row.tags
                extraTagText: row.extraTagText
            }
        }

        Item {
            id: category

            anchors.verticalCenter: parent.verticalCenter
            width: row.hasWideCategoryColumn ? TransactionFeedMetrics.categoryWideWidth : TransactionFeedMetrics.categoryNarrowWidth
            height: pill.height

            CategoryPill {
                id: pill

                objectName: "transaction-feed-category"
                name: row.categoryName
                icon: row.categoryIcon
                colorText: row.categoryColor
                fallbackTint: row.tintColor(row.tint)
                maximumNameWidth: row.hasWideCategoryColumn ? TransactionFeedMetrics.pillNameWideWidth
                                                            : TransactionFeedMetrics.pillNameNarrowWidth
            }
        }

        Text {
            id: amount

            objectName: "money-flow-amount"
            anchors.verticalCenter: parent.verticalCenter
            width: TransactionFeedMetrics.amountWidth
            horizontalAlignment: Text.AlignRight
            text: row.amountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            fontSizeMode: Text.HorizontalFit
            minimumPointSize: Math.max(1, font.pointSize * TransactionFeedMetrics.amountMinimumScale)
            minimumPixelSize: Math.max(1, font.pixelSize * TransactionFeedMetrics.amountMinimumScale)
            color: row.isInflow ? Theme.positive : Theme.textPrimary
            font: Theme.textFont(Theme.Footnote, Font.DemiBold, true)
            Accessible.name: row.amountAccessibleName
        }
    }
}
