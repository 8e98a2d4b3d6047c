pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

Item {
    id: stage

    width: 960
    height: 640

    TestCase {
        id: testCase

        name: "WelcomeSignInSheets"
        when: windowShown

        Component {
            id: sheetComponent

            HostedSignInSheet {
                anchors.fill: parent
                presented: true
                busy: false
                signUp: true
            }
        }

        Component {
            id: alertComponent

            SignInFailureAlert {
                anchors.fill: parent
                shown: true
                message: "<b>Nope.</b> Check your connection and try again."
            }
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function spy(target: QtObject, signalName: string): SignalSpy {
            return createTemporaryObject(spyComponent, testCase, { target: target, signalName: signalName });
        }

        function type(field: Item, text: string): void {
            field.forceActiveFocus();
            keySequence(text);
        }

        function test_aSignUpSendsTheFormAsTypedUnlessBusy(): void {
            const sheet = createTemporaryObject(sheetComponent, stage);
            const submitted = spy(sheet, "submitted");
            const button = findChild(sheet, "hosted-sign-in-continue");
            verify(findChild(sheet, "hosted-sign-in-first-name").visible);
            // An empty form is sent too: the hosted sign-in says what is missing.
            verify(button.enabled);

            findChild(sheet, "hosted-sign-in-first-name").text = "Robin";
            findChild(sheet, "hosted-sign-in-email").text = "robin@example.com";
            findChild(sheet, "hosted-sign-in-password").text = "correct horse";
            compare(findChild(sheet, "hosted-sign-in-password").echoMode, TextInput.Password);
            mouseClick(button);
            compare(submitted.count, 1);
            compare(Array.from(submitted.signalArguments[0]), ["robin@example.com", "correct horse", "Robin", ""]);

            sheet.busy = true;
            verify(!button.enabled);
        }

        function test_everyEntryIsLabelledAndThePasswordCanBeShown(): void {
            const sheet = createTemporaryObject(sheetComponent, stage);
            const names = ["first-name", "last-name", "email", "password"];
            for (let i = 0; i < names.length; ++i)
                verify(findChild(sheet, "hosted-sign-in-" + names[i] + "-label").text.length > 0, names[i]);
            const password = findChild(sheet, "hosted-sign-in-password");
            const reveal = findChild(sheet, "hosted-sign-in-password-reveal");
            verify(reveal.visible);
            verify(!findChild(sheet, "hosted-sign-in-email-reveal").visible);
            mouseClick(reveal);
            compare(password.echoMode, TextInput.Normal);
            mouseClick(reveal);
            compare(password.echoMode, TextInput.Password);
        }

        function test_signInAsksForNoName(): void {
            const sheet = createTemporaryObject(sheetComponent, stage, { signUp: false });
            verify(!findChild(sheet, "hosted-sign-in-first-name").visible);
            verify(!findChild(sheet, "hosted-sign-in-last-name").visible);
        }

        function test_closingTheSheetIsCancelling(): void {
            const sheet = createTemporaryObject(sheetComponent, stage);
            const closed = spy(sheet, "closed");
            mouseClick(findChild(sheet, "hosted-sign-in-close"));
            compare(closed.count, 1);
            keyClick(Qt.Key_Escape);
            compare(closed.count, 2);
        }

        function test_theSheetStartsEmptyEachTimeItOpens(): void {
            const sheet = createTemporaryObject(sheetComponent, stage);
            findChild(sheet, "hosted-sign-in-email").text = "robin@example.com";
            sheet.presented = false;
            verify(!sheet.visible);
            sheet.presented = true;
            compare(findChild(sheet, "hosted-sign-in-email").text, "");
        }

        function test_theAlertShowsTheMessageAsPlainTextAndAnyDismissalReports(): void {
            const alert = createTemporaryObject(alertComponent, stage);
            const dismissed = spy(alert, "dismissed");
            const message = findChild(alert, "sign-in-failure-message");
            compare(message.textFormat, Text.PlainText);
            compare(message.text, "<b>Nope.</b> Check your connection and try again.");
            mouseClick(findChild(alert, "sign-in-failure-ok"));
            compare(dismissed.count, 1);
            keyClick(Qt.Key_Escape);
            compare(dismissed.count, 2);
            mouseClick(alert, 5, 5);
            compare(dismissed.count, 3);
            alert.shown = false;
            verify(!alert.visible);
        }
    }
}
