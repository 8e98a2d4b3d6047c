pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The alert of a hosted flow that failed for a reason other than the person cancelling it. Any
// way of dismissing it (OK, Escape, a click beside it) reports dismissed().
Item {
    id: alert

    required property bool shown
    required property string message

    signal dismissed()

    objectName: "sign-in-failure-alert"
    visible: shown

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, WelcomeMetrics.scrimOpacity)

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: alert.dismissed()
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(WelcomeMetrics.alertWidth, alert.width - 2 * WelcomeMetrics.sheetPadding)
        height: stack.implicitHeight + 2 * WelcomeMetrics.cardPadding
        radius: WelcomeMetrics.sheetRadius
        color: Theme.background
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
        focus: alert.shown
        Accessible.role: Accessible.AlertMessage
        Accessible.name: title.text
        Accessible.description: alert.message
        Keys.onEscapePressed: alert.dismissed()
        Keys.onReturnPressed: alert.dismissed()

        // Clicks on the alert itself do not dismiss it.
        MouseArea {
            anchors.fill: parent
        }

        Column {
            id: stack

            x: WelcomeMetrics.cardPadding
            y: WelcomeMetrics.cardPadding
            width: card.width - 2 * WelcomeMetrics.cardPadding
            spacing: WelcomeMetrics.sheetSpacing

            Text {
                id: title

                width: parent.width
                text: qsTr("Couldn't finish signing in")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Headline)
            }

            Text {
                objectName: "sign-in-failure-message"
                width: parent.width
                text: alert.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            PremiumFormButton {
                objectName: "sign-in-failure-ok"
                width: parent.width
                primary: true
                text: qsTr("OK")
                onClicked: alert.dismissed()
            }
        }
    }
}
