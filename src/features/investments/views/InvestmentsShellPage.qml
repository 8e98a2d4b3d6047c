pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Investments

// The investments page as the signed-in window shows it: the page over the household's
// investments store, and its side panel at the trailing edge for the chosen account or holding.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property InvestmentsPageModel model: InvestmentsPages.make(root.shell, root.stores, root)

    objectName: "shell-investments-page"

    // The window keeps the page hidden while another shows.
    Component.onCompleted: root.model.setShown(root.visible)
    onVisibleChanged: root.model.setShown(root.visible)
    Component.onDestruction: root.model.setShown(false)

    InvestmentsPage {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: sidePanel.left
        model: root.model
    }

    ItemSidePanel {
        id: sidePanel

        objectName: "investments-side-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: InvestmentsMetrics.positionSheetWidth
        item: root.model.panelId.length > 0 ? root.model.panelId : null
        onDismissed: root.model.closePanel()

        panel: Component {
            Item {
                id: shown

                property var item

                // Covered by the detail screen it takes no pointer: pointer handlers under a
                // panel still see its clicks, and the screen's rows lie over this panel's.
                enabled: !detailPanel.isPresented

                InvestmentsHoldingPanel {
                    visible: root.model.panel.section.values.content !== InvestmentsPanelModel.Account
                    anchors.fill: parent
                    model: root.model.panel
                    onCloseClicked: sidePanel.close()
                }

                InvestmentsAccountPanel {
                    visible: root.model.panel.section.values.content === InvestmentsPanelModel.Account
                    anchors.fill: parent
                    model: root.model.panel
                    escapeStack: root.shell.escapeStack
                    onCloseClicked: sidePanel.close()
                }
            }
        }
    }

    // The account panel's detail screen, the accounts feature's view made by URL, in a panel of its
    // own over the account's; Escape closes it first.
    ItemSidePanel {
        id: detailPanel

        objectName: "investments-account-detail-panel"
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        shell: root.shell
        panelWidth: InvestmentsMetrics.positionSheetWidth
        item: root.model.panel.account.values.detailAccountId.length > 0 ? root.model.panel.account.values.detailAccountId : null
        onDismissed: root.model.panel.closeAccountDetail()

        panel: Component {
            Item {
                id: detail

                property var item

                // The panel background lets through what is under it: here, the account's panel.
                Rectangle {
                    anchors.fill: parent
                    color: Theme.desktop.canvas
                }

                Loader {
                    id: screen

                    anchors.fill: parent
                    Component.onCompleted: screen.setSource(root.model.panel.account.values.detailScreen,
                                                            {"shell": root.shell, "stores": root.stores, "sidePanel": detailPanel,
                                                             "accountId": root.model.panel.account.values.detailAccountId})
                }
            }
        }
    }
}
