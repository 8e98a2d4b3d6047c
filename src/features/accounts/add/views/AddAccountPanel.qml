pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts
import Fenlark.LedgerKit.BankSetup

// The add-account route's panel in the app-wide side panel: the sheet over its model, the bank
// link sheet over the window while the model holds a bridge, and the setup of a new link's
// accounts over the sheet while it holds one. Made with the panel and gone with it, never a turn
// later: nothing here outlives what it draws.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter

    readonly property AddAccountModel model: AddAccountPanels.make(root.shell, root.presenter, root)
    // The bank links feature's link sheet; the web engine loads with the first one shown.
    readonly property url linkSheetView: "qrc:/qt/qml/Fenlark/LedgerKit/BankLink/PlaidLinkSheet.qml"

    // The link sheet shows the model's bridge; a new bridge is a new sheet.
    function showLinkSheet(): void {
        const bridge = root.model ? root.model.linkBridge : null;
        if (bridge === _private.shownBridge)
            return;
        _private.shownBridge = bridge;
        const loader = linkPopup.contentItem as Loader;
        if (bridge !== null)
            loader.setSource(root.linkSheetView, { bridge: bridge });
        else
            loader.source = "";
    }

    objectName: "add-account-panel"

    QtObject {
        id: _private

        property QtObject shownBridge: null
    }

    // Hidden under the setup sheet, whose clicks it would otherwise take too.
    AddAccountView {
        anchors.fill: parent
        visible: root.model !== null && root.model.setupSheet === null
        model: root.model
        catalog: root.shell.institutionLogos
    }

    // The bank links feature's setup sheet over the sheet while a new link's accounts need review
    // (a repeated item: a loaded one is refused as outside this file's bound context).
    OptionalChild {
        active: root.model !== null && root.model.setupSheet !== null

        BankAccountSetupSheet {
            width: root.width
            height: root.height
            model: root.model.setupSheet
            escapeStack: root.shell.escapeStack
        }
    }

    Connections {
        target: root.model

        function onLinkChanged(): void {
            root.showLinkSheet();
        }
    }

    T.Popup {
        id: linkPopup

        objectName: "add-account-link-sheet"
        parent: root.Window.window ? root.Window.window.contentItem : root
        visible: _private.shownBridge !== null
        modal: true
        dim: true
        focus: true
        closePolicy: T.Popup.CloseOnEscape
        padding: 0
        width: Math.min(AddAccountMetrics.linkSheetWidth, parent ? parent.width : AddAccountMetrics.linkSheetWidth)
        height: Math.min(AddAccountMetrics.linkSheetHeight, parent ? parent.height : AddAccountMetrics.linkSheetHeight)
        x: parent ? Math.round((parent.width - width) / 2) : 0
        y: parent ? Math.round((parent.height - height) / 2) : 0
        // Closed without an outcome (Escape): nothing is reported.
        onClosed: {
            if (root.model)
                root.model.dismissLinkSheet();
        }

        T.Overlay.modal: Rectangle {
            color: Theme.heroShadow
        }

        contentItem: Loader {}
    }
}
