pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Categories

// The category panel's header row (the frame draws the bar around it): the icon button that
// opens the icon picker, the name that turns into a field on a click, and the actions: the
// assistant's ask-about button where one is offered, the category menu and the close button.
// Viewers are offered no change.
Item {
    id: root

    required property CategoryDetailModel model
    required property EscapeStack escapeStack
    // The assistant's ask-about button, made with `model` set to this panel's model; nothing is
    // drawn while it is null.
    property Component askAboutButton: null

    signal closeRequested()

    objectName: "category-detail-header"
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: Kit.headerSpacing

        T.AbstractButton {
            id: iconButton

            objectName: "category-detail-icon-button"
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: CategoryDetailMetrics.iconButtonSize
            implicitHeight: CategoryDetailMetrics.iconButtonSize
            hoverEnabled: true
            enabled: root.model.canEdit
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Change category icon and color")
            Controls.ToolTip.visible: iconButton.hovered
            Controls.ToolTip.text: qsTr("Change icon and color")
            Controls.ToolTip.delay: CategoryDetailMetrics.headerTooltipDelay
            onClicked: root.model.showPicker(CategoryDetailModel.Icon)

            background: Rectangle {
                radius: CategoryDetailMetrics.iconButtonRadius
                color: iconButton.hovered ? Theme.cardFill : "transparent"
            }

            contentItem: Item {
                Text {
                    objectName: "category-detail-icon"
                    anchors.centerIn: parent
                    visible: root.model.icon !== ""
                    text: root.model.icon
                    textFormat: Text.PlainText
                    font.family: EmojiCaptureLogic.emojiFamily
                    font.pixelSize: CategoryDetailMetrics.iconEmojiSize
                }

                Rectangle {
                    objectName: "category-detail-dot"
                    anchors.centerIn: parent
                    visible: root.model.icon === ""
                    width: CategoryDetailMetrics.iconDotSize
                    height: CategoryDetailMetrics.iconDotSize
                    radius: width / 2
                    color: root.model.dotColor ?? Theme.accent
                }
            }
        }

        Item {
            id: title

            readonly property font titleFont: Theme.manrope(CategoryDetailMetrics.categoryDetailTitleSize, Font.Bold)

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            implicitHeight: titleButton.implicitHeight

            T.AbstractButton {
                id: titleButton

                objectName: "category-detail-title"
                width: title.width
                implicitHeight: titleButton.implicitContentHeight
                visible: !root.model.isEditingName
                enabled: root.model.canEdit
                Accessible.role: Accessible.Button
                Accessible.name: root.model.name
                Accessible.description: qsTr("Click to rename")
                onClicked: root.model.beginRename()

                contentItem: Text {
                    text: root.model.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font: title.titleFont
                }
            }

            Component {
                id: nameFieldComponent

                TextInput {
                    id: nameField

                    objectName: "category-detail-name-field"
                    verticalAlignment: TextInput.AlignVCenter
                    clip: true
                    selectByMouse: true
                    text: root.model.nameDraft
                    color: Theme.textPrimary
                    selectionColor: Theme.accentSoft
                    selectedTextColor: Theme.textPrimary
                    font: title.titleFont
                    Accessible.role: Accessible.EditableText
                    Accessible.name: qsTr("Category name")
                    onTextEdited: root.model.nameDraft = nameField.text
                    onAccepted: root.model.commitRename()
                    onActiveFocusChanged: root.model.nameFocusChanged(nameField.activeFocus)
                    // The field takes the focus once it is in the window.
                    Component.onCompleted: Qt.callLater(nameField.forceActiveFocus)

                    Text {
                        anchors.fill: parent
                        verticalAlignment: Text.AlignVCenter
                        visible: nameField.text === ""
                        text: qsTr("Category name")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.desktop.textMuted
                        font: nameField.font
                    }
                }
            }

            // The field exists only while renaming; a slot rather than a Loader, which cannot make
            // a component bound to this file.
            ComponentSlot {
                width: title.width
                height: title.height
                component: root.model.isEditingName ? nameFieldComponent : null
            }

            // Newer than the panel's, so Escape ends the rename before it closes the panel.
            EscapeHandler {
                stack: root.escapeStack
                active: root.model.isEditingName
                onEscaped: root.model.cancelRename()
            }
        }

        Row {
            Layout.alignment: Qt.AlignVCenter
            spacing: CategoryDetailMetrics.headerActionSpacing

            ComponentSlot {
                objectName: "category-detail-ask-about"
                anchors.verticalCenter: parent.verticalCenter
                enabled: !root.model.isDeleting
                component: root.askAboutButton
                onItemChanged: {
                    if (item)
                        item.model = root.model;
                }
            }

            WebMenu {
                id: menu

                objectName: "category-detail-menu"
                anchors.verticalCenter: parent.verticalCenter
                width: menuLabel.implicitWidth
                height: menuLabel.implicitHeight
                enabled: !root.model.isDeleting
                Accessible.name: qsTr("Category menu")

                content: Component {
                    Column {
                        width: CategoryDetailMetrics.headerMenuWidth

                        MenuItemRow {
                            objectName: "category-detail-change-color"
                            width: parent.width
                            text: qsTr("Change color")
                            icon: "palette"
                            enabled: root.model.canEdit
                            onAction: root.model.showPicker(CategoryDetailModel.Color)
                        }

                        MenuItemRow {
                            objectName: "category-detail-delete"
                            width: parent.width
                            text: qsTr("Delete category")
                            icon: "trash"
                            isDestructive: true
                            enabled: root.model.canEdit
                            onAction: root.model.requestDeletion()
                        }
                    }
                }

                PremiumSheetActionMenuLabel {
                    id: menuLabel
                }
            }

            SidePanelCloseButton {
                objectName: "category-detail-close"
                anchors.verticalCenter: parent.verticalCenter
                onClicked: root.closeRequested()
            }
        }
    }
}
