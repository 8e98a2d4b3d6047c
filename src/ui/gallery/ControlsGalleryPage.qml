pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// Every desktop control in its states, on the window background:
// render --qml Fenlark.Ui.ControlsGalleryPage --size 1280x1640 --theme dark --out controls.png
Rectangle {
    id: page

    // The gallery's own state, so the controls can be tried.
    property bool notificationsOn: true
    property bool lockOn: false
    property string currency: "usd"
    property string themePreference: "system"
    property string tagColor: "#3B82F6"
    property string navKey: "preferences"
    property bool showCleared: true

    readonly property var navGroups: [
        { key: "you", label: "You", items: [
            { key: "account", label: "Account", danger: false },
            { key: "preferences", label: "Preferences", danger: false },
        ] },
        { key: "household", label: "Household", items: [
            { key: "members", label: "Members", danger: false },
            { key: "banks", label: "Connections and data", danger: false },
        ] },
        { key: "danger", items: [
            { key: "delete", label: "Delete account", danger: true },
        ] },
    ]

    color: MacWebColors.windowBackground
    implicitWidth: 1280
    implicitHeight: 1640

    component SectionTitle: Text {
        textFormat: Text.PlainText
        color: Theme.mac.textTertiary
        font: Theme.tracked(Theme.manrope(12, Font.ExtraBold), 1.4)
    }

    component Card: Rectangle {
        default property alias body: cardColumn.data

        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 40
        radius: 16
        color: MacWebColors.cardSurface
        border.width: 1
        border.color: Theme.hairline

        ColumnLayout {
            id: cardColumn

            x: 20
            y: 20
            width: parent.width - 40
            spacing: 12
        }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: columns.implicitHeight + 64
        boundsBehavior: Flickable.StopAtBounds

        RowLayout {
            id: columns

            x: 32
            y: 32
            width: page.width - 64
            spacing: 24

            // Left: buttons, fields, menus, search and icons.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: (columns.width - 24) / 2
                spacing: 16

                Card {
                    SectionTitle { text: "BUTTONS" }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        MacWebButton { title: "Save changes" }
                        MacWebButton { title: "Add tag"; icon: "plus"; variant: MacWebButtonStyle.Outline }
                        MacWebButton { title: "Cancel"; variant: MacWebButtonStyle.Ghost }
                        MacWebButton { title: "Remove"; icon: "trash-2"; variant: MacWebButtonStyle.DestructiveOutline }
                        MacWebButton { title: "Learn more"; variant: MacWebButtonStyle.Link }
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        MacWebButton { title: "Small"; size: MacWebButtonStyle.Sm; variant: MacWebButtonStyle.Outline }
                        MacWebButton { title: "Regular"; variant: MacWebButtonStyle.Outline }
                        MacWebButton { title: "Hero"; size: MacWebButtonStyle.Hero }
                        MacWebButton { title: "Saving"; isBusy: true }
                        MacWebButton { title: "Disabled"; isDisabled: true; minWidth: 140 }
                    }

                    RowLayout {
                        spacing: 16

                        MacWebSwitch {
                            label: "Notifications"
                            isOn: page.notificationsOn
                            onToggled: (isOn) => page.notificationsOn = isOn
                        }

                        MacWebSwitch {
                            label: "App lock"
                            isOn: page.lockOn
                            onToggled: (isOn) => page.lockOn = isOn
                        }

                        MacWebSwitch { label: "Disabled on"; isOn: true; isDisabled: true }

                        MacSettingsIconButton { icon: "pencil"; label: "Edit tag" }
                        MacSettingsIconButton { icon: "trash-2"; label: "Delete tag"; tint: Theme.mac.negative }
                        MacSettingsIconButton { icon: "check"; label: "Save"; isDisabled: true }
                    }
                }

                Card {
                    SectionTitle { text: "TEXT FIELD AND SELECT" }

                    MacWebTextField {
                        Layout.fillWidth: true
                        placeholder: "Household name"
                        accessibilityLabel: "Household name"
                    }

                    MacWebTextField {
                        Layout.fillWidth: true
                        text: "The Lindqvist household"
                        accessibilityLabel: "Household name"
                    }

                    RowLayout {
                        spacing: 12

                        MacWebTextField {
                            Layout.fillWidth: true
                            text: "pk_test_51Hc9"
                            monospaced: true
                            accessibilityLabel: "Key"
                        }

                        MacWebTextField {
                            Layout.fillWidth: true
                            text: "Read only"
                            isDisabled: true
                            accessibilityLabel: "Read only"
                        }
                    }

                    RowLayout {
                        spacing: 12

                        MacWebSelect {
                            Layout.preferredWidth: 220
                            accessibilityLabel: "Currency"
                            options: [
                                { value: "usd", label: "US dollar" },
                                { value: "eur", label: "Euro" },
                                { value: "sek", label: "Swedish krona" },
                            ]
                            selection: page.currency
                            onSelect: (value) => page.currency = value
                        }

                        MacWebSelect {
                            Layout.preferredWidth: 180
                            accessibilityLabel: "Week starts"
                            options: [{ value: 1, label: "Monday" }]
                            selection: 1
                            isDisabled: true
                        }
                    }
                }

                Card {
                    SectionTitle { text: "MENU" }

                    RowLayout {
                        spacing: 24

                        MacWebMenu {
                            content: galleryMenu

                            MacWebButton { title: "Actions"; icon: "ellipsis"; variant: MacWebButtonStyle.Outline }
                        }

                        // An open menu as it is drawn in its panel.
                        MacDropdownContent {
                            content: galleryMenu
                            level: 0
                            dismissOnSelect: false
                            padding: 4
                            cornerRadius: 12
                            maxHeight: 400
                            width: implicitWidth
                            height: implicitHeight
                        }
                    }
                }

                Card {
                    SectionTitle { text: "SEARCH FIELD" }

                    MacWebSearchField { Layout.fillWidth: true; prompt: "Search transactions..." }
                    MacWebSearchField { Layout.fillWidth: true; prompt: "Search"; style: MacWebSearchFieldStyle.Panel; text: "coffee" }
                    MacWebSearchField { Layout.fillWidth: true; prompt: "Search or create a tag"; style: MacWebSearchFieldStyle.Field }

                    RowLayout {
                        spacing: 12

                        MacWebSearchField { Layout.fillWidth: true; prompt: "Filter"; style: MacWebSearchFieldStyle.Menu }
                        MacWebSearchField { Layout.fillWidth: true; prompt: "Search conversations"; style: MacWebSearchFieldStyle.Pill; text: "rent" }
                    }
                }

                Card {
                    SectionTitle { text: "ICONS: STANDARD, LIGHT, HEAVY" }

                    Row {
                        spacing: 18

                        Repeater {
                            model: ["wallet", "landmark", "piggy-bank", "chart-pie", "receipt"]

                            Row {
                                id: strokes

                                required property string modelData

                                spacing: 6

                                LucideIcon { name: strokes.modelData; size: 22 }
                                LucideIcon { name: strokes.modelData; size: 22; stroke: LucideIconImage.Light }
                                LucideIcon { name: strokes.modelData; size: 22; stroke: LucideIconImage.Heavy; color: MacWebColors.accent }
                            }
                        }
                    }
                }
            }

            // Right: settings pieces.
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: (columns.width - 24) / 2
                spacing: 16

                Card {
                    MacSettingsPanelHeader {
                        title: "Preferences"
                        description: "How Fenlark looks and behaves on this computer. Changes apply at once."
                    }

                    MacSettingsSection {
                        title: "Appearance"
                        trailing: "3"

                        MacSettingRow {
                            leading: MacSettingsRowIcon { icon: "sun"; tone: MacSettingsTone.Warning }
                            titleContent: MacSettingsRowText { title: "Theme"; description: "Follow the system or pick light or dark." }
                            control: MacThemePreferenceToggle {
                                selection: page.themePreference
                                onSelect: (preference) => page.themePreference = preference
                            }
                        }

                        MacSettingRow {
                            leading: MacSettingsRowIcon { icon: "bell"; tone: MacSettingsTone.Positive }
                            titleContent: MacSettingsRowText { title: "Notifications"; description: "Bills, budgets and bank syncs." }
                            control: MacWebSwitch {
                                label: "Notifications"
                                isOn: page.notificationsOn
                                onToggled: (isOn) => page.notificationsOn = isOn
                            }
                        }

                        MacSettingActionRow {
                            leading: MacSettingsRowIcon { icon: "landmark"; tone: MacSettingsTone.Muted }
                            title: "Manage banks"
                            description: "Reconnect or remove bank links."
                            value: "3 connected"
                        }
                    }

                    MacSettingsSection {
                        title: "Help"
                        separated: true

                        MacSettingActionRow {
                            title: "Open the help centre"
                            trailing: MacSettingActionRow.External
                        }

                        MacSettingActionRow {
                            title: "Export data"
                            value: "Preparing…"
                            isBusy: true
                        }

                        MacSettingActionRow {
                            title: "Delete account"
                            tone: MacSettingsTone.Negative
                            isDisabled: true
                        }
                    }

                    MacSettingNote {
                        boldLead: "Heads up:"
                        text: "bank syncs pause while the app is locked."
                    }

                    Row {
                        spacing: 16

                        MacSettingStatus { text: "Up to date"; tone: MacSettingsTone.Positive }
                        MacSettingStatus { text: "Needs attention"; tone: MacSettingsTone.Warning }
                        MacSettingStatus { text: "Failed"; tone: MacSettingsTone.Negative }
                        MacSettingStatus { text: "Idle"; tone: MacSettingsTone.Muted }
                        MacSettingsHeroLabel { text: "Household plan" }
                    }
                }

                Card {
                    SectionTitle { text: "SETTINGS NAVIGATION" }

                    RowLayout {
                        spacing: 24

                        MacSettingsSectionNav {
                            Layout.alignment: Qt.AlignTop
                            groups: page.navGroups
                            activeKey: page.navKey
                            footnote: "Fenlark 0.1 · signed in as ada@example.com"
                            onSelect: (key) => page.navKey = key
                        }

                        ColumnLayout {
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: true
                            spacing: 16

                            Row {
                                spacing: 12

                                MacSettingsAvatar { initials: "AL"; size: 48 }
                                MacSettingsAvatar { initials: "JS"; size: 36; url: "http://example.com/not-loaded.png" }
                            }

                            MacSettingsColorPicker {
                                Layout.fillWidth: true
                                value: page.tagColor
                                onChoose: (value) => page.tagColor = value
                            }
                        }
                    }

                    // The strip scrolls 24 points past its own edges, so it gets the card's whole
                    // width and keeps 5 points more than the card's 20-point padding: it then
                    // ends just inside the card's border instead of running over it.
                    MacSettingsPillStrip {
                        Layout.fillWidth: true
                        Layout.leftMargin: 5
                        Layout.rightMargin: 5
                        items: [
                            { key: "account", label: "Account", danger: false },
                            { key: "preferences", label: "Preferences", danger: false },
                            { key: "members", label: "Members", danger: false },
                            { key: "banks", label: "Connections and data", danger: false },
                            { key: "delete", label: "Delete account", danger: true },
                        ]
                        activeKey: page.navKey
                        onSelect: (key) => page.navKey = key
                    }
                }

                Card {
                    SectionTitle { text: "SHARE SHEET" }

                    MacFileShareSheet {
                        Layout.fillWidth: true
                        items: ["sample", Qt.resolvedUrl("file:///tmp/fenlark-transactions-sample.csv")]
                    }

                    MacFileShareSheet {
                        Layout.fillWidth: true
                        items: []
                    }
                }
            }
        }
    }

    Component {
        id: galleryMenu

        ColumnLayout {
            spacing: 0

            MacMenuItemRow { text: "Edit account"; icon: "pencil" }
            MacMenuItemRow { text: "Refresh balance"; icon: "refresh-cw" }
            MacMenuCheckboxRow {
                text: "Show cleared"
                checked: page.showCleared
                onToggled: (checked) => page.showCleared = checked
            }
            MacMenuCheckboxRow { text: "Show hidden" }
            MacSubmenuItem {
                text: "Move to group"
                content: Component {
                    ColumnLayout {
                        spacing: 0

                        MacMenuItemRow { text: "Cash and bank" }
                        MacMenuItemRow { text: "Investments" }
                    }
                }
            }
            MacMenuItemRow { text: "Archive"; enabled: false }
            MacMenuItemRow { text: "Delete account"; icon: "trash-2"; isDestructive: true }
        }
    }
}
