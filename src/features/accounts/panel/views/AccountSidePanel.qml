pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The accounts page's side panel while it shows one account: the detail panel, or the header
// alone when the account is gone; the account's edit form, its value form and a transaction's
// editor go over it, one at a time, with the panel kept under them. The host decides which.
Rectangle {
    id: root

    required property AccountPanelHost host
    // The window's shell: the editor's panel and the institutions' logos come from it; without
    // one the editor's slot says what it is for.
    property AuthenticatedShell shell: null
    // The assistant's ask-about button for the detail panel's header, made with `model` set.
    property Component askAboutButton: null

    signal closeRequested()

    objectName: "accounts-side-panel"
    color: AccountPanelPalette.panelSurface

    Component.onCompleted: root.host.setShown(root.visible)
    onVisibleChanged: root.host.setShown(root.visible)
    Component.onDestruction: root.host.setShown(false)

    QtObject {
        id: _private

        readonly property int wanted: root.host.overlay
        readonly property string editorRoute: root.host.detail.transactionPresenter.routeId
        property AccountCategoryPicker picker: null
        // The route of the editor shown over the panel.
        property string pushedRoute: ""

        // At most one screen over the panel: the one the host's mode or the open editor asks for;
        // another transaction gets an editor of its own.
        function follow(): void {
            const stale = over.screen !== _private.wanted
                || (_private.wanted === AccountPanelHost.EditorOverlay && _private.pushedRoute !== _private.editorRoute);
            if (!stale)
                return;
            // Cleared first, so that another transaction's editor is built anew.
            over.screen = AccountPanelHost.NoOverlay;
            _private.pushedRoute = _private.editorRoute;
            over.screen = _private.wanted;
        }

        function pickCategory(transactionId: string, chip: Item): void {
            if (DropdownPresenter.openAnchor === rowAnchor)
                DropdownPresenter.dismiss();
            _private.picker = root.host.detail.makePicker(transactionId);
            if (!_private.picker)
                return;
            rowAnchor.view = chip;
            rowAnchor.subRect = Qt.rect(0, 0, chip.width, chip.height);
            DropdownPresenter.present(pickerContent, rowAnchor, false, DropdownAlignment.Leading, 0, 0,
                                      AccountPanelMetrics.dropdownGap, 0, AccountPanelMetrics.dropdownRadius, true);
        }

        onWantedChanged: _private.follow()
        onEditorRouteChanged: _private.follow()
    }

    Connections {
        target: root.host.detail

        function onPickerClosed(): void {
            DropdownPresenter.dismiss();
        }
    }

    ScreenAnchor {
        id: rowAnchor
    }

    Component {
        id: pickerContent

        AccountCategoryPickerMenu {
            picker: _private.picker
        }
    }

    OptionalChild {
        active: root.host.content === AccountPanelHost.Missing

        Item {
            width: root.width
            height: root.height
            visible: over.screen === AccountPanelHost.NoOverlay
            objectName: "accounts-missing-panel"

            InvestmentsPanelHeader {
                width: parent.width
                title: root.host.missingTitle
                onClosePanel: root.closeRequested()
            }
        }
    }

    OptionalChild {
        active: root.host.content !== AccountPanelHost.Missing

        AccountDetailPanel {
            width: root.width
            height: root.height
            visible: over.screen === AccountPanelHost.NoOverlay
            host: root.host
            catalog: root.shell ? root.shell.institutionLogos : null
            askAboutButton: root.askAboutButton
            onCloseRequested: root.closeRequested()
            onPickCategory: (transactionId, chip) => _private.pickCategory(transactionId, chip)
        }
    }

    // The screen over the panel, one at a time; the panel stays under it, as it was.
    QtObject {
        id: over

        property int screen: AccountPanelHost.NoOverlay

        Component.onCompleted: _private.follow()
    }

    // The account's edit form; saving or cancelling it clears the host's edit route.
    OptionalChild {
        active: over.screen === AccountPanelHost.EditOverlay

        Rectangle {
            width: root.width
            height: root.height
            objectName: "accounts-edit-screen"
            color: AccountPanelPalette.panelBackground

            // One view per form: a view never outlives its form.
            Repeater {
                model: root.host.editForm ? [root.host.editForm] : []

                EditAccountView {
                    required property EditAccountForm modelData

                    width: root.width
                    height: root.height
                    form: modelData
                    catalog: root.shell ? root.shell.institutionLogos : null
                }
            }
        }
    }

    // The form that records a value of the account.
    OptionalChild {
        active: over.screen === AccountPanelHost.ValueOverlay

        Rectangle {
            width: root.width
            height: root.height
            objectName: "accounts-value-screen"
            color: AccountPanelPalette.panelBackground

            OptionalChild {
                active: root.host.valueForm

                UpdateAccountValueView {
                    width: root.width
                    height: root.height
                    form: root.host.valueForm
                }
            }
        }
    }

    // The transaction editor on the detail panel's own presenter; it closes itself by clearing
    // that presenter's route.
    OptionalChild {
        active: over.screen === AccountPanelHost.EditorOverlay

        Rectangle {
            objectName: "accounts-transaction-editor"
            width: root.width
            height: root.height
            color: AccountPanelPalette.panelBackground

            // Asking the assistant about the edited transaction closes the whole account panel.
            SlideOverRoutePanel {
                anchors.fill: parent
                presenter: root.host.detail.transactionPresenter
                shell: root.shell
                passesOuterClose: true
                onCloseRequested: root.host.detail.closeEditor()
                onOuterCloseRequested: root.closeRequested()
            }
        }
    }
}
