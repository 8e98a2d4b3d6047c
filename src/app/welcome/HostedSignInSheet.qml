pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App
import Fenlark.Ui

// The authentication stand-in's sign-in or sign-up window, shown over the whole window while a
// hosted flow runs: e-mail address and password, and for a new account the first and last name.
// Closing it is the person cancelling. The entries start empty every time it opens and stay as
// typed while it is open; the form says what is missing or what the service answered.
Item {
    id: sheet

    required property bool presented
    required property bool busy
    required property bool signUp
    // What the sheet says about its entries, and where its focus goes; none in a bare sheet.
    property HostedSignInForm form: null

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
    OptionalChild {
        active: sheet.presented

        Rectangle {
            id: card

            function submit(): void {
                if (sheet.busy)
                    return;
                sheet.submitted(email.text, password.text, firstName.text, lastName.text);
            }

            function focusField(field: int): void {
                switch (field) {
                case HostedSignInForm.FirstName: firstName.focusEntry(); break;
                case HostedSignInForm.LastName: lastName.focusEntry(); break;
                case HostedSignInForm.Password: password.focusEntry(); break;
                default: email.focusEntry(); break;
                }
            }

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
            // The sheet holds the keyboard from the start; the form then moves it where typing begins.
            Component.onCompleted: email.focusEntry()

            Connections {
                target: sheet.form

                function onFocusRequested(field: int): void {
                    card.focusField(field);
                }
            }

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
                    maximumLength: HostedSignInForm.NameLength
                    error: sheet.form?.firstNameError ?? ""
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                    // What was said under it goes once it is typed in again.
                    onTextChanged: sheet.form?.entryEdited(HostedSignInForm.FirstName)
                }

                HostedSignInField {
                    id: lastName

                    objectName: "hosted-sign-in-last-name"
                    visible: sheet.signUp
                    width: parent.width
                    label: qsTr("Last name")
                    maximumLength: HostedSignInForm.NameLength
                    error: sheet.form?.lastNameError ?? ""
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                    // What was said under it goes once it is typed in again.
                    onTextChanged: sheet.form?.entryEdited(HostedSignInForm.LastName)
                }

                HostedSignInField {
                    id: email

                    objectName: "hosted-sign-in-email"
                    width: parent.width
                    label: qsTr("E-mail address")
                    error: sheet.form?.emailError ?? ""
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                    // What was said under it goes once it is typed in again.
                    onTextChanged: sheet.form?.entryEdited(HostedSignInForm.Email)
                }

                HostedSignInField {
                    id: password

                    objectName: "hosted-sign-in-password"
                    width: parent.width
                    label: qsTr("Password")
                    error: sheet.form?.passwordError ?? ""
                    secret: true
                    inputMethodHints: Qt.ImhSensitiveData | Qt.ImhNoPredictiveText
                    enabled: !sheet.busy
                    onAccepted: card.submit()
                    // What was said under it goes once it is typed in again.
                    onTextChanged: sheet.form?.entryEdited(HostedSignInForm.Password)
                }

                Text {
                    objectName: "hosted-sign-in-form-error"
                    width: parent.width
                    visible: text.length > 0
                    text: sheet.form?.formError ?? ""
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.danger
                    font: Theme.textFont(Theme.Footnote)
                    Accessible.role: Accessible.AlertMessage
                    Accessible.name: text
                }

                PremiumFormButton {
                    objectName: "hosted-sign-in-continue"
                    width: parent.width
                    primary: true
                    busy: sheet.busy
                    enabled: !sheet.busy
                    text: sheet.signUp ? qsTr("Create account") : qsTr("Sign in")
                    onClicked: card.submit()
                }
            }
        }
    }
}
