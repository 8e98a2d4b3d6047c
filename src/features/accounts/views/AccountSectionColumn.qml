pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One column of account sections: each section's header ("Investments · 3", with the holdings
// link) and then its rows, as the page's model lists them.
Column {
    id: column

    required property AccountsPageModel page
    required property KeyedListModel rows

    Repeater {
        id: entries

        model: stages.rows

        AccountRow {
            id: entry

            width: column.width
            onSelected: column.page.toggleAccountPanel(entry.accountId)
            onTrustActivated: column.page.trustAction(entry.accountId)
            onViewHoldings: column.page.viewHoldings(entry.accountId)
            onUpdateValue: column.page.openAccountPanel(entry.accountId, AccountsPageModel.Value)
            onEdit: column.page.openAccountPanel(entry.accountId, AccountsPageModel.Edit)
            onRemove: column.page.requestDeletion(entry.accountId)
            onHoldingsChosen: column.page.openInvestments()
        }
    }

    // The rows in view first, the rest a few each frame after: the sections mostly start below
    // the page's fold. An account row takes some 2 ms to make, and the page has two columns.
    StagedRows {
        id: stages

        source: column.rows
        repeater: entries
        rowsPerFrame: 3
    }
}
