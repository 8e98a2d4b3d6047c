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

    color: Theme.shell.windowBackground
    implicitWidth: 1280
    implicitHeight: 1640

    component SectionTitle: Text {
        textFormat: Text.PlainText
        color: Theme.desktop.textTertiary
        font: Theme.tracked(Theme.manrope(12, Font.ExtraBold), 1.4)
    }

    component Card: Rectangle {
        default property alias body: cardColumn.data

        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 40
        radius: 16
        color: Theme.shell.cardSurface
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

                        WebButton { title: "Save changes" }
                        WebButton { title: "Add tag"; icon: "plus"; variant: WebButtonStyle.Outline }
                        WebButton { title: "Cancel"; variant: WebButtonStyle.Ghost }
                        WebButton { title: "Remove"; icon: "trash-2"; variant: WebButtonStyle.DestructiveOutline }
                        WebButton { title: "Learn more"; variant: WebButtonStyle.Link }
                    }

                    Flow {
                        Layout.fillWidth: true
                        spacing: 8

                        WebButton { title: "Small"; size: WebButtonStyle.Sm; variant: WebButtonStyle.Outline }
                        WebButton { title: "Regular"; variant: WebButtonStyle.Outline }
                        WebButton { title: "Hero"; size: WebButtonStyle.Hero }
                        WebButton { title: "Saving"; isBusy: true }
                        WebButton { title: "Disabled"; isDisabled: true; minWidth: 140 }
                    }

                    RowLayout {
                        spacing: 16

                        WebSwitch {
                            label: "Notifications"
                            isOn: page.notificationsOn
                            onToggled: (isOn) => page.notificationsOn = isOn
                        }

                        WebSwitch {
                            label: "App lock"
                            isOn: page.lockOn
                            onToggled: (isOn) => page.lockOn = isOn
                        }

                        WebSwitch { label: "Disabled on"; isOn: true; isDisabled: true }

                        SettingsIconButton { icon: "pencil"; label: "Edit tag" }
                        SettingsIconButton { icon: "trash-2"; label: "Delete tag"; tint: Theme.desktop.negative }
                        SettingsIconButton { icon: "check"; label: "Save"; isDisabled: true }
                    }
                }

                Card {
                    SectionTitle { text: "TEXT FIELD AND SELECT" }

                    WebTextField {
                        Layout.fillWidth: true
                        placeholder: "Household name"
                        accessibilityLabel: "Household name"
                    }

                    WebTextField {
                        Layout.fillWidth: true
                        text: "The Lindqvist household"
                        accessibilityLabel: "Household name"
                    }

                    RowLayout {
                        spacing: 12

                        WebTextField {
                            Layout.fillWidth: true
                            text: "pk_test_51Hc9"
                            monospaced: true
                            accessibilityLabel: "Key"
                        }

                        WebTextField {
                            Layout.fillWidth: true
                            text: "Read only"
                            isDisabled: true
                            accessibilityLabel: "Read only"
                        }
                    }

                    RowLayout {
                        spacing: 12

                        WebSelect {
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

                        WebSelect {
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

                        WebMenu {
                            content: galleryMenu

                            WebButton { title: "Actions"; icon: "ellipsis"; variant: WebButtonStyle.Outline }
                        }

                        // An open menu as it is drawn in its panel.
                        DropdownContent {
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

                    WebSearchField { Layout.fillWidth: true; prompt: "Search transactions..." }
                    WebSearchField { Layout.fillWidth: true; prompt: "Search"; style: WebSearchFieldStyle.Panel; text: "coffee" }
                    WebSearchField { Layout.fillWidth: true; prompt: "Search or create a tag"; style: WebSearchFieldStyle.Field }

                    RowLayout {
                        spacing: 12

                        WebSearchField { Layout.fillWidth: true; prompt: "Filter"; style: WebSearchFieldStyle.Menu }
                        WebSearchField { Layout.fillWidth: true; prompt: "Search conversations"; style: WebSearchFieldStyle.Pill; text: "rent" }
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
                                LucideIcon { name: strokes.modelData; size: 22; stroke: LucideIconImage.Heavy; color: Theme.shell.accent }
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
                    SettingsPanelHeader {
                        title: "Preferences"
                        description: "How Fenlark looks and behaves on this computer. Changes apply at once."
                    }

                    SettingsSection {
                        title: "Appearance"
                        trailing: "3"

                        SettingRow {
                            leading: SettingsRowIcon { icon: "sun"; tone: SettingsTone.Warning }
                            titleContent: SettingsRowText { title: "Theme"; description: "Follow the system or pick light or dark." }
                            control: ThemePreferenceToggle {
                                selection: page.themePreference
                                onSelect: (preference) => page.themePreference = preference
                            }
                        }

                        SettingRow {
                            leading: SettingsRowIcon { icon: "bell"; tone: SettingsTone.Positive }
                            titleContent: SettingsRowText { title: "Notifications"; description: "Bills, budgets and bank syncs." }
                            control: WebSwitch {
                                label: "Notifications"
                                isOn: page.notificationsOn
                                onToggled: (isOn) => page.notificationsOn = isOn
                            }
                        }

                        SettingActionRow {
                            leading: SettingsRowIcon { icon: "landmark"; tone: SettingsTone.Muted }
                            title: "Manage banks"
                            description: "Reconnect or remove bank links."
                            value: "3 connected"
                        }
                    }

                    SettingsSection {
                        title: "Help"
                        separated: true

                        SettingActionRow {
                            title: "Open the help centre"
                            trailing: SettingActionRow.External
                        }

                        SettingActionRow {
                            title: "Export data"
                            value: "Preparing…"
                            isBusy: true
                        }

                        SettingActionRow {
                            title: "Delete account"
                            tone: SettingsTone.Negative
                            isDisabled: true
                        }
                    }

                    SettingNote {
                        boldLead: "Heads up:"
                        text: "bank syncs pause while the app is locked."
                    }

                    Row {
                        spacing: 16

                        SettingStatus { text: "Up to date"; tone: SettingsTone.Positive }
                        SettingStatus { text: "Needs attention"; tone: SettingsTone.Warning }
                        SettingStatus { text: "Failed"; tone: SettingsTone.Negative }
                        SettingStatus { text: "Idle"; tone: SettingsTone.Muted }
                        SettingsHeroLabel { text: "Household plan" }
                    }
                }

                Card {
                    SectionTitle { text: "SETTINGS NAVIGATION" }

                    RowLayout {
                        spacing: 24

                        SettingsSectionNav {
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

                                SettingsAvatar { initials: "AL"; size: 48 }
                                SettingsAvatar { initials: "JS"; size: 36; url: "http://example.com/not-loaded.png" }
                            }

                            SettingsColorPicker {
                                Layout.fillWidth: true
                                value: page.tagColor
                                onChoose: (value) => page.tagColor = value
                            }
                        }
                    }

                    // The strip scrolls 24 points past its own edges, so it gets the card's whole
                    // width and keeps 5 points more than the card's 20-point padding: it then
                    // ends just inside the card's border instead of running over it.
                    SettingsPillStrip {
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

                    FileShareSheet {
                        Layout.fillWidth: true
                        items: ["sample", Qt.resolvedUrl("file:///tmp/fenlark-transactions-sample.csv")]
                    }

                    FileShareSheet {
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

            MenuItemRow { text: "Edit account"; icon: "pencil" }
            MenuItemRow { text: "Refresh balance"; icon: "refresh-cw" }
            MenuCheckboxRow {
                text: "Show cleared"
                checked: page.showCleared
                onToggled: (checked) => page.showCleared = checked
            }
            MenuCheckboxRow { text: "Show hidden" }
            SubmenuItem {
                text: "Move to group"
                content: Component {
                    ColumnLayout {
                        spacing: 0

                        MenuItemRow { text: "Cash and bank" }
                        MenuItemRow { text: "Investments" }
                    }
                }
            }
            MenuItemRow { text: "Archive"; enabled: false }
            MenuItemRow { text: "Delete account"; icon: "trash-2"; isDestructive: true }
        }
    }
}
