pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts.Detail
import Fenlark.Assistant.Exports

// The account detail screen in another page's side panel: made for the account by URL, closed by
// its close button or once the account is deleted; nothing for an account the facade lacks.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property string accountId
    required property PageSidePanel sidePanel

    readonly property AccountDetailScreenModel screenModel: AccountDetailScreens.make(root.shell, root.stores, root.accountId, root)
    readonly property Assistant assistant: AccountDetailScreens.assistant(root.shell)

    objectName: "accounts-detail-side-panel"

    // Repeated once rather than loaded: a loader here cannot build a bound component.
    OptionalChild {
        active: root.screenModel !== null

        AccountDetailScreen {
            width: root.width
            height: root.height
            model: root.screenModel
            catalog: root.shell.institutionLogos
            closable: true
            askAboutButton: root.assistant ? askAbout : null
            onCloseClicked: root.sidePanel.close()
        }
    }

    // The assistant's button in the header card, made here: the card sets the screen's model.
    Component {
        id: askAbout

        Item {
            id: slot

            property AccountDetailScreenModel model: null

            implicitWidth: button.implicitWidth
            implicitHeight: button.implicitHeight

            AssistantAskAboutButton {
                id: button

                assistant: root.assistant
                kind: Assistant.Account
                itemId: slot.model ? slot.model.accountId : ""
                focusLabel: slot.model ? slot.model.askFocusLabel : ""
                closesDetail: true
                onCloseDetail: root.sidePanel.close()
            }
        }
    }

    Connections {
        target: root.screenModel

        function onCloseRequested(): void {
            root.sidePanel.close();
        }
    }
}
