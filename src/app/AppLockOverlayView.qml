pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The full-window cover of the app lock. It draws what the lock controller gives it; the
// buttons only ask (unlock, sign out).
Rectangle {
    id: overlay

    property bool locked: true
    property bool authenticating: false
    property string errorMessage: ""
    property string biometryLabel: qsTr("Passcode")
    property string biometryIcon: "lock"
    property bool offersSignOut: false

    signal unlockRequested()
    signal signOutRequested()

    objectName: "app-lock-overlay"
    color: Theme.pageBackground
    // Nothing beneath may be clicked or focused while covered.
    focus: true

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Item {
        id: column

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        width: Math.min(424, overlay.width - 2 * 28)

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -actions.height / 2
            width: column.width
            spacing: 0

            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "LogoMain.svg"
                width: 96
                height: 96
                sourceSize.width: 192
                sourceSize.height: 192
                fillMode: Image.PreserveAspectFit
                Accessible.ignored: true
            }

            Item { width: 1; height: 20 }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Fenlark")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.displayFont(Theme.Title, Font.Bold)
            }

            Item { width: 1; height: 8; visible: overlay.locked }

            Text {
                width: parent.width
                visible: overlay.locked
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: qsTr("Locked to keep your finances private.")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }
        }

        Column {
            id: actions

            anchors.bottom: parent.bottom
            width: column.width
            spacing: 12
            opacity: overlay.locked ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
            }

            Text {
                objectName: "app-lock-error"
                width: parent.width
                visible: overlay.errorMessage.length > 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: overlay.errorMessage
                textFormat: Text.PlainText
                color: Theme.negative
                font: Theme.textFont(Theme.Footnote)
            }

            Rectangle {
                id: unlockButton

                objectName: "app-lock-unlock"
                width: parent.width
                height: unlockLabel.implicitHeight + 2 * 18
                radius: 18
                color: Theme.accent
                enabled: !overlay.authenticating
                opacity: enabled ? 1 : 0.6
                activeFocusOnTab: true
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Unlock")
                Accessible.description: qsTr("Unlocks with ") + overlay.biometryLabel
                Accessible.onPressAction: overlay.unlockRequested()
                Keys.onReturnPressed: overlay.unlockRequested()
                Keys.onSpacePressed: overlay.unlockRequested()

                Row {
                    id: unlockLabel

                    anchors.centerIn: parent
                    spacing: 10

                    Image {
                        anchors.verticalCenter: parent.verticalCenter
                        source: Theme.iconSource(overlay.biometryIcon, Theme.onAccent)
                        sourceSize.width: 18
                        sourceSize.height: 18
                        Accessible.ignored: true
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Unlock")
                        textFormat: Text.PlainText
                        color: Theme.onAccent
                        font: Theme.textFont(Theme.Headline)
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: overlay.unlockRequested()
                }
            }

            Text {
                objectName: "app-lock-sign-out"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: overlay.offersSignOut
                text: qsTr("Sign Out")
                textFormat: Text.PlainText
                color: Theme.accentText
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                Accessible.role: Accessible.Button
                Accessible.name: text
                Accessible.onPressAction: overlay.signOutRequested()

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: overlay.signOutRequested()
                }
            }
        }
    }
}
