pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The window's content beneath the lock and the splash: the signed-out world or the signed-in
// world, as the sign-in session says.
Item {
    id: rootView

    property bool signedIn: false
    property Component signedOutContent: null
    property Component signedInContent: null

    objectName: "app-root"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Loader {
        objectName: rootView.signedIn ? "signed-in-world" : "signed-out-world"
        anchors.fill: parent
        sourceComponent: rootView.signedIn ? rootView.signedInContent : rootView.signedOutContent
    }
}
