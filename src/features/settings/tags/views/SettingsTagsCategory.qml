pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// The tags category: the new-tag form and the household's tags, each renamed and recoloured in
// place or deleted after a confirmation. The model decides what may be done.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    readonly property TagsCategoryModel model: TagsCategoryPages.make(root.shell, root.stores, root.toaster, root)

    signal categoryRequested(string key)

    objectName: "settings-tags-category"
    spacing: 0

    Binding {
        target: root.model
        property: "isLocked"
        value: root.isLocked
        when: root.model !== null
    }

    SettingsSection {
        title: qsTr("New tag")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Create a tag")
                description: qsTr("Tags group transactions across categories, like a trip, a wedding, or tax prep.")
            }
            extra: ColumnLayout {
                Layout.fillWidth: true
                spacing: Kit.spacingGroup

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Kit.spacingBadge

                    WebTextField {
                        objectName: "settings-tags-new-name"
                        Layout.fillWidth: true
                        placeholder: qsTr("Trip, wedding, tax prep")
                        accessibilityLabel: qsTr("New tag name")
                        text: root.model?.newName ?? ""
                        isDisabled: !(root.model?.controlsEnabled ?? false)
                        onTextChanged: if (root.model) root.model.newName = text
                        onSubmit: root.model?.addTag()
                    }

                    WebButton {
                        objectName: "settings-tags-add"
                        title: qsTr("Add tag")
                        icon: "plus"
                        minWidth: SettingsMetrics.addTagMinWidth
                        isDisabled: !(root.model?.canAdd ?? false)
                        onAction: root.model?.addTag()
                    }
                }

                SettingsColorPicker {
                    Layout.fillWidth: true
                    value: root.model?.newColor ?? ""
                    onChoose: value => {
                        if (root.model)
                            root.model.newColor = value;
                    }
                }
            }
        }
    }

    SettingsSection {
        objectName: "settings-tags-list"
        title: qsTr("Your tags")
        trailing: root.model?.countText ?? ""

        SettingNote {
            visible: !(root.model?.hasTags ?? false)
            text: qsTr("No tags yet. Tags you create here can be added to any transaction.")
        }

        // Only the rows in the page's view are made: a household may keep hundreds of tags.
        SettingsRowList {
            objectName: "settings-tags-rows"
            visible: root.model?.hasTags ?? false
            model: root.model?.rows ?? null

            delegate: Item {
                id: row

                required property int index
                required property string tagId
                required property string name
                required property string dotColor
                required property bool isEditing
                required property string editLabel
                required property string deleteLabel
                required property string renameLabel

                objectName: "settings-tag-row-" + row.tagId
                width: ListView.view.width
                implicitHeight: column.implicitHeight

                SettingsRowHairline {
                    row: row
                    follows: row.index > 0
                }

                ColumnLayout {
                    id: column

                    width: row.width
                    spacing: 0

                    SettingRow {
                        visible: !row.isEditing
                        leading: SettingsTagDot {
                            dotColor: row.dotColor
                        }
                        titleContent: SettingsRowText {
                            Layout.fillWidth: true
                            title: row.name
                        }
                        control: [
                            SettingsIconButton {
                                objectName: "settings-tag-edit"
                                icon: "pencil"
                                label: qsTr("Edit tag")
                                Accessible.name: row.editLabel
                                tint: Theme.desktop.textPrimary
                                isDisabled: !(root.model?.controlsEnabled ?? false)
                                onAction: root.model?.startEditing(row.tagId)
                            },
                            SettingsIconButton {
                                objectName: "settings-tag-delete"
                                icon: "trash-2"
                                label: qsTr("Delete tag")
                                Accessible.name: row.deleteLabel
                                tint: Theme.desktop.negative
                                isDisabled: !(root.model?.controlsEnabled ?? false)
                                onAction: root.model?.askToDelete(row.tagId)
                            }
                        ]
                    }

                    // Only the row being edited makes its field and colour picker: a list of hundreds
                    // would otherwise make them all, hidden.
                    OptionalChild {
                        active: row.isEditing

                        SettingRow {
                            leading: SettingsTagDot {
                                dotColor: row.dotColor
                            }
                            titleContent: WebTextField {
                                objectName: "settings-tag-rename"
                                Layout.fillWidth: true
                                accessibilityLabel: row.renameLabel
                                autoFocus: true
                                text: root.model?.editingName ?? ""
                                isDisabled: !(root.model?.controlsEnabled ?? false)
                                onTextChanged: if (root.model) root.model.editingName = text
                                onSubmit: root.model?.saveEdit()
                                onEscaped: root.model?.cancelEdit()
                            }
                            control: [
                                SettingsIconButton {
                                    objectName: "settings-tag-save"
                                    icon: "check"
                                    label: qsTr("Save tag")
                                    tint: Theme.desktop.textPrimary
                                    isDisabled: !(root.model?.canSave ?? false)
                                    onAction: root.model?.saveEdit()
                                },
                                SettingsIconButton {
                                    objectName: "settings-tag-cancel"
                                    icon: "x"
                                    label: qsTr("Cancel editing")
                                    tint: Theme.desktop.textPrimary
                                    isDisabled: !(root.model?.canCancelEdit ?? false)
                                    onAction: root.model?.cancelEdit()
                                }
                            ]
                            extra: SettingsColorPicker {
                                Layout.fillWidth: true
                                value: root.model?.editingColor ?? ""
                                onChoose: value => {
                                    if (root.model)
                                        root.model.editingColor = value;
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    OptionalChild {
        active: (root.model?.isDeleteSheetShown ?? false)

        Item {
            objectName: "settings-tags-delete-host"

            PremiumConfirmSheet {
                objectName: "settings-tags-delete-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete tag?")
                message: root.model?.deleteMessage ?? ""
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete tag")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model?.confirmDelete()
                    }
                ]
                onClosed: root.model?.deleteSheetClosed()
            }
        }
    }
}
