pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// About the assistant: what it does and the three pages its introduction shows.
ColumnLayout {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property SettingsPanels panels
    required property SettingsToaster toaster
    required property SettingsRouter router
    required property bool isLocked

    property var services: root.shell ? root.shell.pageServices("settings") : ({})

    signal categoryRequested(string key)

    objectName: "settings-intelligence-about-subpage"
    spacing: 0

    AssistantPageModel {
        id: page

        assistant: root.services.assistant ?? null
    }

    SettingsIntroPages {
        Layout.fillWidth: true
        pages: page.aboutPages
    }
}
