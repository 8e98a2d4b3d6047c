pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The count of unread assistant replies on the launcher: an accent pill ringed in the window's
// colour. It takes no clicks and is left to the launcher's own label for assistive tools.
Item {
    id: badge

    required property int count
    required property string text
    property bool animates: true

    readonly property bool shown: count >= 1

    implicitWidth: pill.width + 4
    implicitHeight: pill.height + 4
    enabled: false
    Accessible.ignored: true
    opacity: shown ? 1 : 0
    scale: shown ? 1 : 0.00001

    Behavior on opacity {
        enabled: badge.animates
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }
    Behavior on scale {
        enabled: badge.animates
        NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.shell.windowBackground
    }

    Rectangle {
        id: pill

        anchors.centerIn: parent
        width: Math.max(20, label.implicitWidth + 12)
        height: Math.max(20, label.implicitHeight)
        radius: height / 2
        color: Theme.accent

        Text {
            id: label

            anchors.centerIn: parent
            text: badge.text
            textFormat: Text.PlainText
            font: Theme.manrope(11, Font.Bold)
            color: "white"
        }
    }
}
