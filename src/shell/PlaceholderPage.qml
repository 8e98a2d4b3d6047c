pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The page of a destination whose page is not built yet: its title and nothing else. Feature
// pages take the same two properties.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    objectName: "shell-placeholder-page"

    Text {
        anchors.centerIn: parent
        text: root.shell.headerTitle
        textFormat: Text.PlainText
        font: Theme.manrope(15, Font.Medium)
        color: Theme.textSecondary
    }
}
