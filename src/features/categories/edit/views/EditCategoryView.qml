pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category
import Fenlark.Categories

// The category edit form: name, the type it keeps, group, colour, icon and whether it is active,
// the error of a failed save, and the footer. It draws the form's state; the owner takes it away
// on the form's `dismissed`.
FocusScope {
    id: root

    required property EditCategoryForm form

    // Ends text editing: a field losing the focus commits what an input method was composing.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "edit-category-view"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    PremiumFormHeader {
        id: header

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

    Flickable {
        id: scroller

        objectName: "edit-category-scroller"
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

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Type") }

                ReadOnlyBox {
                    objectName: "edit-category-type"
                    width: parent.width
                    text: root.form.typeText
                }
            }

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Group") }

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

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Color") }

                CategoryColorPicker {
                    width: parent.width
                    selectedColor: root.form.selectedColor
                    isDisabled: root.form.isSaving
                    onChoose: color => root.form.selectedColor = color
                }
            }

            Column {
                objectName: "edit-category-icon-card"
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Icon") }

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

            Column {
                width: parent.width
                spacing: Kit.spacingLabel

                PremiumSectionLabel { text: qsTr("Visibility") }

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
    }

    FieldCardScroller {
        id: cardScroller

        flickable: scroller
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Save Changes")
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
