pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import QtWebEngine
import Fenlark.Ui
import Fenlark.LedgerKit.BankLink

// A window the link page opened (a bank that signs in in a window of its own), on the sheet's
// profile. It gets no channel: nothing it posts reaches the app. Its own frame may go only
// where a pop-up may.
Window {
    id: popup

    required property PlaidLinkBridge bridge
    required property WebEngineProfile profile
    readonly property WebEngineView view: view

    // Its page asked to close it, or the person closed it.
    signal done()
    // Its page opened a window in turn.
    signal popupRequested(WebEngineNewWindowRequest request)

    objectName: "plaidLinkPopup"
    title: qsTr("Connect your bank")
    width: PlaidLinkSheetMetrics.popupWidth
    height: PlaidLinkSheetMetrics.popupHeight
    x: Math.round((Screen.width - width) / 2)
    y: Math.round((Screen.height - height) / 2)
    flags: Qt.Window | Qt.WindowTitleHint | Qt.WindowSystemMenuHint | Qt.WindowCloseButtonHint
        | Qt.WindowMaximizeButtonHint
    color: Theme.background

    onClosing: popup.done()

    WebEngineView {
        id: view

        objectName: "plaidLinkPopupView"
        anchors.fill: parent
        profile: popup.profile
        onNavigationRequested: request => {
            if (request.isMainFrame && !popup.bridge.allowsPopup(request.url))
                request.reject();
        }
        onWindowCloseRequested: popup.done()
        onNewWindowRequested: request => popup.popupRequested(request)
    }
}
