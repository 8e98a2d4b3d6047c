pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// One bank link: its institution, last sync or setup note, status and its actions menu.
SettingRow {
    id: row

    required property ConnectedBanksModel banks
    required property string key
    required property string title
    required property string detail
    required property string status
    required property int statusTone
    required property int iconTone
    required property bool hasMenu
    required property bool offersSync
    required property bool offersReconnect
    required property bool offersUnlink
    required property bool showsSeparator
    required property bool isSyncing

    objectName: "settings-bank-row-" + row.key

    leading: SettingsRowIcon {
        icon: "landmark"
        tone: row.iconTone
    }
    titleContent: SettingsRowText {
        title: row.title
        description: row.detail
    }
    control: [
        SettingStatus {
            anchors.verticalCenter: parent.verticalCenter
            text: row.status
            tone: row.statusTone
        },
        WebMenu {
            objectName: "settings-bank-menu-" + row.key
            visible: row.hasMenu
            Accessible.name: qsTr("Connection actions")
            content: Component {
                ColumnLayout {
                    spacing: 0

                    MenuItemRow {
                        visible: row.offersSync
                        text: qsTr("Sync now")
                        icon: "refresh-cw"
                        enabled: !row.isSyncing
                        onAction: row.banks.syncConnection(row.key)
                    }

                    MenuItemRow {
                        visible: row.offersReconnect
                        text: qsTr("Reconnect")
                        onAction: row.banks.reconnect(row.key)
                    }

                    SettingsMenuSeparator {
                        visible: row.showsSeparator
                    }

                    MenuItemRow {
                        visible: row.offersUnlink
                        text: qsTr("Unlink bank")
                        isDestructive: true
                        onAction: row.banks.askUnlink(row.key)
                    }
                }
            }

            SettingsMoreTrigger {
            }
        }
    ]
}
