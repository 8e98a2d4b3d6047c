pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Navigation
import Fenlark.Ui
import Fenlark.Shell

// The signed-in window for the render tool, with sample status lines:
//   render --qml tests/shell/ShellRenderFixture.qml --size 1280x820 --theme dark
//          --inputs '{"selection": "review", "panel": "addAccount", "collapsed": false, "scrolled": 200,
//                     "readOnly": true}'
// A "scrolled" above 0 shows a page of sample rows and moves its content up by that many points,
// under the header glass; "readOnly" shows the banner of a household the member may only view.
Item {
    id: root

    property string selection: "dashboard"
    // A quick-add action, or the kind of a route that opens without a record, whose panel is
    // open; "" for none.
    property string panel: ""
    property bool collapsed: false
    property real scrolled: 0
    property bool readOnly: false

    AuthenticatedShell {
        id: shell

        selection: root.selection
        isSidebarCollapsed: root.collapsed
    }

    WindowShellView {
        anchors.fill: parent
        shell: shell
        animates: false
        showsReadOnlyBanner: root.readOnly
        pageComponents: root.scrolled > 0 ? {[root.selection]: samplePage} : ({})
    }

    // A page of sample rows, long enough to scroll under the header.
    Component {
        id: samplePage

        Item {
            id: page

            property AuthenticatedShell shell
            property var stores

            Flickable {
                anchors.fill: parent
                contentHeight: 3000
                contentY: root.scrolled

                Column {
                    x: 24
                    y: 16
                    spacing: 16

                    Repeater {
                        model: 30

                        Rectangle {
                            id: row

                            required property int index

                            width: page.width - 48
                            height: 72
                            radius: 16
                            color: Theme.surface

                            Text {
                                x: 20
                                anchors.verticalCenter: parent.verticalCenter
                                text: "Row " + (row.index + 1)
                                color: Theme.textPrimary
                                font: Theme.manrope(15, Font.Medium)
                            }
                        }
                    }
                }
            }
        }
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
        if (root.panel !== "" && !shell.presentRouteNamed(root.panel))
            shell.quickAddNamed(root.panel);
    }
}
