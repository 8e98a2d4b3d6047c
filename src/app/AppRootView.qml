pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.App
import Fenlark.Household
import Fenlark.Ui

// The window's content beneath the lock and the splash: the signed-out world (the welcome page
// with the hosted sign-in over it) while the sign-in session has no user (and, under the launch
// splash, once the sign-in client has said so), else the signed-in
// world: the household gate's screens until it has opened the household, then the window. Each world is made when it is entered and destroyed when it is left; a repeater of one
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
    readonly property HouseholdAccessGate gate: rootView.root?.gate ?? null
    readonly property bool showsContent: rootView.gate !== null && rootView.gate.screen === HouseholdAccessGate.Content

    objectName: "app-root"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        objectName: rootView.signedIn ? "signed-in-world" : "signed-out-world"
        anchors.fill: parent

        OptionalChild {
            active: rootView.hasController && !rootView.signedIn && rootView.root.showsSignedOutWorld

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

        OptionalChild {
            // The controller makes the shell once the gate has opened the household, and drops
            // it after this world has gone. A blocked account hides it; it shows again once the
            // block is lifted.
            active: rootView.hasController && rootView.signedIn && rootView.root.shell !== null

            Item {
                readonly property QtObject backend: rootView.backend

                objectName: "signed-in-world-content"
                width: rootView.width
                height: rootView.height
                visible: rootView.showsContent

                // By address: the signed-in views are compiled when someone signs in, not
                // before the welcome screen's first frame. Made with the shell, then bound to it.
                Loader {
                    id: world

                    anchors.fill: parent
                    Component.onCompleted: world.setSource("SignedInWorld.qml", {
                        shell: rootView.root?.shell ?? null,
                        supportUrl: rootView.root?.contactUrl ?? ""
                    })
                }

                Binding {
                    target: world.item
                    property: "shell"
                    value: rootView.root?.shell ?? null
                    when: world.status === Loader.Ready
                }
            }
        }

        OptionalChild {
            // The gate's screens until the window of the household it opened is there, and
            // whenever the account is blocked; under the launch splash only when it has
            // something to say.
            active: rootView.hasController && rootView.root.showsGateScreen

            // By address, like the signed-in world: the gate's views are compiled when someone
            // signs in, not before the welcome screen's first frame. Made with the gate, then bound to it.
            Loader {
                id: gateScreens

                width: rootView.width
                height: rootView.height
                Component.onCompleted: gateScreens.setSource("SignedInGateView.qml", { gate: rootView.gate })

                Binding {
                    target: gateScreens.item
                    property: "gate"
                    value: rootView.gate
                    when: gateScreens.status === Loader.Ready
                }
            }
        }
    }
}
