pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Feed

// A feed of transactions embedded in another screen: month headers with their net totals, day
// headers and rows, then the owner's footer. It does not scroll: the owner places it in its own
// scrolling view and names that view `viewport`, so that each row reports when it comes on
// screen (owners page on it). Rows report taps as open or toggleSelection, by transaction id.
Column {
    id: list

    required property TransactionFeedListModel model
    // The owner's scrolling view; without one every row counts as on screen.
    property Flickable viewport: null
    // The owner's footer, drawn after the last entry at the list's width.
    property Item footer: null

    // The span of the list that the viewport shows, in the list's own coordinates.
    readonly property real visibleTop: {
        if (list.viewport === null)
            return 0;
        list.viewport.contentY;
        list.height;
        return list.mapFromItem(list.viewport.contentItem, 0, list.viewport.contentY).y;
    }
    readonly property real visibleBottom: list.viewport === null ? list.height : list.visibleTop + list.viewport.height

    signal open(string transactionId)
    signal toggleSelection(string transactionId)
    signal rowAppeared(string transactionId)

    objectName: "transaction-feed-list"
    // The model decides the category column from the width it is told.
    onWidthChanged: list.model.listWidth = list.width
    Component.onCompleted: {
        list.model.listWidth = list.width;
        list.model.isDark = _private.isDark;
    }

    QtObject {
        id: _private

        // The model resolves the pills' colours for the appearance it is told.
        readonly property bool isDark: Theme.dark

        onIsDarkChanged: list.model.isDark = _private.isDark
    }

    Repeater {
        id: entries

        model: list.model

        delegate: Item {
            id: entry

            required property int index
            required property int kind
            required property string entryId
            required property string label
            required property string totalText
            required property string title
            required property bool isPending
            required property string accountName
            required property string note
            required property string splitBreakdown
            required property string splitAccessibleName
            required property var tags
            required property string extraTagText
            required property var pills
            required property bool isSplit
            required property string amountText
            required property bool isInflow
            required property string amountAccessibleName
            required property string accessibleName
            required property bool isSelectable
            required property bool isSelected
            required property bool hasOpenQuestion
            required property int tap

            readonly property bool isRow: entry.kind === TransactionFeedListModel.Row
            // A new entry sits at the top until the column places it: it is not on screen yet.
            readonly property bool isPlaced: entry.index === 0 || entry.y > 0
            readonly property bool onScreen: entry.isRow && entry.isPlaced && entry.y + entry.height >= list.visibleTop
                                             && entry.y <= list.visibleBottom

            width: list.width
            implicitHeight: entry.kind === TransactionFeedListModel.MonthHeader ? month.height
                            : entry.kind === TransactionFeedListModel.DayHeader ? day.implicitHeight : feedRow.implicitHeight
            height: implicitHeight
            onOnScreenChanged: {
                if (entry.onScreen)
                    list.rowAppeared(entry.entryId);
            }

            Item {
                id: month

                objectName: "transaction-feed-month"
                visible: entry.kind === TransactionFeedListModel.MonthHeader
                x: TransactionFeedMetrics.monthPaddingH
                width: parent.width - 2 * TransactionFeedMetrics.monthPaddingH
                height: monthLabel.height + TransactionFeedMetrics.monthPaddingTop + TransactionFeedMetrics.monthPaddingBottom
                Accessible.role: Accessible.Heading
                Accessible.name: entry.label

                Text {
                    id: monthLabel

                    y: TransactionFeedMetrics.monthPaddingTop
                    width: parent.width - monthTotal.implicitWidth
                    text: entry.label
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.feed.ink
                    font: Theme.displayFont(Theme.Title3, Font.DemiBold)
                    Accessible.ignored: true
                }

                Text {
                    id: monthTotal

                    anchors.right: parent.right
                    anchors.baseline: monthLabel.baseline
                    text: entry.totalText
                    textFormat: Text.PlainText
                    color: Theme.feed.secondary
                    font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                    Accessible.ignored: true
                }
            }

            Text {
                id: day

                objectName: "transaction-feed-day"
                visible: entry.kind === TransactionFeedListModel.DayHeader
                x: TransactionFeedMetrics.monthPaddingH
                width: parent.width - 2 * TransactionFeedMetrics.monthPaddingH
                topPadding: TransactionFeedMetrics.dayPaddingTop
                bottomPadding: TransactionFeedMetrics.dayPaddingBottom
                text: entry.label
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.feed.secondary
                opacity: TransactionFeedMetrics.dayOpacity
                font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.Bold), 0, true)
                Accessible.role: Accessible.Heading
                Accessible.name: entry.label
            }

            TransactionRow {
                id: feedRow

                objectName: "transaction-feed-row"
                visible: entry.isRow
                width: parent.width
                density: list.model.density
                selection: list.model.selection
                title: entry.title
                isPending: entry.isPending
                accountName: entry.accountName
                accountInline: false
                note: entry.note
                splitBreakdown: entry.splitBreakdown
                splitAccessibleName: entry.splitAccessibleName
                tags: entry.tags
                extraTagText: entry.extraTagText
                pills: entry.pills
                isSplit: entry.isSplit
                amountText: entry.amountText
                isInflow: entry.isInflow
                amountAccessibleName: entry.amountAccessibleName
                accessibleName: entry.accessibleName
                isSelectable: entry.isSelectable
                isSelected: entry.isSelected
                hasOpenQuestion: entry.hasOpenQuestion
                categoryWidth: list.model.hasWideCategoryColumn ? TransactionFeedMetrics.categoryWideWidth
                                                                : TransactionFeedMetrics.categoryNarrowWidth
                amountWidth: TransactionFeedMetrics.amountWidth
                trailingGap: TransactionRowMetrics.compactRowSpacing
                rowCursor: entry.tap === TransactionFeedListModel.Nothing ? Qt.ArrowCursor : Qt.PointingHandCursor
                onRowClicked: {
                    if (entry.tap === TransactionFeedListModel.Open)
                        list.open(entry.entryId);
                    else if (entry.tap === TransactionFeedListModel.ToggleSelection)
                        list.toggleSelection(entry.entryId);
                }
            }
        }
    }

    Item {
        id: footerSlot

        objectName: "transaction-feed-footer"
        width: list.width
        height: list.footer === null ? 0 : list.footer.height
    }

    Binding {
        when: list.footer !== null
        target: list.footer
        property: "parent"
        value: footerSlot
    }

    Binding {
        when: list.footer !== null
        target: list.footer
        property: "width"
        value: list.width
    }
}
