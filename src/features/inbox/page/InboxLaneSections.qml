pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// The lanes that show, in the page's order, each under its section with the lane's own view in
// its body, then "Cleared this visit" while the visit cleared anything.
Column {
    id: root

    required property InboxPageModel model
    // Each lane's view, made into its section's body; none leaves the body empty.
    property Component queueView: null
    property Component transfersView: null
    property Component recurringView: null
    property Component setAsidesView: null

    objectName: "inbox-lane-sections"

    Repeater {
        model: root.model.lanes

        delegate: InboxLaneSection {
            id: laneSection

            required property int lane

            width: root.width
            body: Loader {
                width: laneSection.width
                sourceComponent: laneSection.lane === InboxFilter.Pending ? root.queueView
                                 : laneSection.lane === InboxFilter.Transfers ? root.transfersView
                                 : laneSection.lane === InboxFilter.Recurring ? root.recurringView
                                 : root.setAsidesView
            }
        }
    }

    InboxReceiptsSection {
        visible: root.model.hasReceipts
        width: root.width
        model: root.model
    }
}
