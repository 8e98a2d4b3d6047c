pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App
import Fenlark.Ui

// The window's content beneath the lock and the splash: the signed-out world (the welcome page
// with the hosted sign-in over it) while the sign-in session has no user, else the signed-in
// world. Each world is made when it is entered and destroyed when it is left; a repeater of one
// does that here, as Qt 6.4's Loader refuses components bound to this file.
Item {
    id: rootView

    required property AppRootController root
    required property HostedSignInModifier signInDriver
    required property StandInHostedAuthentication hostedSignIn
    property WelcomeNotices welcomeNotices: null
    // The backend facade, for the signed-in world.
    required property QtObject backend

    // Without its controller (a bare window in a test) neither world is shown.
    readonly property bool hasController: rootView.root !== null
    readonly property bool signedIn: rootView.root?.isSignedIn ?? false

    objectName: "app-root"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        objectName: rootView.signedIn ? "signed-in-world" : "signed-out-world"
        anchors.fill: parent

        Repeater {
            model: rootView.hasController && !rootView.signedIn ? 1 : 0

            Item {
                width: rootView.width
                height: rootView.height

                SignedOutView {
                    objectName: "welcome"
                    anchors.fill: parent
                    clerkLoaded: rootView.root.isAuthLoaded
                    presentedAuthMode: rootView.signInDriver.mode
                    offlineNotice: rootView.welcomeNotices?.offlineNotice ?? ""
                    keyringNotice: rootView.welcomeNotices?.keyringNotice ?? ""
                    onAuthModeRequested: mode => rootView.signInDriver.mode = mode
                }

                HostedSignInOverlay {
                    anchors.fill: parent
                    driver: rootView.signInDriver
                    hostedSignIn: rootView.hostedSignIn
                }
            }
        }

        Repeater {
            // The controller makes the shell before this world shows and drops it after.
            model: rootView.hasController && rootView.signedIn && rootView.root.shell !== null ? 1 : 0

            Item {
                readonly property QtObject backend: rootView.backend

                objectName: "signed-in-world-content"
                width: rootView.width
                height: rootView.height

                // By address: the signed-in views are compiled when someone signs in, not
                // before the welcome screen's first frame. Made with the shell, then bound to it.
                Loader {
                    id: world

                    anchors.fill: parent
                    Component.onCompleted: world.setSource("SignedInWorld.qml", { shell: rootView.root?.shell ?? null })
                }

                Binding {
                    target: world.item
                    property: "shell"
                    value: rootView.root?.shell ?? null
                    when: world.status === Loader.Ready
                }
            }
        }
    }
}
