pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category

// The new-category form: name, type, group, colour and icon over the form's footer. It draws the
// form's state; the owner reacts to the form's `saved` and `cancelled`.
FormPanelFrame {
    id: root

    required property AddCategoryForm form

    objectName: "addCategoryView"
    activeFocusOnTab: false
    backgroundColor: "transparent"
    primaryTitle: qsTr("Add Category")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canSave
    onPrimary: root.form.save()
    onCancel: root.form.cancel()
    flickable.objectName: "addCategoryScroller"
    header: PremiumFormHeader {
        width: parent.width
        title: qsTr("Add Category")
        isDisabled: root.form.isSaving
        onClose: {
            root.endTextEditing();
            root.form.cancel();
        }
    }

    FieldCardScroller {
        id: cardScroller

        flickable: root.flickable
    }

    FormSection {
        title: qsTr("Name")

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

    FormSection {
        title: qsTr("Type")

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

    FormSection {
        title: qsTr("Group")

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

    FormSection {
        title: qsTr("Color")

        CategoryColorPicker {
            width: parent.width
            selectedColor: root.form.selectedColor
            isDisabled: root.form.isSaving
            onChoose: (color) => root.form.selectedColor = color
        }
    }

    FormSection {
        objectName: "addCategoryIconCard"
        title: qsTr("Icon")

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
