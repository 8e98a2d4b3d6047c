pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.LedgerKit.Feed

// The ledger's views side by side, in the columns of the width the render is made at.
Rectangle {
    id: root

    readonly property RowLayoutModel layout: RowLayoutModel {
        windowWidth: root.width
    }
    readonly property var groceries: ({id: "c1", name: "Groceries", icon: "", text: "#166534", fill: "#2616a34a", border: "#5516a34a", dot: "#16a34a"})
    readonly property var dining: ({id: "c2", name: "Dining out with a very long category name", icon: "🍽", text: "#9a3412", fill: "#26ea580c", border: "#55ea580c", dot: "#ea580c"})
    readonly property var transfer: ({id: "c3", name: "Transfer", icon: "", text: "#334155", fill: "#2664748b", border: "#5564748b", dot: "#64748b"})

    function row(title: string, extra: var): var {
        const base = {title: title, isPending: false, accountName: "Everyday Checking", tags: [], extraTagText: "",
                      pills: [root.groceries], isSplit: false, isTransfer: false, isLinked: false, amountText: "($84.12)",
                      isInflow: false, titleAccessibleName: title, chipAccessibleName: "Category: Groceries. Change category",
                      splitAccessibleName: ""};
        return Object.assign(base, extra);
    }

    // A row of the sample from its values, as the feed's roles give them.
    component SampleRow: TransactionRow {
        required property var modelData

        density: TransactionRowLook.Ledger
        selection: TransactionRowLook.None
        note: ""
        splitBreakdown: ""
        isSelectable: !modelData.isLinked
        isSelected: false
        hasOpenQuestion: false
        title: modelData.title
        isPending: modelData.isPending
        accountName: modelData.accountName
        tags: modelData.tags
        extraTagText: modelData.extraTagText
        pills: modelData.pills
        isSplit: modelData.isSplit
        isTransfer: modelData.isTransfer
        amountText: modelData.amountText
        isInflow: modelData.isInflow
        chipAccessibleName: modelData.chipAccessibleName
        splitAccessibleName: modelData.splitAccessibleName
    }

    color: Theme.desktop.canvas

    Column {
        x: LedgerMetrics.pagePaddingH
        width: Math.min(root.width, LedgerMetrics.pageMaxWidth) - 2 * LedgerMetrics.pagePaddingH

        TransactionMonthHeader {
            width: parent.width
            label: "December 2026"
            incomeText: "$4,210.00"
            outflowText: "$3,118.42"
            scopeNote: "matching your filters"
            netText: "$1,091.58"
        }

        TransactionDayHeader {
            label: "Today"
            isFirstInMonth: true
        }

        Repeater {
            model: [
                root.row("Whole Foods Market", {tags: [{id: "t1", name: "Family", color: "#7c3aed"}, {id: "t2", name: "Weekly shop", color: "#0ea5e9"}], extraTagText: "+2"}),
                root.row("Coffee Shop", {isPending: true, accountName: "Rewards Card"}),
                root.row("Payroll", {amountText: "$2,400.00", isInflow: true, pills: [{id: "c4", name: "Salary", icon: "💼", text: "#1d4ed8", fill: "#262563eb", border: "#552563eb", dot: "#2563eb"}]}),
                root.row("Costco split", {isSplit: true, pills: [root.groceries, root.dining], splitAccessibleName: "Groceries, Dining out"}),
                root.row("Transfer to Savings", {isTransfer: true, pills: [root.transfer], amountText: "($500.00)"})
            ]

            delegate: SampleRow {
                required property int index

                width: parent.width
                categoryWidth: root.layout.categoryWidth
                amountWidth: root.layout.amountWidth
                trailingGap: root.layout.trailingGap
                accountInline: root.layout.accountInline
                hasOpenQuestion: index === 1
            }
        }

        TransactionDayHeader {
            label: "Thursday"
        }

        Repeater {
            model: [root.row("Rent", {amountText: "($1,850.00)"}), root.row("Linked refund", {isLinked: true})]

            delegate: SampleRow {
                required property int index

                width: parent.width
                categoryWidth: root.layout.categoryWidth
                amountWidth: root.layout.amountWidth
                trailingGap: root.layout.trailingGap
                accountInline: root.layout.accountInline
                selection: TransactionRowLook.Dot
                isSelected: index === 0
            }
        }

        TransactionDayHeader {
            label: "Compact, as an embedded feed draws them"
        }

        Repeater {
            model: [
                root.row("Harbor Market", {accountName: "", note: "Birthday party supplies",
                                           tags: [{id: "t1", name: "Party", color: "#7c3aed"}]}),
                root.row("Corner Cafe", {accountName: "", isSplit: true, pills: [root.groceries, root.dining],
                                         splitBreakdown: "Groceries $40.00 · Dining out $20.00"}),
                root.row("Savings transfer", {accountName: "", isLinked: true, pills: [root.transfer]})
            ]

            delegate: SampleRow {
                required property int index

                width: parent.width
                density: TransactionRowLook.Compact
                selection: index === 0 ? TransactionRowLook.None : TransactionRowLook.Circle
                note: modelData.note ?? ""
                splitBreakdown: modelData.splitBreakdown ?? ""
                categoryWidth: 150
                amountWidth: 84
                trailingGap: 9
                accountInline: false
                isSelected: index === 1
                hasOpenQuestion: index === 0
            }
        }

        TransactionsSearchSummary {
            width: parent.width
            mainText: "12 transactions in search"
            secondaryText: "so far, searching older…"
            totalText: "($1,204.50)"
        }

        TransactionsOfflineNote {
            text: "Showing loaded results — connect to search older transactions."
        }

        TransactionsPagingFailedFooter {
            width: parent.width
        }

        TransactionsFooterText {
            width: parent.width
            text: "All transactions loaded"
            size: LedgerMetrics.footerEndSize
            weight: Font.Medium
        }

        Row {
            spacing: 8

            SearchCategoryChip {
                name: "Groceries"
                emoji: "🛒"
                isScoped: true
                scopeText: "· Only this category"
            }

            SearchCategoryChip {
                name: "Dining"
                isScoped: false
                scopeText: "· Category"
            }

            OutlineActionButton {
                title: "Add Your First Transaction"
                iconName: "plus"
            }
        }

        TransactionsEmptyText {
            width: parent.width
            text: "No transactions match your filters."
        }
    }
}
