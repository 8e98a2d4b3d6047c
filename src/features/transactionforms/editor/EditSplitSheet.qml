pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions
import Fenlark.TransactionForms

// The split of a regular transaction over the editor: its lines, the category chooser of one
// line, the split's message, "Reset" and "Done". The lines reach the backend with the next save.
Rectangle {
    id: sheet

    required property EditTransactionForm form

    objectName: "editTransactionSplitSheet"
    color: Theme.background

    PremiumFormHeader {
        id: header

        width: parent.width
        title: qsTr("Split Transaction")
        showsBack: true
        onBack: sheet.form.closeSplit()
        onClose: sheet.form.closeSplit()
    }

    Flickable {
        id: scroller

        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 40
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 12

            CategorySplitEditorSection {
                objectName: "editTransactionSplitSection"
                width: parent.width
                editor: sheet.form.splitEditor
            }

            Column {
                objectName: "editTransactionSplitPicker"
                width: parent.width
                spacing: 4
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
                        onClicked: sheet.form.splitEditor.choosePickerCategory(choice.categoryId)

                        Row {
                            spacing: 10

                            CategoryIconBadge {
                                anchors.verticalCenter: parent.verticalCenter
                                icon: choice.icon
                                color: choice.badgeColor !== "" ? choice.badgeColor : Theme.accent
                            }

                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                text: choice.name
                                textFormat: Text.PlainText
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
                visible: sheet.form.splitMessage !== ""
                message: sheet.form.splitMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Done")
        cancelTitle: qsTr("Reset")
        onPrimary: sheet.form.closeSplit()
        onCancel: sheet.form.resetSplit()
    }
}
