pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A round profile picture. Only https addresses are loaded; while the picture loads, when it
// fails and without an address, the initials show on a soft disc.
Item {
    id: root

    property url url
    property string initials
    // The diameter.
    property real size: 40
    property color fillColor: Theme.desktop.subtleFill
    property color initialsColor: Theme.desktop.textPrimary
    property font initialsFont: Theme.manrope(root.size * 0.36, Font.DemiBold)
    // Names the initials' disc and the picture "<name>-initials" and "<name>-picture", for tests.
    property string partName: ""

    readonly property bool showsPicture: picture.status === Image.Ready

    implicitWidth: size
    implicitHeight: size
    width: size
    height: size

    Rectangle {
        objectName: root.partName !== "" ? root.partName + "-initials" : ""
        anchors.fill: parent
        radius: width / 2
        visible: !root.showsPicture
        color: root.fillColor

        Text {
            anchors.centerIn: parent
            text: root.initials
            textFormat: Text.PlainText
            color: root.initialsColor
            font: root.initialsFont
        }
    }

    Image {
        id: picture

        objectName: root.partName !== "" ? root.partName + "-picture" : ""
        visible: false
        source: DesktopControls.isLoadableAvatarUrl(root.url) ? root.url : ""
        asynchronous: true
        cache: true
    }

    // Filled and cropped to the circle, made only once there is a picture: most people have none.
    OptionalChild {
        active: root.showsPicture

        Canvas {
            anchors.fill: parent
            Component.onCompleted: requestPaint()
            onPaint: {
                const context = getContext("2d");
                context.reset();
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
    }
}
