pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The person's initials in a round badge.
Rectangle {
    id: root

    required property string initials
    property real size: 28

    implicitWidth: size
    implicitHeight: size
    radius: size / 2
    color: MacWebColors.avatarFill

    Text {
        anchors.centerIn: parent
        text: root.initials
        textFormat: Text.PlainText
        font: Theme.manrope(11, Font.Bold)
        color: "white"
    }
}
