pragma ComponentBehavior: Bound

import QtQuick
import QtTest
import Fenlark.App

// TestCase itself is invisible, so the views under test live on a visible stage.
Item {
    id: stage

    width: 960
    height: 640

    TestCase {
        id: testCase

        name: "AppLockOverlay"
        when: windowShown

        Component {
            id: overlayComponent

            AppLockOverlayView {
                width: 960
                height: 640
            }
        }

        SignalSpy {
            id: unlockSpy

            signalName: "unlockRequested"
        }

        SignalSpy {
            id: signOutSpy

            signalName: "signOutRequested"
        }

        function makeOverlay(properties: var): AppLockOverlayView {
            const overlay = createTemporaryObject(overlayComponent, stage, properties);
            unlockSpy.clear();
            signOutSpy.clear();
            unlockSpy.target = overlay;
            signOutSpy.target = overlay;
            return overlay;
        }

        function test_unlockButtonAsks(): void {
            const overlay = makeOverlay({ locked: true, biometryLabel: "Passcode" });
            const button = findChild(overlay, "app-lock-unlock");
            verify(button.visible);
            compare(button.Accessible.description, "Unlocks with Passcode");
            mouseClick(button);
            compare(unlockSpy.count, 1);
            verify(!findChild(overlay, "app-lock-sign-out").visible);
        }

        function test_buttonDimmedWhileAuthenticating(): void {
            const overlay = makeOverlay({ locked: true, authenticating: true });
            const button = findChild(overlay, "app-lock-unlock");
            verify(!button.enabled);
            compare(button.opacity, 0.6);
            mouseClick(button);
            compare(unlockSpy.count, 0);
        }

        function test_errorShownVerbatim(): void {
            const overlay = makeOverlay({ locked: true, errorMessage: "<b>Couldn't</b> verify it's you. Try again." });
            const error = findChild(overlay, "app-lock-error");
            verify(error.visible);
            compare(error.textFormat, Text.PlainText);
            compare(error.text, "<b>Couldn't</b> verify it's you. Try again.");
            verify(!findChild(makeOverlay({ locked: true }), "app-lock-error").visible);
        }

        function test_signOutOfferedWhenNothingCanCheck(): void {
            const overlay = makeOverlay({ locked: true, offersSignOut: true });
            const signOut = findChild(overlay, "app-lock-sign-out");
            verify(signOut.visible);
            mouseClick(signOut);
            compare(signOutSpy.count, 1);
        }

        function test_unlockedHidesTheActions(): void {
            const overlay = makeOverlay({ locked: false });
            tryCompare(findChild(overlay, "app-lock-unlock"), "visible", false);
        }
    }
}
