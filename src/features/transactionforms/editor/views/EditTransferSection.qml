pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// A transfer or payment: its date, where the money leaves and arrives, the notice of an unpaired
// one with its link section, and converting it back to a regular transaction.
Column {
    id: section

    required property EditTransactionForm form

    spacing: Kit.spacingLabel

    Rectangle {
        objectName: "editTransactionPairingNotice"
        width: parent.width
        height: notice.implicitHeight + 2 * Kit.noticeInset
        visible: section.form.transfer.values.showsPairingNotice
        radius: Kit.fieldBoxRadius
        color: Theme.accentSoft

        Column {
            id: notice

            x: Kit.noticeInset
            y: Kit.noticeInset
            width: parent.width - 2 * Kit.noticeInset
            spacing: Kit.spacingList

            Text {
                width: parent.width
                text: section.form.transfer.values.pairingTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline)
            }

            Text {
                width: parent.width
                text: section.form.transfer.values.pairingMessage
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
        date: section.form.summary.values.date
        isDisabled: section.form.isFormDisabled
        onPicked: (date) => section.form.setDate(date)
    }

    TransferAccountFlowCard {
        objectName: "editTransferAccounts"
        width: parent.width
        visible: section.form.transfer.values.showsCard
        chooser: section.form.transferCard
        embedded: false
    }

    PremiumErrorLabel {
        objectName: "editTransferAccountsMessage"
        width: parent.width
        visible: section.form.transfer.values.accountsMessage !== ""
        message: section.form.transfer.values.accountsMessage
    }

    Column {
        objectName: "editTransferLinkSection"
        width: parent.width
        spacing: Kit.spacingLabel
        visible: section.form.transfer.values.linkSection !== TransferLinkSection.Hidden

        PremiumSectionLabel { text: qsTr("Link the other side") }

        Text {
            objectName: "editTransferLinkStatus"
            width: parent.width
            visible: section.form.transfer.values.linkStatusText !== ""
            text: section.form.transfer.values.linkStatusText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }

        Repeater {
            model: section.form.transfer.candidates

            ListRowButton {
                id: candidate

                required property string key
                required property string title
                required property string subtitle
                required property bool chosen

                objectName: "editTransferCandidate_" + candidate.key
                width: section.width
                isSelected: candidate.chosen
                onClicked: section.form.selectCandidate(candidate.key)

                Column {
                    Text {
                        text: candidate.title
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline)
                    }
                    Text {
                        text: candidate.subtitle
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
            visible: section.form.transfer.values.showsCreateRow
            isSelected: section.form.transfer.values.isCreateSelected
            onClicked: section.form.selectCreate()

            Column {
                Text {
                    text: section.form.transfer.values.createRowTitle
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }
                Text {
                    text: section.form.transfer.values.createRowSubtitle
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }
        }

        WebButton {
            objectName: "editTransferLinkButton"
            visible: section.form.transfer.values.linkButtonTitle !== ""
            title: section.form.transfer.values.linkButtonTitle
            icon: "link"
            isBusy: section.form.transfer.values.isLinking
            isDisabled: !section.form.transfer.values.isLinkButtonEnabled
            onAction: section.form.linkTransfer()
        }
    }

    WebButton {
        objectName: "editTransferConvertButton"
        visible: section.form.transfer.values.showsConvertButton
        title: qsTr("Convert to Transaction")
        icon: "undo-2"
        variant: WebButtonStyle.Outline
        isBusy: section.form.transfer.values.isConverting
        isDisabled: section.form.transfer.values.isConverting
        onAction: section.form.requestConvert()
    }
}
