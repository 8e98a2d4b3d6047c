pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// The lanes that show, in the page's order, each under its section with the lane's own view in
// its body, then "Cleared this visit" while the visit cleared anything.
Column {
    id: root

    required property InboxPageModel model

    objectName: "inbox-lane-sections"

    // One section per lane, in the page's order; each shows while the model says so.
    InboxLaneSection {
        readonly property inboxLaneSection info: root.model.laneSections.pending

        visible: info.shows
        width: root.width
        headerTitle: info.headerTitle
        laneTitle: info.laneTitle
        description: info.description
        slotName: info.slotName
        body: InboxQueueSection {
            visible: root.model.queueSection !== null
            width: root.width
            model: root.model.queueSection
        }
    }

    InboxLaneSection {
        readonly property inboxLaneSection info: root.model.laneSections.transfers

        visible: info.shows
        width: root.width
        headerTitle: info.headerTitle
        laneTitle: info.laneTitle
        description: info.description
        slotName: info.slotName
        body: InboxTransfersLane {
            visible: root.model.transfersLane !== null
            width: root.width
            model: root.model.transfersLane
        }
    }

    InboxLaneSection {
        readonly property inboxLaneSection info: root.model.laneSections.recurring

        visible: info.shows
        width: root.width
        headerTitle: info.headerTitle
        laneTitle: info.laneTitle
        description: info.description
        slotName: info.slotName
        body: InboxRecurringLane {
            visible: root.model.recurringLane !== null
            width: root.width
            model: root.model.recurringLane
        }
    }

    InboxLaneSection {
        readonly property inboxLaneSection info: root.model.laneSections.accruals

        visible: info.shows
        width: root.width
        headerTitle: info.headerTitle
        laneTitle: info.laneTitle
        description: info.description
        slotName: info.slotName
        body: InboxSetAsidesLane {
            visible: root.model.setAsidesLane !== null
            width: root.width
            model: root.model.setAsidesLane
        }
    }

    InboxReceiptsSection {
        visible: root.model.hasReceipts
        width: root.width
        model: root.model
    }
}
