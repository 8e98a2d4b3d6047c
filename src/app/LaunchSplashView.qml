pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The launch splash: the logo and the name over the shell background, with a badge for
// development and beta builds. It fills the window and covers everything beneath it.
PremiumShellBackground {
    id: splash

    // "production", "beta" or "dev".
    property string channel: "production"
    // The logo and the name; they go before the background fades, so that they never show
    // half-clear over the window beneath.
    property bool showsContent: true

    QtObject {
        id: _private

        readonly property bool hasBadge: splash.channel === "dev" || splash.channel === "beta"
        readonly property color badgeFill: splash.channel === "dev" ? Qt.rgba(94 / 255, 92 / 255, 230 / 255, 1)
                                                                     : Qt.rgba(255 / 255, 159 / 255, 10 / 255, 1)
    }

    objectName: "launch-splash"

    Column {
        objectName: "launch-splash-content"
        anchors.centerIn: parent
        spacing: 0
        opacity: splash.showsContent ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
        }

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
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.LargeTitle, Font.Bold)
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
                font: Theme.tracked(Theme.textFont(Theme.Caption, Font.ExtraBold), 3)
            }
        }
    }
}
