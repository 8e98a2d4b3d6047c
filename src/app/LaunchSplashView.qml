pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Shapes
import Fenlark.Ui

// The launch splash: the logo and the name over the shell background, with a badge for
// development and beta builds. It fills the window and covers everything beneath it.
Rectangle {
    id: splash

    // "production", "beta" or "dev".
    property string channel: "production"

    QtObject {
        id: _private

        readonly property bool hasBadge: splash.channel === "dev" || splash.channel === "beta"
        readonly property color badgeFill: splash.channel === "dev" ? Qt.rgba(94 / 255, 92 / 255, 230 / 255, 1)
                                                                     : Qt.rgba(255 / 255, 159 / 255, 10 / 255, 1)
        readonly property color teal: Theme.dark ? "#42c8b0" : "#04d6a1"
    }

    objectName: "launch-splash"
    color: Theme.pageBackground

    // The wash runs from the top-leading to the bottom-trailing corner.
    Shape {
        anchors.fill: parent

        ShapePath {
            strokeWidth: -1
            startX: 0
            startY: 0
            fillGradient: LinearGradient {
                x1: 0
                y1: 0
                x2: splash.width
                y2: splash.height
                GradientStop { position: 0; color: Qt.alpha(Theme.accent, 0.12) }
                GradientStop { position: 0.5; color: Qt.alpha(Theme.accent, 0) }
                GradientStop { position: 1; color: Qt.alpha(_private.teal, 0.08) }
            }

            PathLine { x: splash.width; y: 0 }
            PathLine { x: splash.width; y: splash.height }
            PathLine { x: 0; y: splash.height }
            PathLine { x: 0; y: 0 }
        }
    }

    Column {
        anchors.centerIn: parent
        spacing: 0

        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            source: "LogoMain.svg"
            width: 110
            height: 110
            sourceSize.width: 220
            sourceSize.height: 220
            fillMode: Image.PreserveAspectFit
            Accessible.ignored: true
        }

        Item { width: 1; height: 24 }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Fenlark")
            textFormat: Text.PlainText
            color: Theme.primaryText
            font.family: "Space Grotesk"
            font.weight: Font.Bold
            font.pointSize: 34 * 0.82
        }

        Item { width: 1; height: 16; visible: _private.hasBadge }

        Rectangle {
            objectName: "launch-splash-badge"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: _private.hasBadge
            width: badgeText.implicitWidth + 36
            height: badgeText.implicitHeight + 14
            radius: height / 2
            color: _private.badgeFill

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: splash.channel === "dev" ? "DEV" : "BETA"
                textFormat: Text.PlainText
                color: "white"
                font.family: "Manrope"
                font.weight: Font.ExtraBold
                font.pointSize: 12 * 0.82
                font.letterSpacing: 3
            }
        }
    }
}
