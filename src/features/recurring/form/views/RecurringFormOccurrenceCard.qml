pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// "Expected Occurrence": the expected amount and, for a monthly series only, the day of the
// month beside it.
Column {
    id: root

    required property EditRecurringSeriesForm form

    objectName: "recurring-form-occurrence"
    spacing: RecurringFormMetrics.patternSpacing

    PremiumSectionLabel {
        text: qsTr("Expected Occurrence")
    }

    RecurringFormCard {
        width: parent.width

        Row {
            id: row

            readonly property int columns: root.form.showsDay ? 2 : 1

            width: parent.width
            enabled: root.form.isEditable

            Column {
                width: (row.width - (root.form.showsDay ? Kit.hairlineWidth : 0)) / row.columns
                padding: RecurringFormMetrics.occurrencePadding
                spacing: RecurringFormMetrics.occurrenceSpacing

                PremiumSectionLabel {
                    text: qsTr("Expected Amount")
                }

                RecurringFormTextField {
                    objectName: "recurring-form-amount"
                    width: parent.width - 2 * RecurringFormMetrics.occurrencePadding
                    text: root.form.amountText
                    placeholder: qsTr("0.00")
                    accessibilityLabel: qsTr("Expected Amount")
                    font: Theme.textFontSized(Theme.Body, RecurringFormMetrics.occurrenceFieldSize, Font.DemiBold, true)
                    onEdited: (text) => root.form.setAmountText(text)
                }
            }

            Rectangle {
                visible: root.form.showsDay
                anchors.verticalCenter: parent.verticalCenter
                width: Kit.hairlineWidth
                height: RecurringFormMetrics.occurrenceDividerHeight
                color: Theme.hairline
            }

            Column {
                objectName: "recurring-form-day-column"
                visible: root.form.showsDay
                width: (row.width - Kit.hairlineWidth) / 2
                padding: RecurringFormMetrics.occurrencePadding
                spacing: RecurringFormMetrics.occurrenceSpacing

                PremiumSectionLabel {
                    text: qsTr("Day of Month")
                }

                RecurringFormTextField {
                    objectName: "recurring-form-day"
                    width: parent.width - 2 * RecurringFormMetrics.occurrencePadding
                    text: root.form.dayText
                    placeholder: qsTr("Choose day")
                    accessibilityLabel: qsTr("Day of Month")
                    font: Theme.textFontSized(Theme.Body, RecurringFormMetrics.occurrenceFieldSize, Font.DemiBold, true)
                    onEdited: (text) => root.form.setDayText(text)
                }
            }
        }
    }
}
