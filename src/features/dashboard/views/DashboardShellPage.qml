import QtQuick
import Fenlark.Dashboard
import Fenlark.Shell

// The dashboard as the signed-in window shows it: the page over the household's page stores,
// its navigation handed to the window, its bank-sync pill published into the header band.
Item {
    id: root

    required property AuthenticatedShell shell
    required property SessionPageStores stores

    readonly property DashboardPageParts parts: DashboardPages.make(root.shell, root.stores, root)
    objectName: "shell-dashboard-page"

    DashboardPage {
        id: page

        anchors.fill: parent
        pageModel: root.parts.pageModel
    }

    // The budget draft's panel is the page's side panel as far as the window is concerned.
    PanelPresence {
        shell: root.shell
        isShown: page.isShowingBudgetDraft
        onCloseRequested: page.closeBudgetDraft()
    }

    // The bank-sync pill in the page header; keyed by the household's stores, so the header
    // keeps the same pill until they change.
    HeaderActions {
        key: root.shell.headerActions
        token: root.stores
        view: Component {
            // Not a bound component: the header builds it in its own place, which a bound
            // component refuses; the page's id still resolves through this file's context.
            DashboardSyncPill {
                model: root.parts.syncPill // qmllint disable unqualified
            }
        }
    }
}
