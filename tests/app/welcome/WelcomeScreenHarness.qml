pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import Fenlark.App

// The welcome screen wired as the root view wires it: the page asks for a mode, the driver keeps
// and runs it, the overlay shows the stand-in's sheet and the failure alert.
Window {
    id: window

    required property HostedSignInModifier driver
    required property StandInHostedAuthentication hostedSignIn
    required property bool clerkLoaded

    width: 1280
    height: 820
    visible: true

    SignedOutView {
        objectName: "welcome"
        anchors.fill: parent
        clerkLoaded: window.clerkLoaded
        presentedAuthMode: window.driver.mode
        sceneActive: true
        onAuthModeRequested: (mode) => window.driver.mode = mode
    }

    HostedSignInOverlay {
        anchors.fill: parent
        driver: window.driver
        hostedSignIn: window.hostedSignIn
    }
}
