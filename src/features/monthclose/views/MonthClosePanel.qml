pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts.Exports
import Fenlark.MonthClose

// What the month close brings to the account detail screen's panel: the view over a model of
// its own, made fresh each time the panel opens, on the month before the current one.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores
    required property AccountDetailPanels panels
    required property string accountId

    readonly property MonthCloseModel model: MonthClosePages.make(root.shell, root.stores, root.accountId, root)

    objectName: "monthclose-panel"

    OptionalChild {
        active: root.model !== null

        MonthCloseView {
            width: root.width
            height: root.height
            model: root.model
            onCloseRequested: root.panels.requestClose()
        }
    }
}
