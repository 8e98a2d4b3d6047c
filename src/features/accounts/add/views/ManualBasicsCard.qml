pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The manual form's first card: the name, the amount, the type and its date, with the type list
// and the date picker opening inline below them.
AccountFormCard {
    id: root

    required property ManualAccountForm form

    objectName: "add-account-basics"

    function focusName(): void {
        nameInput.forceActiveFocus();
    }

    Column {
        x: AddAccountMetrics.rowPadding
        width: parent.width - 2 * AddAccountMetrics.rowPadding
        topPadding: AddAccountMetrics.rowPadding
        bottomPadding: AddAccountMetrics.rowPadding
        spacing: AddAccountMetrics.nameSpacing

        PremiumSectionLabel { text: qsTr("Account Name") }

        TextInput {
            id: nameInput

            objectName: "add-account-name"
            width: parent.width
            text: root.form.name
            enabled: !root.form.isDisabled
            clip: true
            selectByMouse: true
            color: Theme.textPrimary
            selectionColor: Theme.accent
            font: Theme.displayFontSized(Theme.Title2, AddAccountMetrics.nameSize, Font.DemiBold)
            Accessible.name: qsTr("Account name")
            onTextEdited: root.form.name = text
            Keys.onReturnPressed: balance.focusField()
            Keys.onEnterPressed: balance.focusField()

            Text {
                visible: parent.text === ""
                text: qsTr("Account name")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: parent.font
            }
        }
    }

    PanelHairline { width: parent.width }

    Column {
        x: AddAccountMetrics.rowPadding
        width: parent.width - 2 * AddAccountMetrics.rowPadding
        topPadding: AddAccountMetrics.rowPadding
        bottomPadding: AddAccountMetrics.rowPadding
        spacing: AddAccountMetrics.nameSpacing

        PremiumSectionLabel { text: root.form.balanceCaption }

        AmountField {
            id: balance

            objectName: "add-account-balance"
            width: parent.width
            height: AddAccountMetrics.amountHeight
            amount: root.form.amount
            isDisabled: root.form.isDisabled
            accessibilityLabel: root.form.balanceCaption
            onEdited: value => root.form.setAmount(value)
        }
    }

    PanelHairline { width: parent.width }

    Row {
        width: parent.width

        AddAccountPill {
            objectName: "add-account-type"
            width: (parent.width - Kit.hairlineWidth) / 2
            caption: qsTr("Type")
            icon: root.form.typeIcon
            iconColor: Theme.accent
            text: root.form.typeLabel
            isDisabled: root.form.isDisabled
            onClicked: root.form.toggleExpanded(ManualAccountForm.Type)
        }

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: Kit.hairlineWidth
            height: AddAccountMetrics.verticalRuleHeight
            color: Theme.hairline
        }

        AddAccountPill {
            objectName: "add-account-date"
            width: (parent.width - Kit.hairlineWidth) / 2
            caption: root.form.dateCaption
            icon: "calendar"
            text: root.form.balanceDateText
            isDisabled: root.form.isDisabled
            onClicked: root.form.toggleExpanded(ManualAccountForm.Date)
        }
    }

    PanelHairline {
        visible: root.form.expanded === ManualAccountForm.Type || root.form.expanded === ManualAccountForm.Date
        width: parent.width
    }

    Column {
        objectName: "add-account-type-list"
        visible: root.form.expanded === ManualAccountForm.Type
        width: parent.width

        Repeater {
            model: root.form.expanded === ManualAccountForm.Type ? root.form.typeOptions : []

            EditAccountOptionRow {
                required property var modelData

                objectName: "add-account-type-" + modelData.value
                width: parent.width
                title: modelData.label
                icon: modelData.icon
                selected: modelData.selected
                isDisabled: root.form.isDisabled
                onChosen: root.form.chooseType(modelData.value)
            }
        }

        AddAccountNote {
            visible: root.form.typeListNote !== ""
            width: parent.width
            text: root.form.typeListNote
        }
    }

    Item {
        objectName: "add-account-date-picker"
        visible: root.form.expanded === ManualAccountForm.Date
        width: parent.width
        height: visible ? calendar.implicitHeight + 2 * AddAccountMetrics.pickerPadding : 0
        enabled: !root.form.isDisabled
        Accessible.name: root.form.pickerLabel
        // It opens on the chosen day's month.
        onVisibleChanged: {
            if (visible)
                balancePicker.showChosenMonth();
        }

        DatePickerModel {
            id: balancePicker

            date: root.form.balanceDate
            maximumDate: root.form.maximumDate
            onChosen: day => root.form.pickBalanceDate(day)
        }

        DatePickerCalendar {
            id: calendar

            anchors.horizontalCenter: parent.horizontalCenter
            y: AddAccountMetrics.pickerPadding
            picker: balancePicker
        }
    }
}
