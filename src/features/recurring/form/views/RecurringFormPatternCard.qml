pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// "Recurring Pattern": the type and how often it repeats, each a row that opens its list of
// choices under it; one list is open at a time.
Column {
    id: root

    required property EditRecurringSeriesForm form

    objectName: "recurring-form-pattern"
    spacing: RecurringFormMetrics.patternSpacing

    PremiumSectionLabel {
        text: qsTr("Recurring Pattern")
    }

    RecurringFormCard {
        width: parent.width

        Column {
            width: parent.width
            enabled: root.form.isEditable

            RecurringFormFieldRow {
                objectName: "recurring-form-kind"
                width: parent.width
                symbol: root.form.kindIcon
                label: qsTr("Type")
                value: root.form.kindLabel
                isExpanded: root.form.expandedField === EditRecurringSeriesForm.Kind
                onClicked: root.form.toggle(EditRecurringSeriesForm.Kind)
            }

            PanelHairline {
                width: parent.width
                visible: root.form.expandedField === EditRecurringSeriesForm.Kind
            }

            Column {
                id: kindOptions

                objectName: "recurring-form-kind-options"
                width: parent.width
                visible: root.form.expandedField === EditRecurringSeriesForm.Kind

                Repeater {
                    model: root.form.kindOptions

                    RecurringFormOptionRow {
                        // Not the parent's: a delegate has none while it is made and taken down.
                        width: kindOptions.width
                        objectName: "recurring-form-kind-" + value
                        onClicked: root.form.selectKind(value)
                    }
                }
            }

            PanelHairline {
                width: parent.width
            }

            RecurringFormFieldRow {
                objectName: "recurring-form-cadence"
                width: parent.width
                symbol: "repeat-2"
                label: qsTr("Repeats")
                value: root.form.cadenceLabel
                isExpanded: root.form.expandedField === EditRecurringSeriesForm.Cadence
                onClicked: root.form.toggle(EditRecurringSeriesForm.Cadence)
            }

            PanelHairline {
                width: parent.width
                visible: root.form.expandedField === EditRecurringSeriesForm.Cadence
            }

            Column {
                id: cadenceOptions

                objectName: "recurring-form-cadence-options"
                width: parent.width
                visible: root.form.expandedField === EditRecurringSeriesForm.Cadence

                Repeater {
                    model: root.form.cadenceOptions

                    RecurringFormOptionRow {
                        width: cadenceOptions.width
                        objectName: "recurring-form-cadence-" + value
                        onClicked: root.form.selectCadence(value)
                    }
                }
            }
        }
    }
}
