pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The signed-in person's picture in a circle. Only https addresses are loaded; while the picture
// loads, when it fails and without an address, the initials show on the avatar fill.
SettingsAvatar {
    required initials

    size: 28
    partName: "account-avatar"
    fillColor: Theme.shell.avatarFill
    initialsColor: "white"
    initialsFont: Theme.manrope(11, Font.Bold)
}
