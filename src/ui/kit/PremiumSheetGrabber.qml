pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The small drag handle at the top of a sheet, centred in the width it is given.
Item {
    implicitWidth: Kit.sheetGrabberWidth
    implicitHeight: Kit.sheetGrabberTopPadding + Kit.sheetGrabberHeight

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Kit.sheetGrabberTopPadding
        width: Kit.sheetGrabberWidth
        height: Kit.sheetGrabberHeight
        radius: height / 2
        color: Theme.hairline
    }
}
