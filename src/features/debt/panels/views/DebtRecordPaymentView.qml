pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The record-payment form: the amount with its pay-minimum pill, the date, the statement
// breakdown, the note of how the balance follows, the error, and the footer.
FormPanelFrame {
    id: root

    required property DebtRecordPaymentForm form

    objectName: "debt-record-payment"
    sideInset: DebtMetrics.formSideInset
    topInset: DebtMetrics.formTopInset
    bottomInset: DebtMetrics.formBottomInset
    primaryTitle: qsTr("Record Payment")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canSave
    onPrimary: root.form.save()
    onCancel: root.form.cancel()

    Column {
        width: parent.width
        spacing: DebtMetrics.heroFieldSpacing

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            text: root.form.title
            textFormat: Text.PlainText
            font: Theme.textFontSized(Theme.Body, DebtMetrics.formTitleSize, Font.Bold)
            color: Theme.textPrimary
        }

        DebtHeroAmountField {
            objectName: "debt-payment-amount"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            amount: root.form.amount
            accessibilityLabel: qsTr("Payment amount")
            isDisabled: root.form.isSaving
            autoFocus: !root.form.isSaving
            onEdited: amount => root.form.setAmount(amount)
        }

        PageButton {
            id: payMinimum

            objectName: "debt-pay-minimum"
            anchors.horizontalCenter: parent.horizontalCenter
            title: root.form.payMinimumText
            titleFont: Theme.textFontSized(Theme.Body, DebtMetrics.pillTextSize, Font.DemiBold)
            buttonHeight: DebtMetrics.pillHeight
            leftPadding: DebtMetrics.minimumPillPaddingH
            cornerRadius: payMinimum.height / 2
            inkColor: Theme.accentText
            fillColor: Qt.alpha(Theme.accent, 0.12)
            // Not dimmed while a payment saves: it only stops answering.
            enabled: !root.form.isSaving
            onClicked: {
                root.endTextEditing();
                root.form.payMinimum();
            }
        }
    }

    FormCard {
        width: parent.width
        isActive: root.form.expanded !== DebtPicker.None

        DebtPickerSection {
            rowName: "debt-payment-date"
            width: parent.width
            caption: qsTr("Date")
            value: root.form.dateText
            expanded: root.form.expanded === DebtPicker.Date
            isDisabled: root.form.isSaving
            dividesOptions: false
            onClicked: {
                root.endTextEditing();
                root.form.toggleDatePicker();
            }

            DebtDateCalendar {
                width: parent.width
                calendarName: "debt-payment-calendar"
                dateKey: root.form.dateKey
                isDisabled: root.form.isSaving
                onChosen: dateKey => root.form.setDateKey(dateKey)
            }
        }

        PanelHairline {
            width: parent.width
        }

        Item {
            width: parent.width
            height: Math.max(DebtMetrics.toggleRowHeight, toggleText.implicitHeight + 2 * DebtMetrics.cellPaddingV)

            Column {
                id: toggleText

                x: DebtMetrics.cellPaddingH
                anchors.verticalCenter: parent.verticalCenter
                spacing: DebtMetrics.captionSpacing

                Text {
                    text: qsTr("Statement payment details")
                    font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.DemiBold)
                    color: Theme.textPrimary
                }

                Text {
                    text: qsTr("Principal, interest, escrow, and fees")
                    font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
                    color: Qt.alpha(Theme.textSecondary, 0.72)
                }
            }

            WebSwitch {
                objectName: "debt-payment-breakdown"
                anchors.right: parent.right
                anchors.rightMargin: DebtMetrics.cellPaddingH
                anchors.verticalCenter: parent.verticalCenter
                label: qsTr("Statement payment details")
                isOn: root.form.showAllocation
                isDisabled: root.form.isSaving
                onToggled: isOn => {
                    root.endTextEditing();
                    root.form.showAllocation = isOn;
                }
            }
        }

        Column {
            visible: root.form.showAllocation
            width: parent.width

            PanelHairline {
                width: parent.width
            }

            Text {
                x: DebtMetrics.cellPaddingH
                width: parent.width - 2 * DebtMetrics.cellPaddingH
                topPadding: DebtMetrics.noteTopPadding
                wrapMode: Text.WordWrap
                text: qsTr("These amounts are included in the payment total.")
                font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
                color: Qt.alpha(Theme.textSecondary, 0.72)
            }

            DebtCellPair {
                width: parent.width
                leading: DebtCellField {
                    width: parent.width
                    caption: qsTr("Principal")
                    prefix: "$"
                    text: root.form.principalText
                    isDisabled: root.form.isSaving
                    onEdited: text => root.form.principalText = text
                }
                trailing: DebtCellField {
                    width: parent.width
                    caption: qsTr("Interest")
                    prefix: "$"
                    text: root.form.interestText
                    isDisabled: root.form.isSaving
                    onEdited: text => root.form.interestText = text
                }
            }

            PanelHairline {
                width: parent.width
            }

            DebtCellPair {
                width: parent.width
                leading: DebtCellField {
                    width: parent.width
                    caption: qsTr("Escrow")
                    prefix: "$"
                    text: root.form.escrowText
                    isDisabled: root.form.isSaving
                    onEdited: text => root.form.escrowText = text
                }
                trailing: DebtCellField {
                    width: parent.width
                    caption: qsTr("Fees")
                    prefix: "$"
                    text: root.form.feesText
                    isDisabled: root.form.isSaving
                    onEdited: text => root.form.feesText = text
                }
            }
        }
    }

    Text {
        objectName: "debt-payment-note"
        x: DebtMetrics.noteInset
        width: parent.width - 2 * DebtMetrics.noteInset
        wrapMode: Text.WordWrap
        text: root.form.balanceNote
        font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
        color: Qt.alpha(Theme.textSecondary, 0.72)
    }

    PremiumErrorLabel {
        visible: root.form.errorMessage !== ""
        width: parent.width
        message: root.form.errorMessage
    }
}
