pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Accounts

// The form that records what an account is worth on a day: header, the amount, the day (none
// after today), the notice of a value it replaces, what a value does to the balance, the error
// of a failed save, and the footer. The opener takes the form away on its `dismissed`.
FocusScope {
    id: root

    required property UpdateAccountValueForm form

    objectName: "update-account-value"
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    ColumnLayout {
        id: column

        anchors.fill: parent
        spacing: 0

        PremiumFormHeader {
            Layout.fillWidth: true
            title: root.form.title
            subtitle: root.form.subtitle
            isDisabled: root.form.isSaving
            onClose: root.form.cancel()
        }

        Flickable {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: content.implicitHeight + 2 * AccountValuesMetrics.formInset
            contentHeight: content.implicitHeight + 2 * AccountValuesMetrics.formInset
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: content

                x: AccountValuesMetrics.formInset
                y: AccountValuesMetrics.formInset
                width: scroller.width - 2 * AccountValuesMetrics.formInset
                spacing: AccountValuesMetrics.formSpacing

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AccountValuesMetrics.formFieldSpacing

                    PremiumSectionLabel {
                        text: root.form.amountLabel
                    }

                    AmountField {
                        id: amountField

                        objectName: "value-amount"
                        Layout.fillWidth: true
                        Layout.preferredHeight: AccountValuesMetrics.formAmountHeight
                        amount: root.form.amount
                        isDisabled: root.form.isSaving
                        accessibilityLabel: qsTr("Value")
                        onEdited: value => root.form.setAmount(value)
                        onSubmit: root.form.save()
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AccountValuesMetrics.formFieldSpacing

                    PremiumSectionLabel {
                        text: qsTr("Value as of")
                    }

                    DatePickerField {
                        objectName: "value-date"
                        Layout.fillWidth: true
                        Layout.preferredHeight: AccountValuesMetrics.formDateHeight
                        date: root.form.date
                        maximumDate: root.form.maximumDate
                        isDisabled: root.form.isSaving
                        // The calendar takes the focus away from the amount.
                        onOpened: root.forceActiveFocus()
                        onPicked: day => root.form.setDate(day)
                    }
                }

                Row {
                    objectName: "value-replaces"
                    Layout.fillWidth: true
                    visible: root.form.replacesNotice !== ""
                    spacing: AccountValuesMetrics.formNoticeSpacing

                    LucideIcon {
                        name: "repeat"
                        size: AccountValuesMetrics.formNoticeIconSize
                        color: Theme.textSecondary
                    }

                    Text {
                        width: parent.width - x
                        text: root.form.replacesNotice
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Footnote)
                    }
                }

                Text {
                    objectName: "value-explanation"
                    Layout.fillWidth: true
                    text: root.form.explanation
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote)
                }

                PremiumErrorLabel {
                    objectName: "value-error"
                    Layout.fillWidth: true
                    visible: root.form.errorMessage !== ""
                    message: root.form.errorMessage
                }
            }
        }

        PremiumFormFooter {
            Layout.fillWidth: true
            primaryTitle: qsTr("Save value")
            cancelTitle: qsTr("Cancel")
            isSaving: root.form.isSaving
            isPrimaryDisabled: !root.form.canSave
            isCancelDisabled: root.form.isSaving
            onPrimary: {
                root.forceActiveFocus();
                root.form.save();
            }
            onCancel: root.form.cancel()
        }
    }

    Component.onCompleted: {
        if (root.form.focusesAmount)
            amountField.focusField();
    }
}
