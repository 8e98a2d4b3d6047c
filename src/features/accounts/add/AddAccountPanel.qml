pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The add-account route's panel in the app-wide side panel: the sheet over its model, the bank
// link sheet over the window while the model holds a bridge, and the setup of a new link's
// accounts over the sheet while it holds one.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter

    readonly property AddAccountModel model: AddAccountPanels.make(root.shell, root.presenter, root)
    // The bank links feature's link sheet; it loads the web engine only when a link starts.
    readonly property url linkSheetView: "qrc:/qt/qml/Fenlark/BankConnections/Link/PlaidLinkSheet.qml"

    objectName: "add-account-panel"

    AddAccountView {
        anchors.fill: parent
        visible: root.model !== null
        model: root.model
        catalog: root.shell.institutionLogos
    }

    // Until the bank links feature provides its setup view, the accounts page's own setup panel
    // over the same pending record and choice rules.
    readonly property AccountSetupPanelModel setupModel: AccountSetupPanels.make(root.shell, root.shell.stores, root)

    Binding {
        target: root.setupModel
        property: "itemId"
        value: root.model ? root.model.setupItemId : ""
        when: root.setupModel !== null
    }

    Connections {
        target: root.setupModel

        function onFinished(): void {
            root.model.endAccountSetup();
        }
        function onCloseRequested(): void {
            root.model.endAccountSetup();
        }
    }

    Repeater {
        model: root.model && root.setupModel && root.model.setupItemId !== "" ? 1 : 0

        Rectangle {
            objectName: "add-account-setup"
            width: root.width
            height: root.height
            color: Theme.background

            AccountSetupPanel {
                anchors.fill: parent
                model: root.setupModel
            }
        }
    }

    Repeater {
        model: root.model && root.model.linkBridge !== null ? [root.model.linkBridge] : []

        Item {
            id: linkHost

            required property QtObject modelData

            T.Popup {
                objectName: "add-account-link-sheet"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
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
                onClosed: root.model.dismissLinkSheet()

                T.Overlay.modal: Rectangle {
                    color: Theme.heroShadow
                }

                contentItem: Loader {
                    Component.onCompleted: setSource(root.linkSheetView, { bridge: linkHost.modelData })
                }
            }
        }
    }
}
