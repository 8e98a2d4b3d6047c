pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The new debt's form: the name and balance on top (the linked account's, read-only, with where
// it comes from), the card of kind, account, APR and minimum, due day, original balance, start
// date and notes, the error and the footer.
FocusScope {
    id: root

    required property DebtAddForm form

    // Ends text editing: a field losing the focus commits its text.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "debt-add"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    component Divider: Rectangle {
        width: parent ? parent.width : 0
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Flickable {
        id: scroller

        anchors.top: parent.top
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: sections.implicitHeight + DebtMetrics.formTopInset + DebtMetrics.formBottomInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            x: DebtMetrics.formSideInset
            y: DebtMetrics.formTopInset
            width: scroller.width - 2 * DebtMetrics.formSideInset
            spacing: Kit.formSectionSpacing

            Column {
                width: parent.width
                spacing: DebtMetrics.heroFieldSpacing

                WebTextField {
                    objectName: "debt-add-name"
                    width: parent.width
                    placeholder: qsTr("Debt name")
                    accessibilityLabel: qsTr("Debt name")
                    text: root.form.name
                    isDisabled: root.form.isSaving
                    autoFocus: !root.form.isSaving
                    passesEscape: true
                    onTextChanged: root.form.name = text
                }

                DebtHeroAmountField {
                    objectName: "debt-add-balance"
                    visible: !root.form.isBalanceReadOnly
                    width: parent.width
                    amount: root.form.currentBalance
                    accessibilityLabel: qsTr("Current balance")
                    isDisabled: root.form.isSaving
                    onEdited: amount => root.form.setCurrentBalance(amount)
                }

                DebtReadOnlyBalance {
                    objectName: "debt-add-read-only-balance"
                    visible: root.form.isBalanceReadOnly
                    width: parent.width
                    amountText: root.form.linkedBalanceText
                }

                Text {
                    visible: !root.form.isBalanceReadOnly
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: qsTr("Current balance")
                    font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Medium)
                    color: Qt.alpha(Theme.textSecondary, 0.72)
                }

                DebtBalanceSourceRow {
                    objectName: "debt-add-balance-source"
                    visible: root.form.isBalanceReadOnly
                    anchors.horizontalCenter: parent.horizontalCenter
                    icon: root.form.balanceSourceIcon
                    line: root.form.balanceSource
                }
            }

            Rectangle {
                width: parent.width
                height: card.implicitHeight
                radius: Kit.formCardRadius
                color: Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: root.form.expanded === DebtPicker.None ? Theme.hairline : Qt.alpha(Theme.accent, 0.38)

                Column {
                    id: card

                    width: parent.width

                    DebtPickerRow {
                        width: parent.width
                        caption: qsTr("Type")
                        value: root.form.type
                        expanded: root.form.expanded === DebtPicker.Type
                        isDisabled: root.form.isSaving
                        onClicked: {
                            root.endTextEditing();
                            root.form.togglePickerValue(DebtPicker.Type);
                        }
                    }

                    Column {
                        visible: root.form.expanded === DebtPicker.Type
                        width: parent.width

                        Divider {}

                        Repeater {
                            model: root.form.typeOptions

                            DebtOptionRow {
                                required property string key

                                width: card.width
                                isDisabled: root.form.isSaving
                                onClicked: root.form.selectType(key)
                            }
                        }
                    }

                    Divider {}

                    DebtPickerRow {
                        width: parent.width
                        caption: qsTr("Linked account")
                        value: root.form.linkedAccountLabel
                        detail: root.form.hasLinkedAccount ? "" : qsTr("Link one to keep the balance synced automatically.")
                        muted: !root.form.hasLinkedAccount
                        expanded: root.form.expanded === DebtPicker.Account
                        isDisabled: root.form.isSaving
                        onClicked: {
                            root.endTextEditing();
                            root.form.togglePickerValue(DebtPicker.Account);
                        }
                    }

                    Column {
                        visible: root.form.expanded === DebtPicker.Account
                        width: parent.width

                        Divider {}

                        Repeater {
                            model: root.form.accountOptions

                            DebtOptionRow {
                                required property string key

                                width: card.width
                                isDisabled: root.form.isSaving
                                onClicked: root.form.selectAccount(key)
                            }
                        }
                    }

                    Divider {}

                    DebtCellPair {
                        width: parent.width
                        leading: DebtCellField {
                            width: parent.width
                            caption: qsTr("APR")
                            suffix: "%"
                            text: root.form.interestRateText
                            isDisabled: root.form.isSaving
                            onEdited: text => root.form.interestRateText = text
                        }
                        trailing: DebtCellField {
                            width: parent.width
                            caption: qsTr("Minimum payment")
                            prefix: "$"
                            text: root.form.minimumPaymentText
                            isDisabled: root.form.isSaving
                            onEdited: text => root.form.minimumPaymentText = text
                        }
                    }

                    Divider {}

                    DebtPickerRow {
                        width: parent.width
                        caption: qsTr("Due day")
                        value: root.form.dueDayText
                        expanded: root.form.expanded === DebtPicker.DueDay
                        isDisabled: root.form.isSaving
                        onClicked: {
                            root.endTextEditing();
                            root.form.togglePickerValue(DebtPicker.DueDay);
                        }
                    }

                    Column {
                        visible: root.form.expanded === DebtPicker.DueDay
                        width: parent.width

                        Divider {}

                        DebtDueDayGrid {
                            width: parent.width
                            days: root.form.dueDays
                            isDisabled: root.form.isSaving
                            onPicked: day => root.form.selectDueDay(day)
                        }
                    }

                    Divider {}

                    DebtCellField {
                        width: parent.width
                        caption: qsTr("Original balance")
                        prefix: "$"
                        text: root.form.originalBalanceText
                        isDisabled: root.form.isSaving
                        onEdited: text => root.form.originalBalanceText = text
                    }

                    Divider {}

                    DebtPickerRow {
                        objectName: "debt-add-start-date"
                        width: parent.width
                        caption: qsTr("Start date")
                        value: root.form.startDateText
                        expanded: root.form.expanded === DebtPicker.Date
                        isDisabled: root.form.isSaving
                        onClicked: {
                            root.endTextEditing();
                            root.form.togglePickerValue(DebtPicker.Date);
                        }
                    }

                    DebtDateCalendar {
                        visible: root.form.expanded === DebtPicker.Date
                        width: parent.width
                        calendarName: "debt-add-start-calendar"
                        dateKey: root.form.startDateKey
                        isDisabled: root.form.isSaving
                        onChosen: dateKey => root.form.setStartDateKey(dateKey)
                    }

                    Divider {}

                    DebtNotesRow {
                        width: parent.width
                        notes: root.form.notes
                        isDisabled: root.form.isSaving
                        onEdited: notes => root.form.notes = notes
                    }
                }
            }

            PremiumErrorLabel {
                visible: root.form.errorMessage !== ""
                width: parent.width
                message: root.form.errorMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Add Debt")
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.canSave
        isCancelDisabled: root.form.isSaving
        onPrimary: {
            root.endTextEditing();
            root.form.save();
        }
        onCancel: {
            root.endTextEditing();
            root.form.cancel();
        }
    }
}
