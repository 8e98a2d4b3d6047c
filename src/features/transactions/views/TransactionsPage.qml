import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.LedgerKit.Feed

// The ledger: months with their pinned headers, days and rows, with what surrounds them (the
// offline note, the search header, the footers, the skeleton and the empty states), the bulk
// bar over the bottom and the page's alert. It draws the page model and reports clicks to it.
Item {
    id: root

    required property TransactionsPageModel model
    property real windowWidth: width
    // What Tab from the header's search reaches: the rows, whose arrows move the keyboard ring.
    readonly property Item keyboardList: list

    signal pickRowCategory(string rowId, Item chip)
    signal pickBulkCategory(Item anchor)

    objectName: "transactions.page"

    Binding {
        root.model.layout.windowWidth: root.windowWidth
        root.model.layout.rowWidth: list.contentColumnWidth
        root.model.pageWidth: root.width
        root.model.isDark: Theme.dark
    }

    // The list's header, footer and month headers are components the list makes itself, which
    // Qt 6.4 refuses to make bound; they reach the page through its ids instead.
    // qmllint disable unqualified
    ListView {
        id: list

        objectName: "transactionsFeed"
        anchors.fill: parent
        leftMargin: Math.max(LedgerMetrics.pagePaddingH, (width - LedgerMetrics.pageMaxWidth) / 2 + LedgerMetrics.pagePaddingH)
        rightMargin: leftMargin
        bottomMargin: root.model.showsBulkBar ? LedgerMetrics.pageBottomWithBar : LedgerMetrics.pageBottom
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: root.model.feed
        // Rows are made as they show, none ahead in the background: a search that narrows the
        // feed takes away a row still being made, and the view asked to cancel a row past the list.
        cacheBuffer: 0
        visible: root.model.content === TransactionsPageModel.Rows
        focus: true
        activeFocusOnTab: true

        function moveKeyboardRow(step: int): void {
            const index = root.model.moveKeyboardRow(step);
            if (index >= 0)
                positionViewAtIndex(index, ListView.Contain);
        }

        Keys.onUpPressed: moveKeyboardRow(-1)
        Keys.onDownPressed: moveKeyboardRow(1)
        Keys.onReturnPressed: root.model.openKeyboardRow()
        Keys.onEnterPressed: root.model.openKeyboardRow()

        readonly property real contentColumnWidth: width - leftMargin - rightMargin

        // Each month's header stays pinned while its days scroll under it.
        section.property: "monthKey"
        section.criteria: ViewSection.FullString
        section.labelPositioning: ViewSection.InlineLabels | ViewSection.CurrentLabelAtStart
        section.delegate: Item {
            id: monthSection

            required property string section
            readonly property var texts: {
                void root.model.feed.revision;
                return root.model.feed.monthTexts(section);
            }

            // A month after the first keeps the previous month's closing space above it.
            readonly property real gap: texts.isFirst ? 0 : LedgerMetrics.monthFooter

            width: list.contentColumnWidth
            height: header.implicitHeight + gap

            Rectangle {
                anchors.fill: parent
                color: Theme.desktop.canvas
            }

            TransactionMonthHeader {
                id: header

                y: monthSection.gap
                width: parent.width
                label: monthSection.texts.label
                incomeText: monthSection.texts.incomeText
                outflowText: monthSection.texts.outflowText
                scopeNote: monthSection.texts.scopeNote
                netText: monthSection.texts.netText
            }
        }

        header: Column {
            width: list.contentColumnWidth

            TransactionsOfflineNote {
                visible: root.model.showsOfflineNote
                text: qsTr("Showing loaded results \u2014 connect to search older transactions.")
            }

            Flow {
                visible: root.model.showsSearchHeader && root.model.matchedCategories.length > 0
                width: parent.width
                spacing: Kit.headerSpacing
                bottomPadding: Kit.headerSpacing

                Repeater {
                    model: root.model.matchedCategories

                    delegate: SearchCategoryChip {
                        required property var modelData

                        name: modelData.name
                        emoji: modelData.emoji
                        isScoped: modelData.isScoped
                        scopeText: modelData.scopeText
                        onClicked: root.model.toggleCategoryFilter(modelData.id)
                    }
                }
            }

            TransactionsSearchSummary {
                visible: root.model.showsSearchHeader
                width: parent.width
                mainText: root.model.searchSummaryText
                secondaryText: root.model.searchSecondaryText
                totalText: root.model.searchTotalText
            }

            Item {
                visible: root.model.showsSearchHeader
                width: 1
                height: LedgerMetrics.searchHeaderBottom
            }
        }

        footer: Item {
            width: list.contentColumnWidth
            height: footerColumn.implicitHeight + LedgerMetrics.monthFooter

            Column {
                id: footerColumn

                width: parent.width

                TransactionsFooterText {
                    visible: root.model.footer === TransactionsPageModel.Progress || root.model.footer === TransactionsPageModel.EndOfList
                    width: parent.width
                    text: root.model.footerText
                    size: root.model.footer === TransactionsPageModel.EndOfList ? LedgerMetrics.footerEndSize : LedgerMetrics.footerSize
                    weight: root.model.footer === TransactionsPageModel.EndOfList ? Font.Medium : Font.Normal
                }

                TransactionsPagingFailedFooter {
                    visible: root.model.footer === TransactionsPageModel.PagingFailed
                    width: parent.width
                    onRetry: root.model.retryPaging()
                }

                Item {
                    id: sentinel

                    objectName: "transactionsSentinel"
                    visible: root.model.footer === TransactionsPageModel.Sentinel
                    width: parent.width
                    height: LedgerMetrics.sentinelHeight
                    onVisibleChanged: root.model.setSentinelVisible(sentinel.visible)
                    Component.onCompleted: root.model.setSentinelVisible(sentinel.visible)
                }
            }
        }

        // One delegate for every kind: Qt 6.4's qmllint cannot read DelegateChooser's type.
        delegate: Item {
            id: entry

            required property int kind
            required property var entryId
            required property var label
            required property var isFirstInMonth
            required property var title
            required property var isPending
            required property var accountName
            required property var tags
            required property var extraTagText
            required property var pills
            required property var isSplit
            required property var isTransfer
            required property var isLinked
            required property var amountText
            required property var isInflow
            required property var chipAccessibleName
            required property var splitAccessibleName
            required property var note
            required property var splitBreakdown
            required property var isSelectable
            required property bool isSelected
            required property bool hasOpenQuestion
            required property string accessibleTitle

            readonly property bool isRow: kind === TransactionsFeedModel.Row
            readonly property bool isDay: kind === TransactionsFeedModel.DayHeader
            readonly property string key: entry.entryId ?? ""

            width: list.contentColumnWidth
            // A month's header is its pinned section, drawn by the list.
            height: isRow ? transaction.implicitHeight + LedgerMetrics.rowTopPadding : (isDay ? day.implicitHeight : 0)

            TransactionDayHeader {
                id: day

                visible: entry.isDay
                label: entry.isDay ? entry.label : ""
                isFirstInMonth: entry.isDay && entry.isFirstInMonth === true
            }

            TransactionRow {
                id: transaction

                visible: entry.isRow
                y: LedgerMetrics.rowTopPadding
                width: parent.width
                density: root.model.feed.density
                selection: root.model.feed.selection
                title: entry.isRow ? entry.title : ""
                isPending: entry.isRow && entry.isPending
                accountName: entry.isRow ? entry.accountName : ""
                note: entry.isRow ? entry.note : ""
                splitBreakdown: entry.isRow ? entry.splitBreakdown : ""
                tags: entry.isRow ? entry.tags : []
                extraTagText: entry.isRow ? entry.extraTagText : ""
                pills: entry.isRow ? entry.pills : []
                isSplit: entry.isRow && entry.isSplit
                isTransfer: entry.isRow && entry.isTransfer
                isSelectable: entry.isRow && entry.isSelectable
                amountText: entry.isRow ? entry.amountText : ""
                isInflow: entry.isRow && entry.isInflow
                chipAccessibleName: entry.isRow ? entry.chipAccessibleName : ""
                splitAccessibleName: entry.isRow ? entry.splitAccessibleName : ""
                categoryWidth: root.model.layout.fittedCategoryWidth
                amountWidth: root.model.layout.amountWidth
                trailingGap: root.model.layout.trailingGap
                accountInline: root.model.layout.accountInline
                isSelected: entry.isSelected
                hasOpenQuestion: entry.hasOpenQuestion
                isKeyboardCurrent: list.activeFocus && entry.isRow && entry.key === root.model.keyboardRowId
                accessibleTitle: entry.accessibleTitle
                transferChipHelp: qsTr("Transfer and credit card payment categories are fixed")
                onTitleClicked: root.model.titleClicked(entry.key)
                onRowClicked: root.model.rowClicked(entry.key)
                onChipClicked: {
                    if (root.model.chipClicked(entry.key))
                        root.pickRowCategory(entry.key, transaction.categoryChip);
                }
                Component.onCompleted: {
                    if (entry.isRow)
                        root.model.rowShown(entry.key);
                }
            }
        }
    }
    // qmllint enable unqualified

    TransactionsSkeleton {
        visible: root.model.content === TransactionsPageModel.Skeleton
        x: list.leftMargin
        width: list.contentColumnWidth
        categoryWidth: root.model.layout.fittedCategoryWidth
        amountWidth: root.model.layout.amountWidth
        trailingGap: root.model.layout.trailingGap
        accountInline: root.model.layout.accountInline
    }

    TransactionsEmptyText {
        visible: root.model.content === TransactionsPageModel.Message
        width: root.width
        text: root.model.contentText
    }

    Column {
        objectName: "transactionsNoResults"
        visible: root.model.content === TransactionsPageModel.NoResults
        width: root.width
        topPadding: LedgerMetrics.emptyPaddingV
        spacing: LedgerMetrics.emptyPaddingH

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.contentText
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.manrope(LedgerMetrics.emptySize, Font.Normal)
        }

        PageButton {
            anchors.horizontalCenter: parent.horizontalCenter
            title: qsTr("Add Your First Transaction")
            iconName: "plus"
            isOutlined: true
            buttonHeight: LedgerMetrics.outlineHeight
            leftPadding: LedgerMetrics.outlinePaddingH
            textSize: LedgerMetrics.summarySize
            iconSize: LedgerMetrics.headerIcon
            onClicked: root.model.openAddTransaction()
        }
    }

    TransactionsBulkBar {
        id: bulkBar

        readonly property real available: root.width - LedgerMetrics.barPadding - LedgerMetrics.barTrailing

        visible: opacity > 0
        opacity: root.model.showsBulkBar ? 1 : 0
        x: LedgerMetrics.barPadding + Math.max(0, (available - width) / 2)
        y: root.height - height - LedgerMetrics.barPadding + (root.model.showsBulkBar ? 0 : height)
        width: Math.min(LedgerMetrics.barMaxWidth, available)
        countText: root.model.bulkCountText
        selectedLabel: root.model.bulkSelectedLabel
        categoryName: root.model.bulkCategoryName
        categoryIcon: root.model.bulkCategoryIcon
        categoryDot: root.model.bulkCategoryDot
        updateLabel: root.model.bulkUpdateLabel
        markLabel: root.model.bulkMarkLabel
        canUpdate: root.model.canUpdateCategory
        canMark: root.model.canMarkTransfers
        limitLine: root.model.bulkLimitLine
        toggleLabel: root.model.bulkToggleLabel
        onPickCategory: (anchor) => root.pickBulkCategory(anchor)
        onUpdateCategory: root.model.applyBulkCategory()
        onMarkTransfers: root.model.markSelectedAsTransfers()
        onToggleVisible: root.model.toggleVisibleSelection()
        onClearSelection: root.model.clearSelection()
        onExitBulk: root.model.toggleBulkMode()

        Behavior on opacity {
            enabled: !Theme.reduceMotion

            NumberAnimation {
                duration: LedgerMetrics.barMotion * Kit.motionScale
                easing.type: Easing.OutCubic
            }
        }
        Behavior on y {
            enabled: !Theme.reduceMotion

            NumberAnimation {
                duration: LedgerMetrics.barMotion * Kit.motionScale
                easing.type: Easing.OutCubic
            }
        }
    }

    LedgerAlert {
        anchors.fill: parent
        shown: root.model.hasAlert
        title: root.model.alertTitle
        message: root.model.alertMessage
        offersUndo: root.model.alertOffersUndo
        onDismissed: root.model.dismissAlert()
        onUndo: root.model.undoTransfers()
    }
}
