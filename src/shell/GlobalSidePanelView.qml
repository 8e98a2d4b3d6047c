pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell

// The app-wide side panel beside the page area: the columns of the kinds with slots of their own
// and the global slot's, the shown one at its route's width, collapsed ones kept alive at width 0
// with a resume button at the bottom-left of the page area.
Item {
    id: root

    required property GlobalSidePanel panel
    required property EscapeStack escapeStack
    // Panel views by route kind ("addTransaction", "editAccount", ...), each a component or the
    // address of one, which is compiled when its route first opens; routes without one show a
    // stand-in with their title.
    property var panelComponents: ({})
    // Every panel view is made with the window's shell, its column's presenter and the provided
    // services its kind takes.
    property AuthenticatedShell shell: null
    property bool animates: !Theme.reduceMotion
    // The page area.
    default property alias page: pageArea.data

    Item {
        id: pageArea

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: columns.left

        Column {
            z: 10
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: 16
            anchors.bottomMargin: 24
            spacing: 12

            Repeater {
                model: root.panel.ownSlots

                delegate: ResumePanelButton {
                    required property var modelData

                    objectName: "shell-resume-" + modelData.kind
                    visible: root.panel.resumableSlots.includes(modelData.slot)
                    label: modelData.resumeLabel
                    onClicked: root.panel.expand(modelData.slot)
                }
            }
        }
    }

    Row {
        id: columns

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom

        Repeater {
            model: root.panel.columns

            delegate: Item {
                id: slotItem

                required property var modelData
                readonly property SlideOverPresenter presenter: modelData.presenter
                readonly property int slot: modelData.slot
                readonly property bool shown: root.panel.expandedSlot === slot

                height: columns.height
                width: presenter.hasRoute && shown ? presenter.panelWidth : 0
                visible: presenter.hasRoute
                clip: true
                enabled: shown
                Accessible.ignored: !shown

                Behavior on width {
                    enabled: root.animates
                    NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
                }

                // Keyed on the route's identity: the same route keeps its panel and typed values.
                Repeater {
                    model: slotItem.presenter.hasRoute ? [slotItem.presenter.routeId] : []

                    delegate: SidePanelColumn {
                        id: column

                        readonly property bool isOwnSlot: slotItem.slot !== GlobalSidePanel.Global
                        readonly property var panelView: {
                            const given = root.panelComponents[slotItem.presenter.routeKind] ?? null;
                            return typeof given === "string" ? Qt.createComponent(given) : given;
                        }

                        objectName: "shell-panel-" + slotItem.presenter.routeKind
                        width: slotItem.presenter.panelWidth
                        height: slotItem.height
                        panelWidth: slotItem.presenter.panelWidth
                        escapeStack: root.escapeStack
                        isActive: slotItem.shown
                        onCloseRequested: root.panel.close(slotItem.slot)

                        header: PanelHeader {
                            visible: column.isOwnSlot
                            width: column.width
                            height: visible ? implicitHeight : 0
                            title: slotItem.presenter.routeTitle

                            CollapsePanelButton {
                                objectName: "shell-collapse-panel"
                                onClicked: root.panel.collapse()
                            }
                        }

                        Item {
                            id: panelHost

                            anchors.fill: parent

                            Component.onCompleted: {
                                if (column.panelView !== null)
                                    column.panelView.createObject(panelHost, Object.assign({
                                        shell: root.shell,
                                        presenter: slotItem.presenter,
                                        width: Qt.binding(() => panelHost.width),
                                        height: Qt.binding(() => panelHost.height)
                                    }, root.shell ? root.shell.panelServices(slotItem.presenter.routeKind) : {}));
                            }
                        }

                        PlaceholderPanel {
                            anchors.fill: parent
                            visible: column.panelView === null
                            title: slotItem.presenter.routeTitle
                            showsHeader: !column.isOwnSlot
                            onCloseRequested: root.panel.close(slotItem.slot)
                        }
                    }
                }
            }
        }
    }
}
