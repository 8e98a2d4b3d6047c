pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Fenlark.Ui
import Fenlark.App

// The launch splash in a window of its own while the local data of an earlier version is brought
// up to date, before the main window can open: how far it is, as a bar and a sentence.
Window {
    id: window

    required property DataUpdateProgress progress

    objectName: "data-update-window"
    width: 640
    height: 420
    visible: true
    title: qsTr("Fenlark")
    color: Theme.background

    LaunchSplashView {
        anchors.fill: parent
    }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 56
        spacing: 12

        Rectangle {
            objectName: "data-update-bar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 260
            height: 6
            radius: height / 2
            color: Theme.barBackground
            Accessible.role: Accessible.ProgressBar
            Accessible.name: window.progress.text

            Rectangle {
                width: parent.width * window.progress.fraction
                height: parent.height
                radius: parent.radius
                color: Theme.accent
            }
        }

        Text {
            objectName: "data-update-text"
            anchors.horizontalCenter: parent.horizontalCenter
            text: window.progress.text
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Footnote, Font.Medium, true)
        }
    }
}
