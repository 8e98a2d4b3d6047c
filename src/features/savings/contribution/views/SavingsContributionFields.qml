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
            radius: Kit.cardRadiusLarge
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
            radius: Kit.cardRadiusLarge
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
                        autoFocus: !fields.isDisabled
                        font: Theme.displayFontSized(Theme.Title2, SavingsMetrics.amountFieldSize, Font.DemiBold, true)
                        validator: RegularExpressionValidator {
                            regularExpression: fields.form.amountPattern
                        }
                        onEdited: (text) => fields.form.amountText = text
                    }

                    Text {
                        objectName: "savings-contribution-amount-problem"
                        visible: fields.form.amountProblem !== ""
                        width: amountInput.width
                        text: fields.form.amountProblem
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        color: Theme.negative
                        font: Theme.textFont(Theme.Footnote, Font.Medium)
                    }
                }

                Rectangle {
                    width: details.width
                    height: Kit.hairlineWidth
                    color: Theme.hairline
                }

                Item {
                    objectName: "savings-contribution-date"
                    width: details.width
                    height: dateRow.implicitHeight + 2 * SavingsMetrics.formCardInset
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Date") + ", " + fields.form.dateText

                    Row {
                        id: dateRow

                        x: SavingsMetrics.formCardInset
                        y: SavingsMetrics.formCardInset
                        width: parent.width - 2 * SavingsMetrics.formCardInset
                        spacing: SavingsMetrics.dateRowGap

                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: SavingsMetrics.dateSymbolFrame
                            height: calendarSymbol.height

                            LucideIcon {
                                id: calendarSymbol

                                anchors.horizontalCenter: parent.horizontalCenter
                                name: "calendar"
                                size: SavingsMetrics.dateSymbolSize
                                color: Theme.accent
                            }
                        }

                        Column {
                            anchors.verticalCenter: parent.verticalCenter
                            width: dateRow.width - SavingsMetrics.dateSymbolFrame - dateChevron.width - 2 * dateRow.spacing
                            spacing: SavingsMetrics.dateTextGap

                            PremiumSectionLabel {
                                text: qsTr("Date")
                            }

                            Text {
                                objectName: "savings-contribution-date-text"
                                width: parent.width
                                text: fields.form.dateText
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                            }
                        }

                        LucideIcon {
                            id: dateChevron

                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-down"
                            size: SavingsMetrics.captionSize
                            color: Theme.textSecondary
                            rotation: fields.form.isDateExpanded ? 180 : 0
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        enabled: !fields.isDisabled
                        onClicked: {
                            fields.endEditing();
                            fields.form.isDateExpanded = !fields.form.isDateExpanded;
                        }
                    }
                }

                Column {
                    objectName: "savings-contribution-calendar"
                    visible: fields.form.isDateExpanded
                    width: details.width
                    enabled: !fields.isDisabled
                    // Opens on the chosen day's month, also when the form opens with it open.
                    onVisibleChanged: {
                        if (visible)
                            contributionPicker.showChosenMonth();
                    }
                    Component.onCompleted: {
                        if (visible)
                            contributionPicker.showChosenMonth();
                    }

                    Rectangle {
                        width: details.width
                        height: Kit.hairlineWidth
                        color: Theme.hairline
                    }

                    DatePickerModel {
                        id: contributionPicker

                        date: fields.form.date
                        onChosen: (day) => fields.form.date = day
                    }

                    Item {
                        width: details.width
                        height: contributionCalendar.implicitHeight + 2 * SavingsMetrics.goalCalendarInset
                        Accessible.name: qsTr("Contribution date")

                        DatePickerCalendar {
                            id: contributionCalendar

                            anchors.horizontalCenter: parent.horizontalCenter
                            y: SavingsMetrics.goalCalendarInset
                            picker: contributionPicker
                        }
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
