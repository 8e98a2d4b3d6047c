pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Notifications.Exports
import Fenlark.Assistant.Exports
import Fenlark.Support.Exports
import Fenlark.Settings

// The settings page as the signed-in window shows it, as far as it is built: the connections-and
// -data and preferences categories one under the other, the assistant's sub-pages over them, the
// page's title for the rest, the side panel whose content the feature that owns it brings
// (`panels`) and the page's toasts.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    // What the categories read of their neighbours through `shell.pageServices("settings")`;
    // the page is made with them too.
    property AppLock appLock
    property NotificationPreferenceSettings notificationSettings
    property IntelligenceAssistant assistant
    property SoftwareUpdates softwareUpdates
    property SupportViews supportViews

    objectName: "shell-settings-page"

    SettingsRouter {
        id: router
    }

    SettingsToaster {
        id: toaster
    }

    Flickable {
        id: scroller

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sidePanel.left
        contentHeight: column.implicitHeight + SettingsMetrics.pagePaddingTop + SettingsMetrics.pagePaddingBottom
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column

            x: SettingsMetrics.pagePaddingH
            y: SettingsMetrics.pagePaddingTop
            width: Math.min(scroller.width - 2 * SettingsMetrics.pagePaddingH, SettingsMetrics.contentMaxWidth)
            spacing: 0

            SettingsPanelHeader {
                title: qsTr("Connections & data")
                description: qsTr("Bank connections, imports and exports, and how your data is protected.")
            }

            Item {
                implicitHeight: SettingsMetrics.headerBottomSpacing
            }

            SettingsDataCategory {
                visible: router.top === ""
                Layout.fillWidth: true
                shell: root.shell
                stores: root.stores
                panels: root.panels
                toaster: toaster
                router: router
                isLocked: false
            }

            SettingsPreferencesCategory {
                visible: router.top === ""
                Layout.fillWidth: true
                shell: root.shell
                stores: root.stores
                panels: root.panels
                toaster: toaster
                router: router
                isLocked: false
            }

            WebButton {
                objectName: "settings-subpage-back"
                visible: router.top !== ""
                title: qsTr("Back")
                icon: "chevron-left"
                variant: WebButtonStyle.Ghost
                size: WebButtonStyle.Sm
                onAction: router.pop()
            }

            Loader {
                id: subpage

                Layout.fillWidth: true
                active: router.top !== ""
                visible: active
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: SettingsMetrics.placeholderTopSpacing
                horizontalAlignment: Text.AlignHCenter
                text: root.shell.headerTitle
                textFormat: Text.PlainText
                font: Theme.manrope(SettingsMetrics.placeholderTextSize, Font.Medium)
                color: Theme.textSecondary
            }
        }
    }

    PageSidePanel {
        id: sidePanel

        objectName: "settings-side-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: SettingsMetrics.panelWidth
        onDismissed: router.panel = SettingsRouter.NoPanel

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
        value: router.panel !== SettingsRouter.NoPanel
    }

    QtObject {
        id: _private

        // The content is made fresh each time its panel opens, with what every panel content
        // takes, and goes when the panel closes.
        readonly property url wanted: !root.panels ? ""
            : router.panel === SettingsRouter.ImportCSV ? root.panels.importPanel
            : router.panel === SettingsRouter.ContactSupport ? root.panels.contactSupportPanel : ""

        onWantedChanged: {
            if (String(_private.wanted).length > 0)
                panelContent.setSource(_private.wanted, {"shell": root.shell, "stores": root.stores, "panels": root.panels});
            else
                panelContent.source = "";
        }
    }

    Connections {
        target: router

        function onSubpagesChanged(): void {
            const views = {
                "intelligence": "SettingsIntelligenceSubpage.qml",
                "intelligenceTurnOn": "SettingsIntelligenceTurnOnSubpage.qml",
                "intelligenceAbout": "SettingsIntelligenceAboutSubpage.qml"
            };
            if (router.top !== "")
                subpage.setSource(Qt.resolvedUrl(views[router.top]), {"shell": root.shell, "stores": root.stores,
                    "panels": root.panels, "toaster": toaster, "router": router, "isLocked": false});
        }
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: toaster
        activity: root.shell.toasts
    }

    Connections {
        target: root.panels

        function onCloseRequested(): void {
            sidePanel.close();
        }
    }
}
