pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit
import Fenlark.TransactionForms

// The split of a regular transaction, pushed over the editor: "Split Categories" with Reset (two
// lines or more) and Done (while the lines add up), the shared split editor, the category chooser
// of one line and why the lines do not add up yet. The lines reach the backend with the next save.
Rectangle {
    id: sheet

    required property EditTransactionForm form

    objectName: "editTransactionSplitSheet"
    color: Theme.pageBackground

    SheetHeaderBar {
        id: bar

        width: parent.width
        title: qsTr("Split Categories")

        TextAction {
            objectName: "editTransactionSplitReset"
            anchors.verticalCenter: parent.verticalCenter
            visible: sheet.form.split.values.canReset
            text: qsTr("Reset")
            onClicked: sheet.form.resetSplit()
        }

        trailing: PanelIconButton {
            objectName: "editTransactionSplitDone"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "check"
            label: qsTr("Done")
            enabled: sheet.form.split.values.isValid
            opacity: enabled ? 1 : Kit.disabledOpacity
            onClicked: sheet.form.closeSplit()
        }
    }

    Flickable {
        id: scroller

        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * Kit.sheetContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: Kit.sheetContentInset
            y: Kit.sheetContentInset
            width: scroller.width - 2 * Kit.sheetContentInset
            spacing: Kit.spacingGroup

            CategorySplitEditorSection {
                objectName: "editTransactionSplitSection"
                width: parent.width
                editor: sheet.form.splitEditor
            }

            Column {
                objectName: "editTransactionSplitPicker"
                width: parent.width
                spacing: Kit.spacingList
                visible: sheet.form.splitEditor.isPickerOpen

                PremiumSectionLabel { text: qsTr("Choose a category") }

                Repeater {
                    model: sheet.form.splitEditor.pickerCategories

                    ListRowButton {
                        id: choice

                        required property string categoryId
                        required property string name
                        required property string badgeColor
                        required property string icon
                        required property bool isChosen

                        objectName: "editTransactionSplitChoice_" + choice.categoryId
                        width: body.width
                        isSelected: choice.isChosen
                        Accessible.name: choice.name
                        onClicked: sheet.form.splitEditor.choosePickerCategory(choice.categoryId)

                        Row {
                            width: parent.width
                            spacing: Kit.spacingBadge

                            CategoryIconBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: choice.icon
                                color: choice.badgeColor !== "" ? choice.badgeColor : Theme.accent
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 40
                                text: choice.name
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline)
                            }
                        }
                    }
                }
            }

            PremiumErrorLabel {
                objectName: "editTransactionSplitMessage"
                width: parent.width
                visible: sheet.form.split.values.validationMessage !== ""
                message: sheet.form.split.values.validationMessage
            }
        }
    }
}
