pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A placeholder block of a loading state. Without a width of its own it takes its parent's.
Rectangle {
    property real blockHeight: 12
    property real blockRadius: 6

    width: parent ? parent.width : 0
    height: blockHeight
    radius: blockRadius
    color: Theme.page.skeleton
}
