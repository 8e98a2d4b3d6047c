pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell

// The signed-in person at the foot of the sidebar; a click opens the account menu beside it with
// settings, support, sign-out and the light and dark switch.
T.AbstractButton {
    id: button

    required property AuthenticatedShell shell
    required property bool isCollapsed
    // The support page; "" offers the row but opens nothing.
    property url supportUrl

    // Says where the support page is when no browser opens it.
    readonly property alias supportToast: supportToast
    readonly property bool isMenuOpen: DropdownPresenter.openAnchor === anchor
    readonly property bool looksHovered: hovered || isMenuOpen

    // What the open menu shows, taken as it opens: the menu holds still while the profile or
    // the appearance changes under it.
    property string menuName
    property string menuEmail
    property string menuInitials
    property url menuImageUrl
    property bool menuIsDark

    function openMenu(): void {
        if (!button.isMenuOpen) {
            button.menuName = button.shell.accountName;
            button.menuEmail = button.shell.accountEmail;
            button.menuInitials = button.shell.accountInitials;
            button.menuImageUrl = button.shell.accountImageUrl;
            button.menuIsDark = Theme.dark;
        }
        DropdownPresenter.present(menuContent, anchor, false, DropdownAlignment.Beside, 0, 0, 10, 0, 16, false);
    }

    // The menu closes before what was chosen runs.
    function choose(run: var): void {
        DropdownPresenter.dismiss();
        run();
    }

    // The support page in the browser; where none opens it, a toast gives its address to copy.
    function openSupport(): void {
        if (String(button.supportUrl) === "")
            return;
        if (!Qt.openUrlExternally(button.supportUrl))
            supportToast.open();
    }

    // The shown appearance flips at once and is kept locally; the server hears the new choice.
    // The menu never stores or sends "system".
    function toggleTheme(): void {
        const wasDark = Theme.dark;
        Theme.preference = wasDark ? "light" : "dark";
        button.shell.sendThemePreference(!wasDark);
    }

    objectName: "sidebar-account"
    hoverEnabled: true
    implicitWidth: isCollapsed ? 48 : 224
    implicitHeight: 44
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: qsTr("Account menu, %1").arg(shell.accountName)
    onClicked: openMenu()
    Component.onCompleted: button.shell.bindAccountSettings()

    ScreenAnchor {
        id: anchor
    }

    BrowserAddressToast {
        id: supportToast

        objectName: "support-toast"
        shell: button.shell
        message: qsTr("No browser could open the support page. Its address:")
        address: button.supportUrl
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    background: SidebarRowBackground {
        isHovered: button.looksHovered
    }

    Item {
        anchors.fill: parent
        clip: true

        AccountAvatar {
            id: avatar

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            initials: button.shell.accountInitials
            url: button.shell.accountImageUrl
            size: 28
        }

        Text {
            anchors.left: avatar.right
            anchors.leftMargin: 10
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: button.shell.accountName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.tracked(Theme.manrope(13.44, Font.Medium), -0.07)
            color: button.looksHovered ? Theme.shell.textPrimary : Theme.shell.textSecondary
            opacity: button.isCollapsed ? 0 : 1
        }
    }

    Component {
        id: menuContent

        ColumnLayout {
            width: 300
            spacing: 0

            Item {
                Layout.preferredWidth: 300
                implicitHeight: 60

                RowLayout {
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    spacing: 12

                    AccountAvatar {
                        initials: button.menuInitials
                        url: button.menuImageUrl
                        size: 36
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            text: button.menuName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.manrope(14, Font.DemiBold)
                            color: Theme.textPrimary
                        }

                        Text {
                            Layout.fillWidth: true
                            visible: button.menuEmail !== ""
                            text: button.menuEmail
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font: Theme.manrope(12, Font.Normal)
                            color: Theme.textSecondary
                        }
                    }
                }

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: Theme.hairline
                }
            }

            ColumnLayout {
                Layout.margins: 6
                spacing: 2

                MenuItemRow {
                    objectName: "account-menu-settings"
                    Layout.fillWidth: true
                    text: qsTr("Settings")
                    icon: "user"
                    onAction: button.choose(() => button.shell.openSettings())
                }

                MenuItemRow {
                    Layout.fillWidth: true
                    text: qsTr("Support")
                    icon: "life-buoy"
                    onAction: button.choose(() => button.openSupport())
                }

                MenuItemRow {
                    objectName: "account-menu-sign-out"
                    Layout.fillWidth: true
                    text: qsTr("Sign out")
                    icon: "log-out"
                    onAction: button.choose(() => button.shell.signOut())
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    implicitHeight: 1
                    color: Theme.hairline
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 10
                    Layout.rightMargin: 10
                    Layout.topMargin: 8
                    Layout.bottomMargin: 2

                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Theme")
                        textFormat: Text.PlainText
                        font: Theme.manrope(12, Font.Medium)
                        color: Theme.textSecondary
                    }

                    T.AbstractButton {
                        id: themeToggle

                        hoverEnabled: true
                        implicitWidth: 32
                        implicitHeight: 32
                        Accessible.role: Accessible.Button
                        Accessible.name: button.menuIsDark ? qsTr("Switch to light mode") : qsTr("Switch to dark mode")
                        onClicked: button.choose(() => button.toggleTheme())

                        background: Rectangle {
                            radius: 8
                            color: themeToggle.hovered ? Qt.rgba(Theme.cardFill.r, Theme.cardFill.g, Theme.cardFill.b, 0.8)
                                                       : Qt.rgba(Theme.surface.r, Theme.surface.g, Theme.surface.b, 0.88)
                            border.width: 1
                            border.color: Theme.hairline
                        }

                        contentItem: Item {
                            LucideIcon {
                                anchors.centerIn: parent
                                name: button.menuIsDark ? "moon-star" : "sun"
                                size: 16
                                color: themeToggle.hovered ? Theme.textPrimary : Theme.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }
}
