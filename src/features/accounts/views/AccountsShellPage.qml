pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts
import Fenlark.Assistant.Exports

// The accounts page as the signed-in window shows it: the page over the household's stores, its
// header buttons, its side panel (the account or the bank setup it shows) with the account's
// detail screen over it when asked for, and its dialogs.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    // Provided services the page takes; none where the assistant is not there.
    required property Assistant assistant

    readonly property AccountsPageModel model: AccountsPages.make(root.shell, root.stores, root)
    readonly property AccountPanelHost panelHost: AccountPanels.make(root.shell, root.stores, root)
    readonly property AccountSetupPanelModel setupModel: AccountSetupPanels.make(root.shell, root.stores, root)

    objectName: "shell-accounts-page"

    // The panels' toasts are the page's.
    Binding {
        target: root.panelHost
        property: "toaster"
        value: root.model.toaster
        when: root.panelHost !== null
    }

    AccountsPage {
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: sidePanel.left
        model: root.model
        toasts: root.shell.toasts
    }

    // The account's panel, or the bank setup's.
    PageSidePanel {
        id: sidePanel

        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        onDismissed: root.model.panelDismissed()

        OptionalChild {
            active: root.model.panelKind === AccountsPageModel.Account && root.panelHost !== null

            AccountSidePanel {
                width: sidePanel.panelWidth
                height: sidePanel.height
                // Covered by the detail screen it takes no pointer: handlers under a panel still
                // see its clicks.
                enabled: !detailPanel.isPresented
                host: root.panelHost
                shell: root.shell
                askAboutButton: root.assistant ? askAbout : null
                onCloseRequested: sidePanel.close()
            }
        }

        OptionalChild {
            active: root.model.panelKind === AccountsPageModel.Setup && root.setupModel !== null

            AccountSetupPanel {
                width: sidePanel.panelWidth
                height: sidePanel.height
                model: root.setupModel
            }
        }
    }

    // The account's detail screen (header, status cards with the month close, trend and
    // transactions), in a panel of its own over the account's; Escape closes it first.
    ItemSidePanel {
        id: detailPanel

        objectName: "accounts-account-detail-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        item: root.model.detailAccountId.length > 0 ? root.model.detailAccountId : null
        onDismissed: root.model.closeAccountDetail()

        panel: Component {
            Item {
                property var item

                // The panel background lets through what is under it: here, the account's panel.
                Rectangle {
                    anchors.fill: parent
                    color: Theme.desktop.canvas
                }

                Loader {
                    id: screen

                    anchors.fill: parent
                    Component.onCompleted: screen.setSource(root.model.detailScreen,
                                                            {"shell": root.shell, "stores": root.stores, "sidePanel": detailPanel,
                                                             "accountId": root.model.detailAccountId})
                }
            }
        }
    }

    // The assistant's button in the account panel's header, made here: the panel sets its model.
    Component {
        id: askAbout

        Item {
            id: slot

            property AccountDetailPanelModel model: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: root.assistant
                kind: Assistant.Account
                itemId: slot.model ? slot.model.accountId : ""
                focusLabel: slot.model ? slot.model.askAboutLabel : ""
                closesDetail: true
                onCloseDetail: sidePanel.close()
            }
        }
    }

    // The setup panel follows the link the page shows; an empty id ends its subscription.
    Binding {
        target: root.setupModel
        property: "itemId"
        value: root.model.panelKind === AccountsPageModel.Setup ? root.model.panelId : ""
        when: root.setupModel !== null
    }

    Connections {
        target: root.setupModel

        function onFinished(): void {
            root.model.finishSetup();
        }
        function onCloseRequested(): void {
            sidePanel.close();
        }
        function onToastRequested(title: string, description: string, destructive: bool): void {
            root.model.toaster.show(title, description, destructive);
        }
    }

    // The account panel follows the page's panel; its requests go back to the page.
    Binding {
        target: root.panelHost
        property: "accountId"
        value: root.model.panelId
        when: root.panelHost !== null && root.model.panelKind === AccountsPageModel.Account
    }

    Binding {
        target: root.panelHost
        property: "mode"
        value: root.model.panelMode
        when: root.panelHost !== null
    }

    Connections {
        target: root.panelHost

        function onModeRequested(mode: int): void {
            root.model.openAccountPanel(root.model.panelId, mode);
        }
        function onManageConnectionRequested(accountId: string): void {
            root.model.requestDisconnect(accountId);
        }
        function onDeleteRequested(accountId: string): void {
            root.model.requestDeletion(accountId);
        }
        function onAccountDetailRequested(accountId: string): void {
            root.model.openAccountDetail(accountId);
        }
    }

    // A Binding, not a property binding: the column's own close (Escape, another panel) writes
    // isPresented, and the page's panel must still open it afterwards.
    Binding {
        target: sidePanel
        property: "isPresented"
        value: root.model.panelKind !== AccountsPageModel.None
    }

    AccountsHeaderActions {
        key: root.shell.headerActions
        model: root.model
    }

    // Repeaters, not Loaders: a Loader cannot make a component bound to this file. The sheet is a
    // popup, so an item hosts it.
    OptionalChild {
        active: root.model.isDeleteDialogShown

        Item {
            objectName: "accounts-delete-dialog-host"

            PremiumConfirmSheet {
                objectName: "accounts-delete-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete account?")
                message: root.model.deleteMessage
                actions: root.model.deleteActions.length > 1 ? [stopSyncing, remove] : [remove]
                onClosed: root.model.deleteDialogClosed()

                PremiumConfirmAction {
                    id: stopSyncing

                    title: root.model.deleteActions.length > 1 ? root.model.deleteActions[0].title : ""
                    style: PremiumConfirmAction.Neutral
                    onTriggered: root.model.chooseDeleteAction(AccountsPageModel.StopSyncing)
                }

                PremiumConfirmAction {
                    id: remove

                    title: root.model.deleteActions.length > 0 ? root.model.deleteActions[root.model.deleteActions.length - 1].title : ""
                    style: PremiumConfirmAction.Destructive
                    onTriggered: root.model.chooseDeleteAction(AccountsPageModel.Delete)
                }
            }
        }
    }

    OptionalChild {
        active: root.model.isUnlinkDialogShown

        Item {
            objectName: "accounts-unlink-dialog-host"

            PremiumConfirmSheet {
                objectName: "accounts-unlink-dialog"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Disconnect bank connection?")
                message: root.model.unlinkMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Disconnect")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model.confirmDisconnect()
                    }
                ]
                onClosed: root.model.unlinkDialogClosed()
            }
        }
    }
}
