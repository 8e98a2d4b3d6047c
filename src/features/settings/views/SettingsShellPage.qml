pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Notifications.Exports
import Fenlark.Assistant.Exports
import Fenlark.Settings

// The settings page as the signed-in window shows it: the category navigation (a sticky column
// when wide, pills when narrow), the header and the selected category or sub-page, the deletion
// banner, the page's toasts, the side panel whose content the feature that owns it brings
// (`panels`), the save dialog of a finished export and the cancel-deletion confirmation.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    // What the categories read of their neighbours through `shell.pageServices("settings")`;
    // the page is made with them too.
    property AppLock appLock
    property NotificationPreferenceSettings notificationSettings
    property Assistant assistant
    property SoftwareUpdates softwareUpdates
    property SupportViews supportViews

    readonly property SettingsPageModel model: SettingsPages.make(root.shell, root.stores, root)

    objectName: "shell-settings-page"

    Component.onCompleted: _private.takeTheme()
    Component.onDestruction: root.model.leave()
    // The window keeps the page hidden while another shows: leaving it closes its panel.
    onVisibleChanged: {
        if (!root.visible)
            root.model.leave();
    }

    Binding {
        target: root.model
        property: "pageWidth"
        value: scroller.width
    }
    Binding {
        target: root.model
        property: "sidebarWidth"
        value: root.shell.sidebarWidth
    }
    Binding {
        target: root.model
        property: "isSidePanelOpen"
        value: root.model.router.panel !== SettingsRouter.NoPanel
    }

    Flickable {
        id: scroller

        objectName: "settings-scroller"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sidePanel.left
        contentWidth: width
        contentHeight: column.implicitHeight + SettingsMetrics.pagePaddingTop + SettingsMetrics.pagePaddingBottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // Any scroll but the page's own following of a linked section lets that section go.
        onContentYChanged: {
            if (!_private.isFollowing && root.model.scrollSection !== "")
                root.model.clearScrollSection();
        }

        ColumnLayout {
            id: column

            width: Math.min(scroller.width - 2 * SettingsMetrics.pagePaddingH, SettingsMetrics.pageMaxWidth)
            x: Math.max(SettingsMetrics.pagePaddingH, (scroller.width - width) / 2)
            y: SettingsMetrics.pagePaddingTop
            spacing: 0

            SettingsDeletionNotice {
                Layout.fillWidth: true
                Layout.bottomMargin: SettingsMetrics.bannerBottomSpacing
                visible: root.model.isLocked
                message: root.model.deletionMessage
                isBusy: root.model.isUpdatingDeletion
                onCancel: cancelSheet.open()
            }

            SettingsPillStrip {
                objectName: "settings-pills"
                Layout.fillWidth: true
                Layout.bottomMargin: SettingsMetrics.narrowSpacing
                visible: !root.model.usesWideLayout
                items: root.model.pillItems
                activeKey: root.model.categoryKey
                onSelect: key => root.model.selectCategory(key)
            }

            RowLayout {
                id: grid

                Layout.fillWidth: true
                spacing: root.model.usesWideLayout ? SettingsMetrics.navContentSpacing : 0

                // The navigation follows the page down once the row's top has scrolled past,
                // until its foot meets the row's.
                Item {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillHeight: true
                    implicitWidth: nav.width
                    visible: root.model.usesWideLayout

                    SettingsSectionNav {
                        id: nav

                        objectName: "settings-nav"
                        y: Math.min(Math.max(grid.height - nav.height, 0),
                                    Math.max(SettingsMetrics.navStickyTop - (column.y + grid.y - scroller.contentY), 0))
                        groups: root.model.navGroups
                        activeKey: root.model.categoryKey
                        footnote: root.model.navFootnote
                        onSelect: key => root.model.selectCategory(key)
                    }
                }

                ColumnLayout {
                    id: contentArea

                    objectName: "settings-content"
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    Layout.maximumWidth: SettingsMetrics.contentMaxWidth
                    spacing: 0

                    transform: Translate {
                        id: rise
                    }

                    SettingsBackLink {
                        Layout.bottomMargin: SettingsMetrics.backLinkBottomSpacing
                        visible: root.model.hasSubpage
                        title: root.model.backLinkTitle
                        onClicked: root.model.popSubpage()
                    }

                    SettingsPanelHeader {
                        objectName: "settings-header"
                        Layout.fillWidth: true
                        title: root.model.headerTitle
                        description: root.model.headerDescription
                    }

                    Item {
                        implicitHeight: SettingsMetrics.headerBottomSpacing
                    }

                    Loader {
                        id: content

                        objectName: "settings-category"
                        Layout.fillWidth: true
                    }

                    Text {
                        Layout.fillWidth: true
                        Layout.topMargin: SettingsMetrics.placeholderTopSpacing
                        visible: String(root.model.contentUrl) === ""
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("This part of Settings is on its way.")
                        textFormat: Text.PlainText
                        font: Theme.manrope(SettingsMetrics.placeholderTextSize, Font.Medium)
                        color: Theme.textSecondary
                    }
                }
            }
        }
    }

    // The category takes the lock as it changes, after the properties it is made with.
    Binding {
        target: content.item
        property: "isLocked"
        value: root.model.isLocked
        when: content.item !== null
    }

    ParallelAnimation {
        id: enter

        NumberAnimation {
            target: contentArea
            property: "opacity"
            from: 0
            to: 1
            duration: SettingsMetrics.contentEnterDuration * Kit.motionScale
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: rise
            property: "y"
            from: SettingsMetrics.contentEnterRise
            to: 0
            duration: SettingsMetrics.contentEnterDuration * Kit.motionScale
            easing.type: Easing.OutCubic
        }
    }

    SettingsToastView {
        anchors.fill: scroller
        toaster: root.model.toaster
        activity: root.shell.toasts
    }

    PageSidePanel {
        id: sidePanel

        objectName: "settings-side-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: SettingsMetrics.panelWidth
        onDismissed: root.model.router.panel = SettingsRouter.NoPanel

        Loader {
            id: panelContent

            width: sidePanel.panelWidth
            height: sidePanel.height
        }
    }

    // A Binding, not a property binding: the column's own close (Escape, another panel) writes
    // isPresented, and the router must still open it afterwards.
    Binding {
        target: sidePanel
        property: "isPresented"
        value: root.model.router.panel !== SettingsRouter.NoPanel
    }

    PremiumConfirmSheet {
        id: cancelSheet

        parent: T.Overlay.overlay
        objectName: "settings-cancel-deletion-sheet"
        title: qsTr("Cancel Account Deletion")
        message: qsTr("Do you want to cancel your scheduled account deletion? Your account will remain active and all scheduled deletions will be cancelled. You can continue using your account as normal.")
        showsCancel: false
        actions: [
            PremiumConfirmAction {
                title: qsTr("Cancel Deletion")
                style: PremiumConfirmAction.Primary
                onTriggered: root.model.cancelDeletion()
            }
        ]
    }

    SaveFileDialog {
        id: saveDialog

        objectName: "settings-export-save-dialog"
        onAccepted: root.model.saveExportTo(saveDialog.selectedFile)
        onRejected: root.model.discardExport()
    }

    BrowserAddressToast {
        id: browserToast

        objectName: "settings-browser-toast"
        shell: root.shell
        message: qsTr("No browser could open the page. Its address:")
    }

    QtObject {
        id: _private

        // The content is made fresh each time its panel opens, with what every panel content
        // takes, and goes when the panel closes.
        readonly property url wanted: !root.panels ? ""
            : root.model.router.panel === SettingsRouter.ImportCSV ? root.panels.importPanel
            : root.model.router.panel === SettingsRouter.ContactSupport ? root.panels.contactSupportPanel : ""

        // What every category and sub-page is made with.
        function loadContent(): void {
            const url = root.model.contentUrl;
            if (String(url) === "") {
                content.source = "";
            } else {
                content.setSource(url, {
                    "shell": root.shell,
                    "stores": root.stores,
                    "panels": root.panels,
                    "toaster": root.model.toaster,
                    "router": root.model.router,
                    "isLocked": root.model.isLocked
                });
            }
            enter.restart();
        }

        property bool isFollowing: false

        // Brings the section a link asked for to the top of the page, as far as the page scrolls.
        function followSection(): void {
            const name = root.model.scrollSection;
            if (name === "" || !content.item)
                return;
            const target = DesktopControls.namedItem(content.item, name);
            if (!target)
                return;
            const top = target.mapToItem(contentArea, 0, 0).y + contentArea.y + grid.y + column.y - SettingsMetrics.pagePaddingTop;
            _private.isFollowing = true;
            scroller.contentY = Math.max(0, Math.min(top, scroller.contentHeight - scroller.height));
            _private.isFollowing = false;
        }

        // The server's appearance choice, when it differs from the one kept here.
        function takeTheme(): void {
            const wanted = root.model.serverThemePreference;
            if (wanted !== "" && wanted !== Theme.preference)
                Theme.preference = wanted;
        }

        onWantedChanged: {
            if (String(_private.wanted).length > 0)
                panelContent.setSource(_private.wanted, {"shell": root.shell, "stores": root.stores, "panels": root.panels});
            else
                panelContent.source = "";
        }

        Component.onCompleted: _private.loadContent()
    }

    Connections {
        target: root.model

        function onContentIdentityChanged(): void {
            _private.loadContent();
        }
        function onScrollToTopRequested(): void {
            scroller.contentY = 0;
        }
        function onScrollSectionChanged(): void {
            _private.followSection();
        }
        function onServerThemePreferenceChanged(): void {
            _private.takeTheme();
        }
        function onSaveRequested(suggestedFile: url): void {
            saveDialog.suggestedFile = suggestedFile;
            saveDialog.open();
        }
    }

    // Once each frame is laid out, while a linked section is followed: it moves down as what is
    // above it loads.
    Connections {
        target: root.Window.window
        enabled: root.model.scrollSection !== ""

        function onAfterAnimating(): void {
            _private.followSection();
        }
    }

    Connections {
        target: root.model.router

        function onMenusDismissRequested(): void {
            DropdownPresenter.dismiss();
        }
        function onNoBrowser(address: url): void {
            browserToast.address = address;
            browserToast.open();
        }
    }

    // What a category asks of the page.
    Connections {
        target: content.item
        ignoreUnknownSignals: true

        function onCategoryRequested(key: string): void {
            root.model.selectCategory(key);
        }
        function onCancelRequested(): void {
            cancelSheet.open();
        }
    }

    Connections {
        target: root.panels

        function onCloseRequested(): void {
            sidePanel.close();
        }
    }
}
