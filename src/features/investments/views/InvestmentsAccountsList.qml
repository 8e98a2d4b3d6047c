pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// The investment accounts: the header with their total, one row per account.
Column {
    id: section

    required property InvestmentsPageModel model
    readonly property var values: section.model.accounts.values

    Item {
        width: section.width
        height: InvestmentsMetrics.listHeaderTopPadding
    }

    ListSectionHeader {
        width: section.width
        title: section.values.title

        Text {
            text: section.values.totalText
            textFormat: Text.PlainText
            color: Theme.page.ink
            font: Theme.displayFontSized(Theme.Title2, InvestmentsMetrics.accountsTotalSize / InvestmentsMetrics.displayDrawnScale,
                                         Font.Bold, true)
        }
    }

    // The row of an account, for the page to keep in view; none when it is not listed.
    function rowOf(key: string): Item {
        for (let i = 0; i < rows.count; ++i) {
            const row = rows.itemAt(i) as InvestmentsAccountRow;
            if (row && row.key === key)
                return row;
        }
        return null;
    }

    Repeater {
        id: rows

        model: section.model.accountRows

        InvestmentsAccountRow {
            width: section.width
            onActivated: key => section.model.selectAccount(key)
            onShowHoldings: itemId => section.model.showHoldings(itemId)
        }
    }
}
