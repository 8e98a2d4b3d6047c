pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The signed-in person's picture in a circle. Only https addresses are loaded; while the picture
// loads, when it fails and without an address, the initials show on the avatar fill.
Item {
    id: root

    required property string initials
    property url url
    // The diameter.
    property real size: 28

    readonly property bool showsPicture: picture.status === Image.Ready

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Rectangle {
        objectName: "account-avatar-initials"
        anchors.fill: parent
        radius: width / 2
        visible: !root.showsPicture
        color: Theme.shell.avatarFill

        Text {
            anchors.centerIn: parent
            text: root.initials
            textFormat: Text.PlainText
            font: Theme.manrope(11, Font.Bold)
            color: "white"
        }
    }

    Image {
        id: picture

        objectName: "account-avatar-picture"
        visible: false
        source: DesktopControls.isLoadableAvatarUrl(root.url) ? root.url : ""
        asynchronous: true
        cache: true
    }

    // Filled and cropped to the circle.
    Canvas {
        id: disc

        anchors.fill: parent
        visible: root.showsPicture
        onPaint: {
            const context = getContext("2d");
            context.reset();
            if (!root.showsPicture)
                return;
            const side = Math.min(picture.implicitWidth, picture.implicitHeight);
            context.save();
            context.beginPath();
            context.arc(width / 2, height / 2, width / 2, 0, 2 * Math.PI);
            context.clip();
            context.drawImage(picture, (picture.implicitWidth - side) / 2, (picture.implicitHeight - side) / 2,
                              side, side, 0, 0, width, height);
            context.restore();
        }
    }

    Connections {
        target: picture

        function onStatusChanged(): void {
            disc.requestPaint();
        }
    }
}
