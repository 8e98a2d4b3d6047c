pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The authentication stand-in's sign-in or sign-up window, shown over the whole window while a
// hosted flow runs: e-mail address and password, and for a new account the first and last name.
// Closing it is the person cancelling. The entries start empty every time it opens.
Item {
    id: sheet

    required property bool presented
    required property bool busy
    required property bool signUp

    signal submitted(email: string, password: string, firstName: string, lastName: string)
    signal closed()

    objectName: "hosted-sign-in-sheet"
    visible: presented

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, WelcomeMetrics.scrimOpacity)

        // Keeps clicks and scrolling away from the window underneath.
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onWheel: (wheel) => wheel.accepted = true
        }
    }

    // Made anew each time the sheet opens.
    Repeater {
        model: sheet.presented ? 1 : 0

        Rectangle {
            id: card

            function submit(): void {
                if (!canSubmit)
                    return;
                sheet.submitted(email.text, password.text, firstName.text, lastName.text);
            }

            readonly property bool canSubmit: !sheet.busy && email.text.trim().length > 0 && password.length > 0

            anchors.centerIn: parent
            width: Math.min(WelcomeMetrics.sheetWidth, sheet.width - 2 * WelcomeMetrics.sheetPadding)
            height: stack.implicitHeight + 2 * WelcomeMetrics.sheetPadding
            radius: WelcomeMetrics.sheetRadius
            color: Theme.background
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline
            Accessible.role: Accessible.Dialog
            Accessible.name: title.text
            Keys.onEscapePressed: sheet.closed()
            Component.onCompleted: (sheet.signUp ? firstName : email).forceActiveFocus()

            Column {
                id: stack

                x: WelcomeMetrics.sheetPadding
                y: WelcomeMetrics.sheetPadding
                width: card.width - 2 * WelcomeMetrics.sheetPadding
                spacing: WelcomeMetrics.sheetSpacing

                Item {
                    width: parent.width
                    height: Math.max(title.implicitHeight, close.height)

                    Text {
                        id: title

                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - close.width
                        text: sheet.signUp ? qsTr("Create your account") : qsTr("Sign in to Fenlark")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.textPrimary
                        font: Theme.displayFont(Theme.Title3, Font.Bold)
                    }

                    PremiumGlassIconButton {
                        id: close

                        objectName: "hosted-sign-in-close"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "x"
                        Accessible.name: qsTr("Close")
                        onClicked: sheet.closed()
                    }
                }

                HostedSignInField {
                    id: firstName

                    objectName: "hosted-sign-in-first-name"
                    visible: sheet.signUp
                    width: parent.width
                    label: qsTr("First name")
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                }

                HostedSignInField {
                    id: lastName

                    objectName: "hosted-sign-in-last-name"
                    visible: sheet.signUp
                    width: parent.width
                    label: qsTr("Last name")
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                }

                HostedSignInField {
                    id: email

                    objectName: "hosted-sign-in-email"
                    width: parent.width
                    label: qsTr("E-mail address")
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                }

                HostedSignInField {
                    id: password

                    objectName: "hosted-sign-in-password"
                    width: parent.width
                    label: qsTr("Password")
                    echoMode: TextInput.Password
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                }

                PremiumFormButton {
                    objectName: "hosted-sign-in-continue"
                    width: parent.width
                    primary: true
                    busy: sheet.busy
                    enabled: card.canSubmit
                    text: sheet.signUp ? qsTr("Create account") : qsTr("Sign in")
                    onClicked: card.submit()
                }
            }
        }
    }
}
