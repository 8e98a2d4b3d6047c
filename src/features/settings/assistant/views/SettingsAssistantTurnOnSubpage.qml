pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Settings.Exports
import Fenlark.Settings

// Turning the assistant on: what it does and shares, then the turn-on button. Once the live
// status says it is on, for whatever reason, the page returns to the assistant's page.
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

    objectName: "settings-intelligence-turn-on-subpage"
    spacing: 0

    AssistantPageModel {
        id: page

        assistant: root.services.assistant ?? null
        onTurnedOn: root.router.popTo(SettingsRouter.Intelligence)
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: SettingsMetrics.introRuleTop
        implicitHeight: Kit.hairlineWidth
        color: Theme.hairline
    }

    SettingsIntroPages {
        Layout.fillWidth: true
        pages: page.introPages
    }

    RowLayout {
        Layout.topMargin: SettingsMetrics.introRuleTop
        spacing: SettingsMetrics.introBulletSpacing

        WebButton {
            objectName: "settings-intelligence-turn-on-button"
            title: page.isTurningOn ? qsTr("Turning on…") : qsTr("Turn on Fenlark Intelligence")
            icon: "power"
            variant: WebButtonStyle.Primary
            isBusy: page.isTurningOn
            onAction: page.turnOn()
        }

        Text {
            visible: page.turnOnError !== ""
            text: page.turnOnError
            textFormat: Text.PlainText
            color: SettingsTone.textColor(SettingsTone.Negative, Theme.dark, Theme.desktop.muted)
            font: Theme.manrope(13, Font.Normal)
        }
    }
}
