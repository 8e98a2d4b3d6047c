pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// A transfer or payment: its date, where the money leaves and arrives, the notice of an unpaired
// one with its link section, and converting it back to a regular transaction.
Column {
    id: section

    required property EditTransactionForm form

    spacing: 6

    Rectangle {
        objectName: "editTransactionPairingNotice"
        width: parent.width
        height: notice.implicitHeight + 24
        visible: section.form.showsPairingNotice
        radius: Kit.fieldBoxRadius
        color: Theme.accentSoft

        Column {
            id: notice

            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4

            Text {
                width: parent.width
                text: section.form.pairingTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline)
            }

            Text {
                width: parent.width
                text: section.form.pairingMessage
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }
    }

    PremiumSectionLabel { text: qsTr("Date") }

    DatePickerField {
        objectName: "editTransferDate"
        width: parent.width
        date: section.form.date
        isDisabled: section.form.isFormDisabled
        onPicked: (date) => section.form.setDate(date)
    }

    TransferAccountFlowCard {
        objectName: "editTransferAccounts"
        width: parent.width
        visible: section.form.showsTransferCard
        chooser: section.form.transferCard
        embedded: false
    }

    PremiumErrorLabel {
        objectName: "editTransferAccountsMessage"
        width: parent.width
        visible: section.form.accountsMessage !== ""
        message: section.form.accountsMessage
    }

    Column {
        objectName: "editTransferLinkSection"
        width: parent.width
        spacing: 6
        visible: section.form.linkSection !== "hidden"

        PremiumSectionLabel { text: qsTr("Link the other side") }

        Text {
            objectName: "editTransferLinkStatus"
            width: parent.width
            visible: section.form.linkSection === "searching" || section.form.linkSection === "waiting"
            text: section.form.linkSection === "searching" ? qsTr("Looking for the other side…") : section.form.waitingText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }

        Repeater {
            model: section.form.candidateRows.length

            ListRowButton {
                id: candidate

                required property int index
                // Fewer candidates drop rows after this one has read its own again.
                readonly property var modelData: section.form.candidateRows[candidate.index]
                                                 ?? ({ key: "", title: "", subtitle: "", isSelected: false })

                objectName: "editTransferCandidate_" + candidate.modelData.key
                width: section.width
                isSelected: candidate.modelData.isSelected
                onClicked: section.form.selectCandidate(candidate.modelData.key)

                Column {
                    Text {
                        text: candidate.modelData.title
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline)
                    }
                    Text {
                        text: candidate.modelData.subtitle
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Caption)
                    }
                }
            }
        }

        ListRowButton {
            objectName: "editTransferCreateRow"
            width: parent.width
            visible: section.form.linkSection === "pickOrCreate" || section.form.linkSection === "create"
            isSelected: section.form.isCreateSelected
            onClicked: section.form.selectCreate()

            Column {
                Text {
                    text: section.form.createRowTitle
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
                Text {
                    text: section.form.createRowSubtitle
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }
        }

        WebButton {
            objectName: "editTransferLinkButton"
            visible: section.form.linkButtonTitle !== ""
            title: section.form.linkButtonTitle
            icon: "link"
            isBusy: section.form.isLinking
            isDisabled: section.form.isLinking || section.form.isSaving
            onAction: section.form.linkTransfer()
        }
    }

    WebButton {
        objectName: "editTransferConvertButton"
        visible: section.form.canConvert || section.form.isConverting
        title: qsTr("Convert to Transaction")
        icon: "undo-2"
        variant: WebButtonStyle.Outline
        isBusy: section.form.isConverting
        isDisabled: section.form.isConverting
        onAction: section.form.requestConvert()
    }
}
