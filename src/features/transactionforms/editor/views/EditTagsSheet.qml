pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit
import Fenlark.TransactionForms

// The transaction's tags, pushed over the editor: "Tags" with how many are chosen and Done, over
// the ledger's tag picker. Each tap is the form's tags at once; Done only goes back to the form.
Rectangle {
    id: sheet

    required property EditTransactionForm form

    objectName: "editTransactionTagSheet"
    color: Theme.background

    SheetHeaderBar {
        id: bar

        width: parent.width
        title: qsTr("Tags")

        PremiumPill {
            objectName: "tagSelectionPill"
            anchors.verticalCenter: parent.verticalCenter
            visible: sheet.form.tagPicker.hasSelection
            text: sheet.form.tagPicker.selectionText
            tint: Theme.accent
        }

        trailing: PanelIconButton {
            objectName: "editTransactionTagsDone"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "check"
            label: qsTr("Done")
            onClicked: sheet.form.closeTagPicker()
        }
    }

    TransactionTagPickerSheet {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        picker: sheet.form.tagPicker
        showsTitleRow: false
    }
}
