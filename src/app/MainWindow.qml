pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Fenlark.App
import Fenlark.Ui

// The one main window: the root view, the lock overlay above it while the lock says so, and
// the launch splash above both for its first moments; the password sheet goes over all.
// It keeps the desktop's own title bar: Linux window managers offer no hidden title bar with
// the window buttons drawn over the content.
Window {
    id: window

    required property AppLockController appLock
    required property AppRootController root
    required property DevicePasswordPrompt passwordPrompt
    required property HostedSignInModifier signInDriver
    required property StandInHostedAuthentication hostedSignIn
    // What the welcome screen says before anyone signs in; none in a bare window.
    property WelcomeNotices welcomeNotices: null
    required property QtObject backend
    // Shown at every launch; it hides itself.
    property bool showLaunchSplash: true

    objectName: "main"
    title: "Fenlark"
    minimumWidth: 960
    minimumHeight: 640
    width: 1280
    height: 820
    visible: true
    color: Theme.brand.shellBase
    // What Qt draws itself in this window, the file dialogs among it, follows the app's scheme.
    palette.window: Theme.surface
    palette.windowText: Theme.textPrimary
    palette.base: Theme.cardFill
    palette.alternateBase: Theme.hoverFill
    palette.text: Theme.textPrimary
    palette.placeholderText: Theme.textSecondary
    palette.button: Theme.cardFill
    palette.buttonText: Theme.textPrimary
    palette.brightText: Theme.onAccent
    palette.highlight: Theme.accent
    palette.highlightedText: Theme.onAccent
    palette.light: Theme.panelBackground
    palette.midlight: Theme.hoverFill
    palette.mid: Theme.hairline
    palette.dark: Theme.hairline
    palette.shadow: Theme.heroShadow
    palette.toolTipBase: Theme.surface
    palette.toolTipText: Theme.textPrimary
    palette.link: Theme.accentText

    // Beneath the splash the root view waits for the sign-in client before building a world.
    Binding {
        target: window.root
        property: "isLaunchCovered"
        value: window.showLaunchSplash
    }

    // Quits from any screen, signed in or not, as every Linux desktop app does.
    Shortcut {
        objectName: "quit-shortcut"
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }

    Item {
        objectName: "root"
        anchors.fill: parent

        AppRootView {
            anchors.fill: parent
            root: window.root
            signInDriver: window.signInDriver
            hostedSignIn: window.hostedSignIn
            welcomeNotices: window.welcomeNotices
            backend: window.backend
        }

        AppLockOverlayView {
            anchors.fill: parent
            opacity: (window.appLock?.isOverlayVisible ?? false) ? 1 : 0
            visible: opacity > 0
            locked: window.appLock?.isLocked ?? false
            authenticating: window.appLock?.isAuthenticating ?? false
            errorMessage: window.appLock?.lastErrorMessage ?? ""
            biometryLabel: window.appLock?.biometryLabel ?? ""
            biometryIcon: window.appLock?.biometryIcon ?? "lock"
            offersSignOut: window.appLock?.offersSignOut ?? false
            onUnlockRequested: window.appLock?.authenticate()
            onSignOutRequested: window.appLock?.requestSignOut()

            Behavior on opacity {
                NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
            }
        }

        LaunchSplashView {
            anchors.fill: parent
            channel: "production"
            showsContent: window.showLaunchSplash
            opacity: window.showLaunchSplash ? 1 : 0
            visible: opacity > 0

            // The background fades once the logo has gone.
            Behavior on opacity {
                SequentialAnimation {
                    PauseAnimation { duration: 180 }
                    NumberAnimation { duration: 400; easing.type: Easing.OutQuad }
                }
            }

            Timer {
                interval: 1400
                running: window.showLaunchSplash
                onTriggered: window.showLaunchSplash = false
            }
        }

        DevicePasswordSheet {
            anchors.fill: parent
            visible: window.passwordPrompt?.prompting ?? false
            reason: window.passwordPrompt?.reason ?? ""
            userName: window.passwordPrompt?.userName ?? ""
            verifying: window.passwordPrompt?.verifying ?? false
            onSubmitted: password => window.passwordPrompt?.submit(password)
            onCancelled: window.passwordPrompt?.cancel()
        }
    }
}
