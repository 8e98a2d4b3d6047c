pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// The recurring-detected lane: the series to decide with "Manage recurring →" below them, the
// empty state (with that link) or the load failure, or the spinner until a list arrives.
ColumnLayout {
    id: root

    required property RecurringLaneModel model

    objectName: "inbox-recurring-lane"
    spacing: 0

    ColumnLayout {
        Layout.fillWidth: true
        visible: root.model.display === RecurringLaneModel.Rows
        spacing: InboxLanesMetrics.listSpacing

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: root.model.display === RecurringLaneModel.Rows ? root.model.rows : null

                delegate: InboxRecurringRow {
                    id: row

                    Layout.fillWidth: true
                    canEdit: root.model.canEdit
                    onConfirmed: root.model.confirm(row.key)
                    onDismissed: root.model.dismiss(row.key)
                }
            }
        }

        PageLinkButton {
            objectName: "inbox-recurring-manage"
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: InboxLanesMetrics.linkInset
            text: root.model.manageText
            style: PageLinkButton.Style.Info
            size: InboxLanesMetrics.linkSize
            onClicked: root.model.manageRecurring()
        }
    }

    PageLoadingState {
        Layout.fillWidth: true
        visible: root.model.display === RecurringLaneModel.Loading
    }

    PageEmptyState {
        objectName: "inbox-recurring-empty"
        Layout.fillWidth: true
        visible: root.model.display === RecurringLaneModel.Empty
        icon: "repeat"
        title: root.model.emptyTitle
        message: root.model.emptyMessage

        PageLinkButton {
            objectName: "inbox-recurring-empty-manage"
            text: root.model.manageText
            style: PageLinkButton.Style.Info
            size: InboxLanesMetrics.linkSize
            onClicked: root.model.manageRecurring()
        }
    }

    // The failed load offers no link and no retry of its own.
    PageEmptyState {
        objectName: "inbox-recurring-failed"
        Layout.fillWidth: true
        visible: root.model.display === RecurringLaneModel.Failed
        icon: "repeat"
        title: root.model.emptyTitle
        message: root.model.emptyMessage
    }
}
