pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The card of a debt's terms, shared by its add and edit forms: kind, APR and minimum, due day,
// original balance and notes, with a slot under the kind and one under the original balance for
// what only the new debt asks (its account, its start date). Each slot ends in its own rule.
FormCard {
    id: card

    required property DebtTermsForm form
    property bool showsType: true
    property alias afterType: afterTypeSlot.data
    property alias afterOriginalBalance: afterOriginalBalanceSlot.data

    // A picker is about to open or close: the view ends text editing first.
    signal pickerToggling()

    function toggle(picker: int): void {
        card.pickerToggling();
        card.form.togglePickerValue(picker);
    }

    width: parent ? parent.width : 0
    isActive: card.form.expanded !== DebtPicker.None

    Column {
        visible: card.showsType
        width: card.width

        DebtPickerSection {
            width: card.width
            caption: qsTr("Type")
            value: card.form.type
            expanded: card.form.expanded === DebtPicker.Type
            isDisabled: card.form.isSaving
            onClicked: card.toggle(DebtPicker.Type)

            Repeater {
                model: card.form.typeOptions

                DebtOptionRow {
                    required property string key

                    width: card.width
                    isDisabled: card.form.isSaving
                    onClicked: card.form.selectType(key)
                }
            }
        }

        PanelHairline {
            width: card.width
        }
    }

    Column {
        id: afterTypeSlot

        width: card.width
    }

    DebtCellPair {
        width: card.width
        leading: DebtCellField {
            width: parent.width
            caption: qsTr("APR")
            suffix: "%"
            text: card.form.interestRateText
            isDisabled: card.form.isSaving
            onEdited: text => card.form.interestRateText = text
        }
        trailing: DebtCellField {
            width: parent.width
            caption: qsTr("Minimum payment")
            prefix: "$"
            text: card.form.minimumPaymentText
            isDisabled: card.form.isSaving
            onEdited: text => card.form.minimumPaymentText = text
        }
    }

    PanelHairline {
        width: card.width
    }

    DebtPickerSection {
        width: card.width
        caption: qsTr("Due day")
        value: card.form.dueDayText
        expanded: card.form.expanded === DebtPicker.DueDay
        isDisabled: card.form.isSaving
        onClicked: card.toggle(DebtPicker.DueDay)

        DebtDueDayGrid {
            width: card.width
            days: card.form.dueDays
            isDisabled: card.form.isSaving
            onPicked: day => card.form.selectDueDay(day)
        }
    }

    PanelHairline {
        width: card.width
    }

    DebtCellField {
        width: card.width
        caption: qsTr("Original balance")
        prefix: "$"
        text: card.form.originalBalanceText
        isDisabled: card.form.isSaving
        onEdited: text => card.form.originalBalanceText = text
    }

    PanelHairline {
        width: card.width
    }

    Column {
        id: afterOriginalBalanceSlot

        width: card.width
    }

    DebtNotesRow {
        width: card.width
        notes: card.form.notes
        isDisabled: card.form.isSaving
        onEdited: notes => card.form.notes = notes
    }
}
