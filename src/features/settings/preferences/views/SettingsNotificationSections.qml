pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Settings

// The notification part of the preferences category: a loading row until the delivery channels
// are known, then "Notifications", "Alert types" and "Quiet hours". The model decides every
// text and state; the switches and pickers only ask it.
ColumnLayout {
    id: root

    required property NotificationPreferencesModel model

    spacing: 0

    RowLayout {
        objectName: "settings-notifications-loading"
        visible: root.model.isLoading
        Layout.topMargin: SettingsMetrics.loadingRowPadding
        Layout.bottomMargin: SettingsMetrics.loadingRowPadding
        spacing: SettingsMetrics.loadingRowSpacing

        SpinnerIcon {
            size: Kit.spinnerSmall
            color: Theme.desktop.textMuted
        }

        Text {
            text: qsTr("Loading notification settings…")
            textFormat: Text.PlainText
            color: Theme.desktop.textMuted
            font: Theme.manrope(13, Font.Normal)
        }
    }

    SettingsSection {
        objectName: "settings-notifications-section"
        visible: !root.model.isLoading
        title: qsTr("Notifications")

        SettingNote {
            objectName: "settings-notifications-note"
            Layout.fillWidth: true
            visible: root.model.noteText !== ""
            text: root.model.noteText
            tone: SettingsTone.Negative
        }

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("In-app notifications")
                description: qsTr("Show new alerts in the notification bell while you use Fenlark.")
            }
            control: WebSwitch {
                isOn: root.model.inAppOn
                isDisabled: root.model.isLocked
                label: qsTr("Enable in-app notifications")
                onToggled: (isOn) => root.model.setInApp(isOn)
            }
        }

        SettingRow {
            objectName: "settings-desktop-notifications-row"
            titleContent: SettingsRowText {
                title: qsTr("Desktop notifications")
                description: root.model.desktopDescription
            }
            control: [
                SettingStatus {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.desktopStatus
                    tone: root.model.desktopStatusTone
                },
                WebSwitch {
                    isOn: root.model.desktopOn
                    isDisabled: !root.model.desktopEnabled
                    label: qsTr("Enable desktop notifications")
                    onToggled: (isOn) => root.model.setDesktop(isOn)
                }
            ]
        }

        SettingRow {
            visible: root.model.showsEmail
            titleContent: SettingsRowText {
                title: qsTr("Email delivery")
                description: qsTr("Send eligible notification summaries to your account email.")
            }
            control: WebSwitch {
                isOn: root.model.emailOn
                isDisabled: root.model.isLocked
                label: qsTr("Enable email notification delivery")
                onToggled: (isOn) => root.model.setEmail(isOn)
            }
        }
    }

    SettingsSection {
        visible: !root.model.isLoading
        title: qsTr("Alert types")

        Repeater {
            // Its rows are the section's; the repeater itself takes no hairline.
            visible: false
            model: root.model.alerts

            SettingRow {
                id: alert

                required property string key
                required property string title
                required property string description
                required property string label
                required property bool isOn

                titleContent: SettingsRowText {
                    title: alert.title
                    description: alert.description
                }
                control: WebSwitch {
                    isOn: alert.isOn
                    isDisabled: root.model.isLocked
                    label: alert.label
                    onToggled: (isOn) => root.model.setAlert(alert.key, isOn)
                }
            }
        }
    }

    SettingsSection {
        visible: !root.model.isLoading
        title: qsTr("Quiet hours")

        SettingRow {
            titleContent: SettingsRowText {
                title: qsTr("Pause desktop notifications")
                description: qsTr("Hold notifications on this computer during a local time range.")
            }
            control: WebSwitch {
                objectName: "settings-quiet-hours-switch"
                isOn: root.model.quietHoursOn
                isDisabled: root.model.isLocked
                label: qsTr("Enable quiet hours")
                onToggled: (isOn) => root.model.setQuietHours(isOn)
            }
        }

        SettingRow {
            visible: root.model.quietHoursOn
            titleContent: SettingsRowText {
                title: qsTr("From")
            }
            control: WebSelect {
                width: SettingsMetrics.hourPickerWidth
                options: root.model.hourOptions
                selection: root.model.quietStart
                isDisabled: root.model.isLocked
                accessibilityLabel: qsTr("Quiet hours start")
                onSelect: (value) => root.model.selectStart(value)
            }
        }

        SettingRow {
            visible: root.model.quietHoursOn
            titleContent: SettingsRowText {
                title: qsTr("Until")
            }
            control: WebSelect {
                width: SettingsMetrics.hourPickerWidth
                options: root.model.hourOptions
                selection: root.model.quietEnd
                isDisabled: root.model.isLocked
                accessibilityLabel: qsTr("Quiet hours end")
                onSelect: (value) => root.model.selectEnd(value)
            }
        }
    }
}
