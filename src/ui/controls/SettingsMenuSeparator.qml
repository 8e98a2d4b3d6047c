pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The divider between the entries of a settings row's menu: a hairline that reaches 4 points
// past the menu's content edges on each side, with 4 points above and below.
Item {
    id: root

    implicitWidth: 0
    implicitHeight: 9

    Rectangle {
        x: -4
        y: 4
        width: root.width + 8
        height: 1
        color: Theme.desktop.hairline
    }
}
