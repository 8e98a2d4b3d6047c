pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Accounts.Detail

// The account detail screen in another page's side panel: made for the account by URL, closed by
// its close button or once the account is deleted; nothing for an account the facade lacks.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property string accountId
    required property PageSidePanel sidePanel

    readonly property AccountDetailScreenModel screenModel: AccountDetailScreens.make(root.shell, root.stores, root.accountId, root)

    objectName: "accounts-detail-side-panel"

    // Repeated once rather than loaded: a loader here cannot build a bound component.
    Repeater {
        model: root.screenModel !== null ? 1 : 0

        AccountDetailScreen {
            width: root.width
            height: root.height
            model: root.screenModel
            catalog: root.shell.institutionLogos
            closable: true
            onCloseClicked: root.sidePanel.close()
        }
    }

    Connections {
        target: root.screenModel

        function onCloseRequested(): void {
            root.sidePanel.close();
        }
    }
}
