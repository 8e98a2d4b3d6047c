pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// What an investment or an asset shows above its activity: the link to its holdings (for
// investments) and its recorded values.
Column {
    id: block

    required property AccountDetailPanelModel model
    // The account's values section, where the account keeps a value history.
    property AccountValueSectionModel values: null

    spacing: AccountPanelMetrics.valueBlockSpacing

    AccountHoldingsLinkRow {
        visible: block.model.isInvestment
        width: block.width
        onActivated: block.model.openHoldings()
    }

    // The account's holdings, for investments.
    Item {
        objectName: "accounts-holdings-slot"
        visible: block.model.isInvestment
        width: block.width
        height: 0
    }

    // The recorded values of the account.
    OptionalChild {
        active: block.values

        AccountValueHistorySection {
            width: block.width
            model: block.values
        }
    }
}
