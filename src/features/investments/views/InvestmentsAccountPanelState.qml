pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// Why an account shows no positions, under a hairline, with what fixes it: the consent's button
// or who may give it; a manual account's "Update value" opens its detail screen.
Item {
    id: root

    required property InvestmentsPanelModel model

    implicitHeight: column.implicitHeight + 2 * InvestmentsMetrics.holdingsCardInset

    Rectangle {
        y: InvestmentsMetrics.holdingsCardInset
        width: root.width
        height: Kit.hairlineWidth
        color: Theme.page.hairline
    }

    Column {
        id: column

        y: 2 * InvestmentsMetrics.holdingsCardInset
        width: root.width
        spacing: InvestmentsMetrics.holdingsConsentSpacing

        AccountHoldingsNote {
            objectName: "investment-account-panel-note"
            width: parent.width
            text: root.model.account.values.noteText
            icon: root.model.account.values.noteIcon
        }

        AccountHoldingsActionPill {
            objectName: "investment-account-panel-show-holdings"
            visible: root.model.account.values.noteAction === InvestmentsPanelModel.ShowHoldings
            enabled: root.model.account.values.consentEnabled
            opacity: enabled ? 1 : Kit.disabledOpacity
            title: qsTr("Show holdings")
            busy: root.model.account.values.consentBusy
            onClicked: root.model.showHoldings()
        }

        TextAction {
            objectName: "investment-account-panel-update-value"
            visible: root.model.account.values.noteAction === InvestmentsPanelModel.UpdateValue
            text: qsTr("Update value")
            weight: Font.Black
            onClicked: root.model.openAccountDetail()
        }

        Text {
            visible: root.model.account.values.noteAction === InvestmentsPanelModel.OwnerHint
            width: parent.width
            text: qsTr("The person who connected this bank can turn on holdings.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.page.secondaryText
            font: Theme.manrope(InvestmentsMetrics.holdingsCaptionSize, Font.Normal)
        }
    }
}
