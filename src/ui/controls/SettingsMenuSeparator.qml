pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The divider between entries of a settings row's menu: a hairline reaching 4 points past the
// menu's content edges, with 4 points of space above and below.
Item {
    Layout.fillWidth: true
    implicitHeight: 9

    Rectangle {
        x: -4
        y: 4
        width: parent.width + 8
        height: 1
        color: Theme.hairline
    }
}
