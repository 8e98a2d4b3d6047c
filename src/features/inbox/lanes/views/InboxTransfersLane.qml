pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// The possible-transfers lane: the suggested pairs, or the spinner while the counts announce
// pairs not yet delivered, or the empty state.
ColumnLayout {
    id: root

    required property TransfersLaneModel model

    objectName: "inbox-transfers-lane"
    spacing: 0

    Repeater {
        model: root.model.display === TransfersLaneModel.Rows ? root.model.rows : null

        delegate: InboxTransferRow {
            id: row

            Layout.fillWidth: true
            canEdit: root.model.canEdit
            onLinked: root.model.link(row.key)
            onRejected: root.model.reject(row.key)
        }
    }

    PageLoadingState {
        Layout.fillWidth: true
        visible: root.model.display === TransfersLaneModel.Loading
    }

    PageEmptyState {
        objectName: "inbox-transfers-empty"
        Layout.fillWidth: true
        visible: root.model.display === TransfersLaneModel.Empty
        icon: "check-circle-2"
        iconColor: InboxPalette.positive
        title: root.model.emptyTitle
        message: root.model.emptyMessage
    }
}
