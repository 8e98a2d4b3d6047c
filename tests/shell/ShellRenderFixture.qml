pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Navigation
import Fenlark.Shell

// The signed-in window for the render tool, with sample status lines:
//   render --qml tests/shell/ShellRenderFixture.qml --size 1280x820 --theme dark
//          --inputs '{"selection": "review", "panel": "addAccount", "collapsed": false}'
Item {
    id: root

    property string selection: "dashboard"
    // A quick-add action whose panel is open, "" for none.
    property string panel: ""
    property bool collapsed: false

    MacAuthenticatedShell {
        id: shell

        selection: root.selection
        isSidebarCollapsed: root.collapsed
    }

    MacWindowShellView {
        anchors.fill: parent
        shell: shell
        animates: false
    }

    RailStatusPublisher { board: shell.statusBoard; section: "dashboard"; text: "$12K left"; tone: RailStatusPublisher.Positive; label: "$12,400 left" }
    RailStatusPublisher { board: shell.statusBoard; section: "review"; text: "6 to review"; tone: RailStatusPublisher.Warning }
    RailStatusPublisher { board: shell.statusBoard; section: "transactions"; text: "$1,235 net"; label: "March: $1,234.50 net" }
    RailStatusPublisher { board: shell.statusBoard; section: "accounts"; text: "$84K"; label: "Net worth $84,210.00" }
    RailStatusPublisher { board: shell.statusBoard; section: "investments"; text: "$52K"; tone: RailStatusPublisher.Warning; flag: true }
    RailStatusPublisher { board: shell.statusBoard; section: "categories"; text: "2 over"; tone: RailStatusPublisher.Negative }
    RailStatusPublisher { board: shell.statusBoard; section: "recurring"; text: "$1,840/mo" }
    RailStatusPublisher { board: shell.statusBoard; section: "savings"; text: "64% funded" }
    RailStatusPublisher { board: shell.statusBoard; section: "debt"; text: "Mar 2027" }
    RailStatusPublisher { board: shell.statusBoard; section: "cashFlow"; text: "≈ $2,350 over"; label: "About $2,350.40 over (estimate)" }
    RailStatusPublisher { board: shell.statusBoard; section: "analytics"; text: "Under pace"; tone: RailStatusPublisher.Positive }

    Component.onCompleted: {
        if (root.panel !== "")
            shell.quickAddNamed(root.panel);
    }
}
