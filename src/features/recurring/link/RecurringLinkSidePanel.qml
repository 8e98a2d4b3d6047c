pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The page's link panel beside it: shown while `item` holds the source series' id, built for the
// series as the store lists it then. It closes itself (clearing `item` and emitting `dismissed`)
// on Escape, its close button, Cancel, after a link, and when the store no longer lists the
// series.
ItemSidePanel {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster

    objectName: "recurring-link-side-panel"
    panelWidth: RecurringPanelMetrics.panelWidth

    panel: Component {
        Item {
            id: content

            // The series' id, set by the side panel.
            property var item

            Loader {
                anchors.fill: parent
                active: typeof content.item === "string" && content.item !== ""
                sourceComponent: linkComponent
            }

            Component {
                id: linkComponent

                Item {
                    RecurringLinkPanelHost {
                        id: host

                        store: root.store
                        toaster: root.toaster
                        seriesId: content.item
                    }

                    Loader {
                        anchors.fill: parent
                        active: host.model !== null
                        sourceComponent: RecurringLinkPanel {
                            model: host.model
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
