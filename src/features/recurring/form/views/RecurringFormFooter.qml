pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The form's footer: "Save Changes" over "Cancel", under a hairline.
Rectangle {
    id: root

    required property EditRecurringSeriesForm form

    objectName: "recurring-form-footer"
    implicitHeight: buttons.implicitHeight + 2 * RecurringFormMetrics.footerPaddingV
    color: Theme.panelBackground

    PanelHairline {
        anchors.top: parent.top
        width: parent.width
    }

    Column {
        id: buttons

        x: RecurringFormMetrics.footerPaddingH
        y: RecurringFormMetrics.footerPaddingV
        width: parent.width - 2 * RecurringFormMetrics.footerPaddingH
        spacing: RecurringFormMetrics.footerSpacing

        RecurringFormFooterButton {
            objectName: "recurring-form-save"
            visible: root.form.canEdit
            width: parent.width
            primary: true
            busy: root.form.isSaving
            text: qsTr("Save Changes")
            enabled: root.form.isEditable
            onClicked: root.form.save()
        }

        RecurringFormFooterButton {
            objectName: "recurring-form-cancel"
            width: parent.width
            text: qsTr("Cancel")
            enabled: !root.form.isSaving
            onClicked: root.form.cancel()
        }
    }
}
