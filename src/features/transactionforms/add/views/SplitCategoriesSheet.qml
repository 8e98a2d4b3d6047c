pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit
import Fenlark.TransactionForms

// The new transaction's split screen: "Split Categories" with Reset (two lines or more) and Done
// (while the lines add up), the shared split editor, its category chooser while a line asks
// for one, and the split's message. Done and closing keep the lines as edited.
Rectangle {
    id: root

    required property AddTransactionForm form
    readonly property CategorySplitEditorModel editor: root.form.splitEditor

    signal done()

    objectName: "splitCategoriesSheet"
    color: Theme.pageBackground

    SheetHeaderBar {
        id: bar

        width: parent.width
        title: qsTr("Split Categories")

        TextAction {
            objectName: "splitReset"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.form.split.values.canReset
            text: qsTr("Reset")
            onClicked: root.form.resetSplit()
        }

        trailing: PanelIconButton {
            objectName: "splitDone"
            anchors.verticalCenter: parent.verticalCenter
            symbol: "check"
            label: qsTr("Done")
            enabled: root.form.split.values.isValid
            opacity: enabled ? 1 : Kit.disabledOpacity
            onClicked: root.done()
        }
    }

    Flickable {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * Kit.sheetContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content

            x: Kit.sheetContentInset
            y: Kit.sheetContentInset
            width: parent.width - 2 * Kit.sheetContentInset
            spacing: Kit.spacingGroup

            CategorySplitEditorSection {
                width: parent.width
                editor: root.editor
            }

            Column {
                objectName: "splitCategoryChooser"
                width: parent.width
                visible: root.editor.isPickerOpen
                spacing: Kit.spacingList

                Repeater {
                    model: root.editor.pickerCategories

                    delegate: ListRowButton {
                        id: pickerRow

                        required property string categoryId
                        required property string name
                        required property string badgeColor
                        required property string icon
                        required property bool isChosen

                        objectName: "splitCategory-" + categoryId
                        width: parent.width
                        minHeight: 44
                        isSelected: isChosen
                        Accessible.name: name
                        onClicked: root.editor.choosePickerCategory(categoryId)

                        Row {
                            width: parent.width
                            spacing: Kit.spacingBadge

                            CategoryIconBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: pickerRow.icon
                                color: pickerRow.badgeColor !== "" ? pickerRow.badgeColor : Theme.textSecondary
                                size: 22
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 32
                                text: pickerRow.name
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
                objectName: "splitMessage"
                width: parent.width
                visible: root.form.split.values.validationMessage !== ""
                message: root.form.split.values.validationMessage
            }
        }
    }
}
