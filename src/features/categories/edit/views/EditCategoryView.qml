pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category
import Fenlark.Categories

// The category edit form: name, the type it keeps, group, colour, icon and whether it is active,
// the error of a failed save, and the footer. It draws the form's state; the owner takes it away
// on the form's `dismissed`.
FormPanelFrame {
    id: root

    required property EditCategoryForm form

    objectName: "edit-category-view"
    primaryTitle: qsTr("Save Changes")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canSave
    onPrimary: root.form.save()
    onCancel: root.form.cancel()
    flickable.objectName: "edit-category-scroller"
    header: PremiumFormHeader {
        width: parent.width
        title: qsTr("Edit Category")
        isDisabled: root.form.isSaving
        onClose: {
            root.endTextEditing();
            root.form.cancel();
        }
    }

    component ReadOnlyBox: PremiumFieldBox {
        id: box

        property string text

        Text {
            width: parent.width
            text: box.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
        }
    }

    FieldCardScroller {
        id: cardScroller

        flickable: root.flickable
    }

    FormSection {
        title: qsTr("Name")

        WebTextField {
            objectName: "edit-category-name"
            width: parent.width
            height: Kit.fieldBoxMinHeight
            placeholder: qsTr("Category name")
            accessibilityLabel: qsTr("Category name")
            text: root.form.name
            isDisabled: root.form.isSaving
            onTextChanged: root.form.name = text
        }
    }

    FormSection {
        title: qsTr("Type")

        ReadOnlyBox {
            objectName: "edit-category-type"
            width: parent.width
            text: root.form.typeText
        }
    }

    FormSection {
        title: qsTr("Group")

        ReadOnlyBox {
            objectName: "edit-category-group-name"
            visible: root.form.isProtected
            width: parent.width
            text: root.form.currentGroupName
        }

        WebSelect {
            objectName: "edit-category-group"
            width: parent.width
            height: Kit.fieldBoxMinHeight
            visible: !root.form.isProtected && root.form.hasGroups
            options: root.form.groups
            selection: root.form.selectedGroupId
            isDisabled: root.form.isSaving
            accessibilityLabel: qsTr("Group")
            onSelect: value => root.form.selectedGroupId = value
        }

        Text {
            objectName: "edit-category-groups-loading"
            visible: !root.form.isProtected && !root.form.hasGroups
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
            onChoose: color => root.form.selectedColor = color
        }
    }

    FormSection {
        objectName: "edit-category-icon-card"
        title: qsTr("Icon")

        CategoryIconPicker {
            id: iconPicker

            width: parent.width
            selectedIcon: root.form.selectedIcon
            isDisabled: root.form.isSaving
            onChoose: icon => root.form.selectedIcon = icon
            onIsPickingChanged: {
                if (iconPicker.isPicking)
                    cardScroller.scrollToCard("edit-category-icon-card");
            }
        }
    }

    FormSection {
        title: qsTr("Visibility")

        PremiumFieldBox {
            width: parent.width

            Item {
                width: parent.width
                implicitHeight: Math.max(activeLabel.implicitHeight, activeSwitch.implicitHeight)

                Text {
                    id: activeLabel

                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Active")
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Subheadline)
                }

                WebSwitch {
                    id: activeSwitch

                    objectName: "edit-category-active"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    label: qsTr("Active")
                    isOn: root.form.isActive
                    isDisabled: root.form.isSaving
                    onToggled: isOn => root.form.isActive = isOn
                }
            }
        }

        Text {
            width: parent.width
            text: qsTr("Hidden categories stay out of pickers but keep their history.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
        }
    }

    PremiumErrorLabel {
        objectName: "edit-category-error"
        width: parent.width
        visible: root.form.errorMessage !== ""
        message: root.form.errorMessage
    }
}
