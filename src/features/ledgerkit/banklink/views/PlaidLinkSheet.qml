pragma ComponentBehavior: Bound

import QtQuick
import QtWebChannel
import QtWebEngine
import Fenlark.Ui
import Fenlark.LedgerKit.BankLink

// The bank-link sheet: the bridge's page in a web view on a profile that keeps nothing, its
// channel to the bridge on the main frame only. The page's windows open as windows of their own
// and close when their page asks, when the flow ends, or with the sheet.
Item {
    id: sheet

    required property PlaidLinkBridge bridge
    // The windows the page opened and has open.
    readonly property int popupCount: _private.popups.length
    // The least the page needs; whoever shows the sheet keeps it at least this large.
    readonly property real minimumWidth: PlaidLinkSheetMetrics.minimumWidth
    readonly property real minimumHeight: PlaidLinkSheetMetrics.minimumHeight

    objectName: "plaidLinkSheet"
    implicitWidth: PlaidLinkSheetMetrics.idealWidth
    implicitHeight: PlaidLinkSheetMetrics.idealHeight
    Accessible.role: Accessible.Dialog
    Accessible.name: qsTr("Connect your bank")

    Component.onCompleted: {
        channel.registerObject(sheet.bridge.handlerName, sheet.bridge);
        // The channel's client, before the page's own script, in its main frame alone.
        const script = WebEngine.script();
        script.name = "qwebchannel";
        script.sourceUrl = "qrc:///qtwebchannel/qwebchannel.js";
        script.injectionPoint = WebEngineScript.DocumentCreation;
        script.worldId = WebEngineScript.MainWorld;
        script.runsOnSubFrames = false;
        view.userScripts.insert(script);
        view.loadHtml(sheet.bridge.pageHtml, sheet.bridge.pageOrigin);
    }
    Component.onDestruction: _private.closeAll()

    QtObject {
        id: _private

        property var popups: []

        function open(request: WebEngineNewWindowRequest) {
            if (!sheet.bridge.allowsPopup(request.requestedUrl))
                return;
            const popup = popupWindow.createObject(sheet) as PlaidLinkPopupWindow;
            if (!popup)
                return;
            request.openIn(popup.view);
            _private.popups = _private.popups.concat([popup]);
            popup.show();
            popup.requestActivate();
        }

        function close(popup: PlaidLinkPopupWindow) {
            const kept = _private.popups.filter(each => each !== popup);
            if (kept.length === _private.popups.length)
                return;
            _private.popups = kept;
            popup.hide();
            popup.destroy();
        }

        function closeAll() {
            const open = _private.popups;
            _private.popups = [];
            for (const popup of open) {
                popup.hide();
                popup.destroy();
            }
        }
    }

    Connections {
        target: sheet.bridge
        function onFinishedChanged() {
            if (sheet.bridge.finished)
                _private.closeAll();
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        radius: PlaidLinkSheetMetrics.radius
        border.width: PlaidLinkSheetMetrics.borderWidth
        border.color: Theme.hairline
    }

    WebEngineProfile {
        id: linkProfile

        offTheRecord: true
    }

    WebChannel {
        id: channel
    }

    WebEngineView {
        id: view

        objectName: "plaidLinkWebView"
        anchors.fill: parent
        profile: linkProfile
        // The page is transparent: the sheet shows through it.
        backgroundColor: "transparent"
        webChannel: channel
        settings.javascriptCanOpenWindows: true
        onNavigationRequested: request => {
            if (!sheet.bridge.allowsNavigation(request.url, request.isMainFrame))
                request.reject();
        }
        onNewWindowRequested: request => _private.open(request)
    }

    Component {
        id: popupWindow

        PlaidLinkPopupWindow {
            id: popup

            bridge: sheet.bridge
            profile: linkProfile
            onDone: _private.close(popup)
            onPopupRequested: request => _private.open(request)
        }
    }
}
