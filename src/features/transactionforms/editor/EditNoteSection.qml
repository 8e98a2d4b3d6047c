pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.TransactionForms

// The note and the transaction's tags.
Column {
    id: section

    required property EditTransactionForm form

    spacing: 6

    PremiumSectionLabel { text: qsTr("Note") }

    WebTextField {
        objectName: "editTransactionNote"
        width: parent.width
        height: 40
        placeholder: qsTr("Add a note")
        accessibilityLabel: qsTr("Note")
        text: section.form.note
        isDisabled: section.form.isFormDisabled
        onTextChanged: section.form.setNote(text)
    }

    PremiumSectionLabel {
        visible: section.form.tagNames.length > 0
        text: qsTr("Tags")
    }

    Flow {
        objectName: "editTransactionTags"
        width: parent.width
        spacing: 6
        visible: section.form.tagNames.length > 0

        Repeater {
            model: section.form.tagNames

            PremiumPill {
                id: tag

                required property string modelData

                text: tag.modelData
                tint: Theme.accent
            }
        }
    }
}
