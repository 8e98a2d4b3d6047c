import QtQuick

// The pages the signed-in window shows by destination, for the shell's page map. Not bound to
// its file's context: the shell instantiates these components in its own.
QtObject {
    id: pages

    readonly property var pageComponents: ({
            "dashboard": pages.dashboardPage
        })

    readonly property Component dashboardPage: Component {
        DashboardShellPage {}
    }
}
