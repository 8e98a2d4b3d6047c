pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The direction and the details card (amount, day, note) of a contribution form, all writing
// through the form.
Column {
    id: fields

    required property SavingsContributionForm form
    readonly property bool isDisabled: fields.form.isSaving || !fields.form.canEdit
    readonly property Item amountRow: amountBlock
    readonly property Item noteRow: noteBlock
    readonly property bool amountHasFocus: amountInput.hasFocus
    readonly property bool noteHasFocus: noteInput.hasFocus

    function endEditing(): void {
        amountInput.endEditing();
        noteInput.endEditing();
    }

    spacing: SavingsMetrics.formSectionGap

    Column {
        width: fields.width
        spacing: SavingsMetrics.formGroupGap

        PremiumSectionLabel {
            text: qsTr("Direction")
        }

        Rectangle {
            width: fields.width
            height: options.height + 2 * SavingsMetrics.directionInset
            radius: SavingsMetrics.contributionCardRadius
            color: Theme.cardFill
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline

            Row {
                id: options

                x: SavingsMetrics.directionInset
                y: SavingsMetrics.directionInset
                width: parent.width - 2 * SavingsMetrics.directionInset
                spacing: SavingsMetrics.directionGap

                Repeater {
                    model: [
                        { value: ContributionDirection.Deposit, symbol: "plus", title: qsTr("Deposit") },
                        { value: ContributionDirection.Withdrawal, symbol: "minus", title: qsTr("Withdrawal") }
                    ]

                    delegate: Rectangle {
                        id: option

                        required property var modelData
                        readonly property bool isSelected: fields.form.direction === option.modelData.value

                        objectName: "savings-direction-" + option.modelData.symbol
                        width: (options.width - SavingsMetrics.directionGap) / 2
                        height: optionRow.implicitHeight + 2 * SavingsMetrics.directionOptionPaddingV
                        radius: SavingsMetrics.directionOptionRadius
                        color: option.isSelected ? Theme.highlightFill : "transparent"
                        Accessible.role: Accessible.RadioButton
                        Accessible.name: option.modelData.title
                        Accessible.checked: option.isSelected

                        Row {
                            id: optionRow

                            anchors.centerIn: parent
                            spacing: SavingsMetrics.directionOptionGap

                            LucideIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: option.modelData.symbol
                                size: SavingsMetrics.captionSize
                                color: option.isSelected ? Theme.accent : Theme.textPrimary
                            }

                            Text {
                                text: option.modelData.title
                                textFormat: Text.PlainText
                                color: option.isSelected ? Theme.accent : Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            enabled: !fields.isDisabled
                            onClicked: {
                                fields.endEditing();
                                fields.form.direction = option.modelData.value;
                            }
                        }
                    }
                }
            }
        }

        Text {
            text: fields.form.directionCaption
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2, Font.Normal)
        }
    }

    Column {
        width: fields.width
        spacing: SavingsMetrics.formGroupGap

        PremiumSectionLabel {
            text: qsTr("Contribution Details")
        }

        Rectangle {
            width: fields.width
            height: details.height
            radius: SavingsMetrics.contributionCardRadius
            color: Theme.cardFill
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline

            Column {
                id: details

                width: parent.width

                Column {
                    id: amountBlock

                    objectName: "savings-contribution-amount"
                    width: details.width
                    padding: SavingsMetrics.formCardInset
                    spacing: SavingsMetrics.fieldLabelGap

                    PremiumSectionLabel {
                        text: qsTr("Amount")
                    }

                    SavingsFieldInput {
                        id: amountInput

                        objectName: "savings-contribution-amount-field"
                        width: details.width - 2 * SavingsMetrics.formCardInset
                        text: fields.form.amountText
                        placeholder: qsTr("0.00")
                        accessibilityLabel: qsTr("Amount")
                        isDisabled: fields.isDisabled
                        font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.amountFieldSize, Font.DemiBold, true)
                        onEdited: (text) => fields.form.amountText = text
                    }
                }

                Rectangle {
                    width: details.width
                    height: Kit.hairlineWidth
                    color: Theme.hairline
                }

                Item {
                    width: details.width
                    height: datePicker.implicitHeight + 2 * SavingsMetrics.formCardInset

                    DatePickerField {
                        id: datePicker

                        objectName: "savings-contribution-date"
                        x: SavingsMetrics.formCardInset
                        y: SavingsMetrics.formCardInset
                        width: parent.width - 2 * SavingsMetrics.formCardInset
                        date: fields.form.date
                        isDisabled: fields.isDisabled
                        onOpened: fields.endEditing()
                        onPicked: (date) => fields.form.date = date
                    }
                }

                Rectangle {
                    width: details.width
                    height: Kit.hairlineWidth
                    color: Theme.hairline
                }

                Column {
                    id: noteBlock

                    objectName: "savings-contribution-note"
                    width: details.width
                    padding: SavingsMetrics.formCardInset
                    spacing: SavingsMetrics.fieldLabelGap

                    PremiumSectionLabel {
                        text: qsTr("Note (Optional)")
                    }

                    SavingsFieldInput {
                        id: noteInput

                        width: details.width - 2 * SavingsMetrics.formCardInset
                        multiline: true
                        text: fields.form.note
                        placeholder: qsTr("Add a note about this contribution")
                        accessibilityLabel: qsTr("Note")
                        isDisabled: fields.isDisabled
                        font: Theme.textFont(Theme.Subheadline, Font.Normal)
                        onEdited: (text) => fields.form.note = text
                    }
                }
            }
        }
    }
}
