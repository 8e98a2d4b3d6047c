pragma ComponentBehavior: Bound

import QtQml
import QtTest
import Fenlark.App
import Fenlark.Ui

TestCase {
    id: testCase

    name: "MainWindow"
    when: windowShown

    Component {
        id: windowComponent

        // The window without its controllers: the layers fall back to their defaults.
        MainWindow {
            appLock: null
            root: null
            passwordPrompt: null
            signInDriver: null
            hostedSignIn: null
            backend: null
        }
    }

    function cleanup(): void {
        Theme.preference = "system";
    }

    function test_identityAndSize(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(window);
        compare(window.title, "Fenlark");
        compare(window.objectName, "main");
        compare(window.minimumWidth, 960);
        compare(window.minimumHeight, 640);
        compare(window.width, 1280);
        compare(window.height, 820);
    }

    SignalSpy {
        id: quitSpy

        signalName: "activated"
    }

    function test_controlQQuits(): void {
        const window = createTemporaryObject(windowComponent, testCase, { showLaunchSplash: false });
        window.requestActivate();
        tryVerify(() => window.active);
        quitSpy.target = findChild(window, "quit-shortcut");
        verify(quitSpy.target);
        keyClick(Qt.Key_W, Qt.ControlModifier);
        compare(quitSpy.count, 0);
        keyClick(Qt.Key_Q, Qt.ControlModifier);
        compare(quitSpy.count, 1);
    }

    function test_rootFillsWindow(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const root = findChild(window.contentItem, "root");
        verify(root);
        // The content item takes the window's size once the platform window is shown.
        tryCompare(root, "width", 1280);
        tryCompare(root, "height", 820);
    }

    function test_layersOverTheRoot(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        verify(findChild(window.contentItem, "app-root"));
        const overlay = findChild(window.contentItem, "app-lock-overlay");
        verify(overlay);
        verify(!overlay.visible);
        verify(!findChild(window.contentItem, "device-password-sheet").visible);
        // The splash covers everything at first, then fades away by itself.
        const splash = findChild(window.contentItem, "launch-splash");
        verify(splash.visible);
        tryCompare(window, "showLaunchSplash", false, 5000);
        tryCompare(splash, "visible", false, 5000);
    }

    // The logo never shows half-clear over the window beneath: it has gone before the splash's
    // background starts to fade.
    function test_splashLogoGoesBeforeTheBackgroundFades(): void {
        const window = createTemporaryObject(windowComponent, testCase);
        const splash = findChild(window.contentItem, "launch-splash");
        const content = findChild(splash, "launch-splash-content");
        verify(content);
        let logoOverClearing = false;
        const check = () => {
            if (splash.opacity < 1 && content.opacity > 0)
                logoOverClearing = true;
        };
        splash.opacityChanged.connect(check);
        content.opacityChanged.connect(check);
        window.showLaunchSplash = false;
        tryCompare(splash, "visible", false, 5000);
        verify(!logoOverClearing);
    }

    function test_colourFollowsThemePreference_data() {
        return [
            { tag: "dark", preference: "dark", background: "#080d17" },
            { tag: "light", preference: "light", background: "#f5faff" },
        ];
    }

    function test_colourFollowsThemePreference(data) {
        const window = createTemporaryObject(windowComponent, testCase);
        Theme.preference = data.preference;
        compare(window.color.toString(), data.background);
    }
}
