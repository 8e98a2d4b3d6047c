pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell
import Fenlark.Recurring

// The page's link panel beside it: shown while `item` holds the source series' id, built for the
// series as the store lists it then; another id builds it afresh, and the last one stays while
// the column closes. It closes itself (clearing `item` and emitting `dismissed`) on Escape, its
// close button, Cancel, after a link, and when the store no longer lists the series. Its content
// is made here rather than handed to the shell's item panel as a component: a component of a
// bound file cannot be made outside it.
PageSidePanel {
    id: root

    required property RecurringStore store
    required property SettingsToaster toaster
    // The source series' id; null or empty for none.
    property alias item: modifier.item

    objectName: "recurring-link-side-panel"
    panelWidth: RecurringPanelMetrics.panelWidth

    SidePanelItemModifier {
        id: modifier
    }

    Binding {
        target: root
        property: "isPresented"
        value: modifier.isPresented
    }

    onIsPresentedChanged: {
        if (!root.isPresented)
            modifier.isPresented = false;
    }

    Repeater {
        model: typeof modifier.displayed === "string" && modifier.displayed !== "" ? [modifier.displayed] : []

        Item {
            id: content

            required property string modelData

            width: root.panelWidth
            height: root.height

            RecurringLinkPanelHost {
                id: host

                store: root.store
                toaster: root.toaster
                seriesId: content.modelData
            }

            Repeater {
                model: host.model ? [host.model] : []

                RecurringLinkPanel {
                    required property RecurringLinkPanelModel modelData

                    width: content.width
                    height: content.height
                    model: modelData
                    onCloseRequested: root.close()
                }
            }

            // A series gone from the list closes the panel, a turn later: not while it is built.
            Timer {
                running: host.isMissing
                interval: 0
                onTriggered: root.close()
            }
        }
    }
}
