pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The series' name: its label over a frameless field in the display face.
RecurringFormCard {
    id: root

    required property EditRecurringSeriesForm form

    objectName: "recurring-form-name-card"

    Column {
        x: RecurringFormMetrics.namePadding
        width: parent.width - 2 * RecurringFormMetrics.namePadding
        topPadding: RecurringFormMetrics.namePadding
        bottomPadding: RecurringFormMetrics.namePadding
        spacing: RecurringFormMetrics.nameSpacing

        PremiumSectionLabel {
            text: qsTr("Name")
        }

        RecurringFormTextField {
            objectName: "recurring-form-name"
            width: parent.width
            enabled: root.form.isEditable
            text: root.form.name
            placeholder: qsTr("Recurring name")
            accessibilityLabel: qsTr("Recurring name")
            font: Theme.displayFontSized(Theme.Title2, RecurringFormMetrics.nameSize, Font.DemiBold)
            onEdited: (text) => root.form.setName(text)
        }
    }
}
