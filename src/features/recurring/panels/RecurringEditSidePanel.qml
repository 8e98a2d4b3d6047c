pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The page's edit panel beside it: shown while `item` holds a series' id, built for the series as
// the store lists it then. It closes itself (clearing `item` and emitting `dismissed`) on Escape,
// its close button, Cancel, after each success, and when the store no longer lists the series.
ItemSidePanel {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster
    // The assistant's ask-about button, made with `model` set to the panel's model.
    property Component askAboutButton: null

    objectName: "recurring-edit-side-panel"
    panelWidth: RecurringPanelMetrics.panelWidth

    panel: Component {
        Item {
            id: content

            // The series' id, set by the side panel.
            property var item

            Loader {
                anchors.fill: parent
                active: typeof content.item === "string" && content.item !== ""
                sourceComponent: editComponent
            }

            Component {
                id: editComponent

                Item {
                    RecurringEditPanelHost {
                        id: host

                        store: root.store
                        toaster: root.toaster
                        seriesId: content.item
                    }

                    Loader {
                        anchors.fill: parent
                        active: host.model !== null
                        sourceComponent: RecurringEditPanel {
                            model: host.model
                            escapeStack: root.shell.escapeStack
                            askAboutButton: root.askAboutButton
                            onCloseRequested: root.close()
                        }
                    }

                    // A series gone from the list closes the panel, a turn later: not while it is
                    // being built.
                    Timer {
                        running: host.isMissing
                        interval: 0
                        onTriggered: root.close()
                    }
                }
            }
        }
    }
}
