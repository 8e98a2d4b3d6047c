pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

// TestCase itself is invisible, so the views under test live on a visible stage.
Item {
    id: stage

    width: 800
    height: 600

    TestCase {
        id: testCase

        name: "DevicePasswordSheet"
        when: windowShown

        Component {
            id: sheetComponent

            DevicePasswordSheet {
                width: 800
                height: 600
                reason: "Unlock Fenlark."
                userName: "robin"
            }
        }

        SignalSpy {
            id: submittedSpy

            signalName: "submitted"
        }

        SignalSpy {
            id: cancelledSpy

            signalName: "cancelled"
        }

        function makeSheet(): DevicePasswordSheet {
            const sheet = createTemporaryObject(sheetComponent, stage);
            submittedSpy.clear();
            cancelledSpy.clear();
            submittedSpy.target = sheet;
            cancelledSpy.target = sheet;
            return sheet;
        }

        function test_enterHandsOverAndClears(): void {
            const sheet = makeSheet();
            const field = findChild(sheet, "device-password-field");
            field.forceActiveFocus();
            keyClick(Qt.Key_S);
            keyClick(Qt.Key_3);
            compare(field.echoMode, TextInput.Password);
            keyClick(Qt.Key_Return);
            compare(submittedSpy.count, 1);
            compare(submittedSpy.signalArguments[0][0], "s3");
            compare(field.text, "");
        }

        function test_escapeCancels(): void {
            const sheet = makeSheet();
            const field = findChild(sheet, "device-password-field");
            field.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Escape);
            compare(cancelledSpy.count, 1);
            compare(field.text, "");
        }

        function test_nothingWhileVerifying(): void {
            const sheet = makeSheet();
            sheet.verifying = true;
            mouseClick(findChild(sheet, "device-password-ok"));
            mouseClick(findChild(sheet, "device-password-cancel"));
            compare(submittedSpy.count, 0);
            compare(cancelledSpy.count, 0);
            verify(!findChild(sheet, "device-password-field").enabled);
        }
    }
}
