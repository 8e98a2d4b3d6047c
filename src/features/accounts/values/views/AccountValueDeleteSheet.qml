pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The confirmation before a recorded value is deleted. It remembers the value it opened for:
// closing clears the list's pending value before the chosen action runs.
PremiumConfirmSheet {
    id: sheet

    required property AccountValueListBase list
    required property accountValueList values
    property string valueId

    objectName: "value-delete-sheet"
    visible: values.isConfirming
    title: values.isConfirming ? qsTr("Delete this value?") : ""
    message: values.confirmMessage
    actions: [
        PremiumConfirmAction {
            title: qsTr("Delete value")
            style: PremiumConfirmAction.Destructive
            onTriggered: sheet.list.confirmDeletion(sheet.valueId)
        }
    ]
    onAboutToShow: sheet.valueId = sheet.values.pendingValueId
    onClosed: sheet.list.cancelDeletion()
}
