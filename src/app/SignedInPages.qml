import QtQuick
import Fenlark.Shell
import Fenlark.Notifications

// The pages the signed-in window shows by destination, for the shell's page map. Not bound to
// its file's context: the shell instantiates these components in its own.
QtObject {
    id: pages

    // The signed-in window's state, for the views that need it; null while signed out.
    property AuthenticatedShell shell: null

    readonly property var pageComponents: ({
            "dashboard": pages.dashboardPage
        })

    readonly property Component dashboardPage: Component {
        DashboardShellPage {}
    }

    // The bell's dropdown: the inbox of the signed-in scope.
    readonly property NotificationCenterPopover notifications: NotificationCenterPopover {
        store: pages.shell ? pages.shell.notificationStore : null
        navigator: pages.shell ? pages.shell.navigator : null
    }
}
