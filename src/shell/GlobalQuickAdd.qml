pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell

// The header's round "plus": a menu of the things to add; a choice opens its panel.
T.AbstractButton {
    id: button

    required property AuthenticatedShell shell

    readonly property bool isOpen: DropdownPresenter.openAnchor === anchor

    objectName: "shell-quick-add"
    hoverEnabled: true
    // A click leaves the keyboard where it was: the panel a choice opens takes it, and a space
    // typed there never presses this button again.
    focusPolicy: Qt.TabFocus
    implicitWidth: 44
    implicitHeight: 44
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Open quick add menu")
    Controls.ToolTip.visible: hovered && !isOpen
    Controls.ToolTip.text: qsTr("Quick add")
    Controls.ToolTip.delay: 600
    onClicked: DropdownPresenter.present(menu, anchor, true, DropdownAlignment.Trailing, 0, 0, 8, 6, 12, false)

    ScreenAnchor {
        id: anchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    background: Rectangle {
        radius: 22
        color: button.hovered || button.isOpen ? Qt.lighter(Theme.shell.accentWash, 1.04) : Theme.shell.accentWash
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "plus"
            size: 20
            stroke: LucideIconImage.Heavy
            color: Theme.shell.accent
            rotation: button.isOpen ? 45 : 0

            Behavior on rotation {
                enabled: !Theme.reduceMotion
                NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
            }
        }
    }

    Component {
        id: menu

        ColumnLayout {
            width: 196
            spacing: 0

            Repeater {
                model: button.shell.quickAddItems

                delegate: MenuItemRow {
                    required property var modelData

                    objectName: "quick-add-" + modelData.action
                    Layout.fillWidth: true
                    text: modelData.title
                    icon: modelData.icon
                    Accessible.name: modelData.accessibilityLabel
                    onAction: button.shell.quickAddNamed(modelData.action)
                }
            }
        }
    }
}
