pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Fenlark.Ui

// The one main window. It keeps the desktop's own title bar: Linux window managers offer no
// hidden title bar with the window buttons drawn over the content.
Window {
    id: window

    objectName: "main"
    title: "Fenlark"
    minimumWidth: 960
    minimumHeight: 640
    width: 1280
    height: 820
    visible: true
    color: Theme.brand.shellBase

    Item {
        objectName: "root"
        anchors.fill: parent
    }
}
