pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The signed-in window: the sidebar beside the main column, which holds the page of the selected
// destination with the app-wide side panel beside it, under the header band. The menu commands
// are the window's keyboard shortcuts: it has no title bar, and Linux no global menu bar.
Item {
    id: root

    required property AuthenticatedShell shell
    // Page views by destination ("dashboard", "settings", ...), each made with the properties
    // `shell`, `stores` and the provided services its registration takes, before those the
    // features registered; destinations without one
    // show a stand-in with their title.
    property var pageComponents: ({})
    // Panel views by route kind ("addTransaction", ...); see GlobalSidePanelView. By default
    // the addresses of those the features registered, compiled when first opened rather than
    // while the window is built.
    property var panelComponents: root.shell.panelUrls
    property url supportUrl
    property int unreadNotifications: root.shell.notificationStore ? root.shell.notificationStore.unreadCount : 0
    // The notification centre shown below the bell; by default the view registered for the
    // bell; none: the bell opens nothing.
    property Component notificationCenter: root.shell.bellDropdownUrl !== "" ? registeredBellDropdown : null
    // Off for still renders: sizes jump to their ends.
    property bool animates: !Theme.reduceMotion
    // The banner over the page column while the household may only be looked at.
    property bool showsReadOnlyBanner: root.shell.isReadOnly

    objectName: "shell"

    QtObject {
        id: _private

        function pageComponent(destination: string): Component {
            const given = root.pageComponents[destination];
            if (given)
                return given;
            const url = root.shell.pageUrl(destination);
            return url !== "" ? Qt.createComponent(url) : placeholderPage;
        }
    }

    // A second press while it is open closes it (the presenter's rule).
    function toggleNotificationCenter(anchor: ScreenAnchor): void {
        if (!root.notificationCenter)
            return;
        DropdownPresenter.present(root.notificationCenter, anchor, true, DropdownAlignment.Trailing, 380,
                                     root.shell.notificationCenterHeight(root.Window.height), 10, 0, 16, false);
    }

    Binding {
        target: root.shell
        property: "windowWidth"
        value: root.width
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.shell.windowBackground
    }

    WebSidebar {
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

        // Behind the page and the header band: tells the header when the page's content has
        // moved under it. A new page, sub-screen or household looks again from the top.
        ScrolledUnderReader {
            id: scrolledUnder

            objectName: "shell-scrolled-under"
            anchors.fill: parent
            headerHeight: 80
            resetToken: [root.shell.selection, root.shell.subScreen.isOpen, root.shell.stores]
        }

        // Under the header band, above the page and the side panel.
        Item {
            id: bannerSlot

            y: 80
            width: parent.width
            height: readOnlyBanner.visible ? readOnlyBanner.height + 2 * Kit.spacingGroup : 0

            // Lined up with the header's row.
            InlineBanner {
                id: readOnlyBanner

                objectName: "shell-read-only-banner"
                anchors.horizontalCenter: parent.horizontalCenter
                y: Kit.spacingGroup
                width: Math.min(parent.width, 1200) - 48
                visible: root.showsReadOnlyBanner
                symbol: "eye"
                text: root.shell.readOnlyNotice
            }
        }

        GlobalSidePanelView {
            anchors.fill: parent
            anchors.topMargin: bannerSlot.y + bannerSlot.height
            panel: root.shell.globalPanel
            escapeStack: root.shell.escapeStack
            panelComponents: root.panelComponents
            shell: root.shell
            animates: root.animates

            Item {
                id: pageHost

                // A new destination shows its page, kept from a recent visit with the same stores
                // or made now; the same pair again (the list is remade whenever the shell
                // notifies) keeps the page shown. A page is made in slices between the window's
                // frames, the page area empty meanwhile; one still being made when the person
                // moves on is finished and kept hidden, as a page left is, and shown when they
                // come back to it.
                readonly property var identity: [root.shell.selection, root.shell.stores]
                property Item page: null
                // The pages being made, by destination, all for these stores.
                property var makings: ({})
                property QtObject makingStores: null
                // The window's first page is made at once: nothing is on screen to keep responsive,
                // and slices would only put off the first frame with data.
                property bool shownOnce: false

                function build(): void {
                    const selection = root.shell.selection;
                    const stores = root.shell.stores;
                    if (pageHost.makingStores !== stores) {
                        // Those being made for other stores go as they are done.
                        pageHost.makings = {};
                        pageHost.makingStores = stores;
                    }
                    shelf.useStores(stores);
                    const kept = shelf.page(selection);
                    if (kept && kept === pageHost.page)
                        return;
                    if (kept) {
                        root.shell.startPage(selection);
                        pageHost.show(selection, kept);
                        return;
                    }
                    // Nothing of the page left shows while the next is made.
                    shelf.hideAll();
                    pageHost.page = null;
                    if (pageHost.makings[selection])
                        return;
                    root.shell.startPage(selection);
                    // Hidden until done: frames drawn meanwhile show no half-made page.
                    const incubator = _private.pageComponent(selection).incubateObject(pageHost, Object.assign({
                        shell: root.shell,
                        stores: stores,
                        width: Qt.binding(() => pageHost.width),
                        height: Qt.binding(() => pageHost.height),
                        visible: false
                    }, root.shell.pageServices(selection)), pageHost.shownOnce ? Qt.Asynchronous : Qt.Synchronous);
                    if (!incubator)
                        return;
                    const made = () => {
                        // The window went while the page was made.
                        if (!pageHost) {
                            if (incubator.object)
                                incubator.object.destroy();
                            return;
                        }
                        if (pageHost.makings[selection] === incubator)
                            delete pageHost.makings[selection];
                        const next = incubator.object;
                        if (!next)
                            return;
                        if (stores !== root.shell.stores) {
                            next.destroy();
                            return;
                        }
                        if (selection === root.shell.selection)
                            pageHost.show(selection, next);
                        else
                            shelf.keep(selection, next);
                    };
                    if (incubator.status === Component.Ready) {
                        made();
                        return;
                    }
                    pageHost.makings[selection] = incubator;
                    incubator.onStatusChanged = (status) => {
                        if (status === Component.Ready)
                            made();
                        else if (status === Component.Error && pageHost && pageHost.makings[selection] === incubator)
                            delete pageHost.makings[selection];
                    };
                }

                function show(destination: string, next: Item): void {
                    shelf.show(destination, next);
                    pageHost.page = next;
                    pageHost.shownOnce = true;
                }

                anchors.fill: parent
                clip: true
                onIdentityChanged: build()
                Component.onCompleted: build()

                PageShelf {
                    id: shelf

                    navigator: root.shell.navigator
                }
            }

            // Over the page: the views the features put there.
            Repeater {
                model: root.shell.overlayUrls

                delegate: Loader {
                    required property string modelData
                    required property int index

                    anchors.fill: parent
                    Component.onCompleted: setSource(modelData, Object.assign({shell: root.shell, animates: root.animates},
                                                                              root.shell.overlayServices(index)))
                }
            }
        }

        ShellHeaderBar {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            shell: root.shell
            unreadCount: root.unreadNotifications
            onNotificationCenterToggled: (anchor) => root.toggleNotificationCenter(anchor)
            isScrolledUnder: scrolledUnder.isScrolledUnder
            animates: root.animates
        }
    }

    Component {
        id: placeholderPage

        PlaceholderPage {}
    }

    // The registered view under the bell, made with this window's shell.
    Component {
        id: registeredBellDropdown

        Loader {
            // The dropdown's slot sizes only the width: the view takes the panel's height.
            height: parent ? parent.height : implicitHeight
            focus: true
            Component.onCompleted: setSource(root.shell.bellDropdownUrl, {shell: root.shell})
        }
    }

    Commands {
        id: commands

        shell: root.shell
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
            DropdownPresenter.dismiss();
        }

        function onEndEditingRequested(): void {
            root.forceActiveFocus();
        }
    }

    Component.onCompleted: root.shell.startChartWarmup()
    Component.onDestruction: DropdownPresenter.dismiss()
}
