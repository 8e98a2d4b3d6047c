pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category

// The new-category form: name, type, group, colour and icon over the form's footer. It draws the
// form's state; the owner reacts to the form's `saved` and `cancelled`.
FocusScope {
    id: root

    required property AddCategoryForm form

    // Ends text editing: the keyboard focus goes to the form itself, and a field losing it
    // commits what an input method was still composing.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "addCategoryView"
    activeFocusOnTab: false

    PremiumFormHeader {
        id: header

        width: parent.width
        title: qsTr("Add Category")
        isDisabled: root.form.isSaving
        onClose: {
            root.endTextEditing();
            root.form.cancel();
        }
    }

    Flickable {
        id: scroller

        objectName: "addCategoryScroller"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: sections.implicitHeight + 2 * Kit.panelContentInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: sections

            x: Kit.panelContentInset
            y: Kit.panelContentInset
            width: scroller.width - 2 * Kit.panelContentInset
            spacing: Kit.formSectionSpacing

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Name") }

                WebTextField {
                    objectName: "addCategoryName"
                    width: parent.width
                    height: 40
                    placeholder: qsTr("Category name")
                    accessibilityLabel: qsTr("Category name")
                    text: root.form.name
                    isDisabled: root.form.isSaving
                    // A new category starts with its name.
                    autoFocus: !root.form.isSaving
                    passesEscape: true
                    onTextChanged: root.form.name = text
                    onSubmit: root.form.save()
                }
            }

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Type") }

                PremiumFieldBox {
                    objectName: "addCategoryLockedType"
                    width: parent.width
                    visible: root.form.isTypeLocked

                    Row {
                        width: parent.width
                        spacing: Kit.spacingBadge

                        Text {
                            text: root.form.typeLabel
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.textFont(Theme.Subheadline)
                        }

                        Text {
                            text: qsTr("Matches this transaction")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Caption)
                        }
                    }
                }

                WebSelect {
                    objectName: "addCategoryType"
                    width: parent.width
                    height: 40
                    visible: !root.form.isTypeLocked
                    options: root.form.typeOptions
                    selection: root.form.type
                    isDisabled: root.form.isSaving
                    accessibilityLabel: qsTr("Type")
                    onSelect: (value) => root.form.type = value
                }
            }

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Group") }

                WebSelect {
                    objectName: "addCategoryGroup"
                    width: parent.width
                    height: 40
                    visible: root.form.hasGroups
                    options: root.form.groups
                    selection: root.form.selectedGroupId
                    isDisabled: root.form.isSaving
                    accessibilityLabel: qsTr("Group")
                    onSelect: (value) => root.form.selectedGroupId = value
                }

                Text {
                    objectName: "addCategoryNoGroups"
                    visible: !root.form.hasGroups
                    text: qsTr("Compatible groups are still loading.")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Color") }

                CategoryColorPicker {
                    width: parent.width
                    selectedColor: root.form.selectedColor
                    isDisabled: root.form.isSaving
                    onChoose: (color) => root.form.selectedColor = color
                }
            }

            Column {
                objectName: "addCategoryIconCard"
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Icon") }

                CategoryIconPicker {
                    id: iconPicker

                    width: parent.width
                    selectedIcon: root.form.selectedIcon
                    isDisabled: root.form.isSaving
                    onChoose: (icon) => root.form.selectedIcon = icon
                    onIsPickingChanged: {
                        if (iconPicker.isPicking)
                            cardScroller.scrollToCard("addCategoryIconCard");
                    }
                }

                Text {
                    width: parent.width
                    text: qsTr("Optional. Pick an emoji to show alongside the color.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption2)
                }
            }

            PremiumErrorLabel {
                objectName: "addCategoryError"
                width: parent.width
                visible: root.form.errorMessage !== ""
                message: root.form.errorMessage
            }
        }
    }

    FieldCardScroller {
        id: cardScroller

        flickable: scroller
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Add Category")
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.canSave
        isCancelDisabled: root.form.isSaving
        onPrimary: {
            root.endTextEditing();
            root.form.save();
        }
        onCancel: {
            root.endTextEditing();
            root.form.cancel();
        }
    }
}
