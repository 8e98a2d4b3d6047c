pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The signed-in window: the sidebar beside the main column, which holds the page of the selected
// destination with the app-wide side panel beside it, under the header band. The menu commands
// are the window's keyboard shortcuts: it has no title bar, and Linux no global menu bar.
Item {
    id: root

    required property MacAuthenticatedShell shell
    // Page views by destination ("dashboard", "settings", ...), each made with the properties
    // `shell` and `stores`; destinations without one show a stand-in with their title.
    property var pageComponents: ({})
    // Panel views by route kind ("addTransaction", ...); see MacGlobalSidePanelView.
    property var panelComponents: ({})
    property url supportUrl
    property int unreadNotifications: 0
    // Off for still renders: sizes jump to their ends.
    property bool animates: !Theme.reduceMotion

    objectName: "shell"

    Binding {
        target: root.shell
        property: "windowWidth"
        value: root.width
    }

    Rectangle {
        anchors.fill: parent
        color: MacWebColors.windowBackground
    }

    MacWebSidebar {
        id: sidebar

        z: 1
        width: root.shell.sidebarWidth
        height: parent.height
        shell: root.shell
        supportUrl: root.supportUrl

        Behavior on width {
            enabled: root.animates
            NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
        }
    }

    Item {
        id: mainColumn

        anchors.left: sidebar.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        MacGlobalSidePanelView {
            anchors.fill: parent
            anchors.topMargin: 80
            panel: root.shell.globalPanel
            escapeStack: root.shell.escapeStack
            panelComponents: root.panelComponents
            animates: root.animates

            Item {
                id: pageHost

                // A new destination or a new household's stores builds the page from scratch.
                readonly property var identity: [root.shell.selection, root.shell.stores]
                property Item page: null
                // What the page puts into the header band, if anything.
                property Item headerAccessory: null

                function build(): void {
                    // The header lets go of the old page's view before the page goes.
                    pageHost.headerAccessory = null;
                    if (pageHost.page)
                        pageHost.page.destroy();
                    const component = root.pageComponents[root.shell.selection] ?? placeholderPage;
                    pageHost.page = component.createObject(pageHost, {
                        shell: root.shell,
                        stores: root.shell.stores,
                        width: Qt.binding(() => pageHost.width),
                        height: Qt.binding(() => pageHost.height)
                    });
                    pageHost.headerAccessory = pageHost.accessoryOf(pageHost.page);
                }

                // Pages that put nothing into the header band simply lack the property.
                function accessoryOf(page: var): Item {
                    return page?.headerAccessory ?? null;
                }

                anchors.fill: parent
                clip: true
                onIdentityChanged: build()
                Component.onCompleted: build()
            }
        }

        MacShellHeaderBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            shell: root.shell
            unreadCount: root.unreadNotifications
            accessory: pageHost.headerAccessory
        }
    }

    Component {
        id: placeholderPage

        MacPlaceholderPage {}
    }

    MacCommands {
        id: commands

        commandCenter: root.shell.commandCenter
    }

    Repeater {
        model: commands.shortcutItems

        delegate: Item {
            id: command

            required property var modelData

            Shortcut {
                sequence: command.modelData.shortcut
                context: Qt.WindowShortcut
                onActivated: root.shell.commandCenter.postNamed(command.modelData.name, command.modelData.section)
            }
        }
    }

    Rectangle {
        objectName: "shell-toast"
        visible: root.shell.toastMessage !== ""
        anchors.horizontalCenter: mainColumn.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        z: 2
        width: toastText.implicitWidth + 32
        height: 40
        radius: 12
        color: Theme.panelBackground
        border.width: 1
        border.color: Theme.hairline

        Text {
            id: toastText

            anchors.centerIn: parent
            text: root.shell.toastMessage
            textFormat: Text.PlainText
            font: Theme.manrope(13, Font.Medium)
            color: Theme.textPrimary
        }

        Timer {
            running: parent.visible
            interval: 5000
            onTriggered: root.shell.dismissToast()
        }
    }

    Connections {
        target: root.shell

        function onCloseDropdownsRequested(): void {
            MacDropdownPresenter.dismiss();
        }

        function onEndEditingRequested(): void {
            root.forceActiveFocus();
        }
    }

    Component.onDestruction: MacDropdownPresenter.dismiss()
}
