import QtQuick
import Fenlark.Ui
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

            PageButton {
                id: manageBanks

                title: qsTr("Manage banks")
                textSize: AccountsMetrics.headerButtonSize
                textWeight: Font.Bold
                buttonHeight: AccountsMetrics.headerButtonHeight
                leftPadding: AccountsMetrics.headerButtonPaddingH
                cornerRadius: AccountsMetrics.headerButtonRadius
                inkColor: manageBanks.isHovered ? AccountsPalette.headerActionHover : AccountsPalette.headerAction
                fillColor: manageBanks.isHovered ? AccountsPalette.hoverFill : "transparent"
                onClicked: host.model.manageBanks() // qmllint disable unqualified
            }

            PageButton {
                id: addAccount

                objectName: "accounts-add-account"
                title: qsTr("Add account")
                textSize: AccountsMetrics.headerButtonSize
                textWeight: Font.Bold
                buttonHeight: AccountsMetrics.headerButtonHeight
                leftPadding: AccountsMetrics.headerButtonPaddingH
                cornerRadius: AccountsMetrics.headerButtonRadius
                inkColor: addAccount.isHovered ? AccountsPalette.headerActionHover : AccountsPalette.headerAction
                fillColor: addAccount.isHovered ? AccountsPalette.hoverFill : "transparent"
                enabled: host.model.canEdit // qmllint disable unqualified
                onClicked: host.model.presentAddAccount() // qmllint disable unqualified
            }
        }
    }
}
