import QtQuick
import Fenlark.Shell
import Fenlark.Accounts

// The accounts page's buttons in the window header: "Manage banks", then "Add account".
// Not a bound component: the header builds `view` in its own place, which a bound component
// refuses; `host` still resolves through this file's context.
HeaderActions {
    id: host

    required property AccountsPageModel model

    token: "accounts"
    view: Component {
        Row {
            spacing: AccountsMetrics.headerButtonSpacing

            AccountsHeaderButton {
                text: qsTr("Manage banks")
                onClicked: host.model.manageBanks() // qmllint disable unqualified
            }

            AccountsHeaderButton {
                objectName: "accounts-add-account"
                text: qsTr("Add account")
                enabled: host.model.canEdit // qmllint disable unqualified
                onClicked: host.model.presentAddAccount() // qmllint disable unqualified
            }
        }
    }
}
