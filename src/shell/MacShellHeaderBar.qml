pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell

// The 80-point band over the page: the page title (and the way back from the Inbox's rules),
// the bell and quick add. Its empty parts drag the window, which has no title bar.
Item {
    id: root

    required property MacAuthenticatedShell shell
    property bool isScrolledUnder: false
    property int unreadCount: 0
    // The page's own header view (the dashboard's bank-sync pill), shown at its ideal size
    // before the bell; the page keeps owning it.
    property Item accessory: null

    objectName: "shell-header"
    implicitHeight: 80

    // The glass band, shown once the page scrolls under the header.
    Item {
        anchors.left: parent.left
        anchors.right: parent.right
        height: 98
        opacity: root.isScrolledUnder ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 220; easing.type: Easing.OutQuad }
        }

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: MacWebColors.headerGlass }
                GradientStop { position: 62 / 98; color: MacWebColors.headerGlass }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Rectangle {
            width: parent.width
            height: 1
            color: MacWebColors.headerGlassEdge
        }
    }

    DragHandler {
        target: null
        onActiveChanged: {
            if (active && root.Window.window)
                root.Window.window.startSystemMove();
        }
    }

    RowLayout {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        width: Math.min(parent.width, 1200) - 48
        height: 44
        spacing: 12

        T.AbstractButton {
            id: back

            objectName: "shell-back-to-inbox"
            visible: root.shell.showsBackToInbox
            hoverEnabled: true
            implicitWidth: backRow.implicitWidth + 16
            implicitHeight: 32
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Back to Inbox")
            onClicked: root.shell.backToInbox()

            background: Rectangle {
                radius: 10
                color: back.hovered ? Theme.surface : "transparent"
            }

            Item {
                anchors.fill: parent

                Row {
                    id: backRow

                    anchors.centerIn: parent
                    spacing: 4

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "chevron-left"
                        size: 16
                        color: Theme.textSecondary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Back to Inbox")
                        textFormat: Text.PlainText
                        font: Theme.manrope(13, Font.Medium)
                        color: Theme.textSecondary
                    }
                }
            }
        }

        Text {
            objectName: "shell-title"
            Layout.fillWidth: true
            text: root.shell.headerTitle
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 23.2, Font.DemiBold), -0.35)
            color: Theme.textPrimary
            Accessible.role: Accessible.Heading
        }

        Item {
            id: accessorySlot

            objectName: "shell-header-accessory"
            visible: root.accessory !== null
            // A view that hides itself takes no room.
            implicitWidth: root.accessory && root.accessory.visible ? root.accessory.implicitWidth : 0
            implicitHeight: root.accessory ? root.accessory.implicitHeight : 0
        }

        Binding {
            target: root.accessory
            property: "parent"
            value: accessorySlot
            when: root.accessory !== null
        }

        Row {
            spacing: 8

            MacNotificationBell {
                unreadCount: root.unreadCount
            }

            MacGlobalQuickAdd {
                shell: root.shell
            }
        }
    }
}
