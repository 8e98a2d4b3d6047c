pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The loading skeleton and the bulk bar over it, in the columns of the render's width.
Rectangle {
    id: root

    readonly property RowLayoutModel layout: RowLayoutModel {
        windowWidth: root.width
    }

    color: Theme.desktop.canvas

    TransactionsSkeleton {
        x: LedgerMetrics.pagePaddingH
        width: Math.min(root.width, LedgerMetrics.pageMaxWidth) - 2 * LedgerMetrics.pagePaddingH
        categoryWidth: root.layout.categoryWidth
        amountWidth: root.layout.amountWidth
        trailingGap: root.layout.trailingGap
        accountInline: root.layout.accountInline
    }

    TransactionsBulkBar {
        x: LedgerMetrics.barPadding
        anchors.bottom: parent.bottom
        anchors.bottomMargin: LedgerMetrics.barPadding
        width: Math.min(LedgerMetrics.barMaxWidth, root.width - LedgerMetrics.barPadding - LedgerMetrics.barTrailing)
        countText: "101"
        selectedLabel: "transactions selected"
        categoryName: "Groceries"
        categoryIcon: "🛒"
        categoryDot: "#16a34a"
        updateLabel: "Update Category"
        markLabel: "Mark as transfer"
        canUpdate: true
        canMark: false
        limitLine: "Select up to 100 transactions to mark as transfers."
        toggleLabel: "Select Visible"
    }
}
