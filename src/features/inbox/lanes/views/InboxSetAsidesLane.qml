pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// The set-asides lane: nothing until the three feeds have come, then the empty state or the
// sections that have items (bills the reserve can cover, set-asides worth starting, the tracked
// ones).
ColumnLayout {
    id: root

    required property SetAsidesLaneModel model

    objectName: "inbox-setasides-lane"
    visible: root.model.display !== SetAsidesLaneModel.Blank
    spacing: Kit.sectionSpacing

    PageEmptyState {
        objectName: "inbox-setasides-empty"
        Layout.fillWidth: true
        visible: root.model.display === SetAsidesLaneModel.Empty
        icon: "piggy-bank"
        title: root.model.emptyTitle
        message: root.model.emptyMessage
    }

    ColumnLayout {
        objectName: "inbox-setasides-releases"
        Layout.fillWidth: true
        visible: root.model.display === SetAsidesLaneModel.Sections && root.model.releases.count > 0
        spacing: InboxLanesMetrics.inboxLanesSectionHeaderSpacing

        InboxSetAsideSectionHeader {
            Layout.fillWidth: true
            title: root.model.releasesTitle
            note: root.model.releasesNote
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: root.model.releases

                delegate: InboxSetAsideSuggestionRow {
                    id: release

                    Layout.fillWidth: true
                    canEdit: root.model.canEdit
                    iconName: "piggy-bank"
                    dismissTitle: qsTr("Not this one")
                    confirmLabel: qsTr("Pay from reserve")
                    onConfirmed: root.model.confirmRelease(release.key)
                    onDismissed: root.model.dismissRelease(release.key)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "inbox-setasides-inferred"
        Layout.fillWidth: true
        visible: root.model.display === SetAsidesLaneModel.Sections && root.model.inferred.count > 0
        spacing: InboxLanesMetrics.inboxLanesSectionHeaderSpacing

        InboxSetAsideSectionHeader {
            Layout.fillWidth: true
            title: root.model.inferredTitle
            note: root.model.inferredNote
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: root.model.inferred

                delegate: InboxSetAsideSuggestionRow {
                    id: inferred

                    Layout.fillWidth: true
                    canEdit: root.model.canEdit
                    iconName: "sparkles"
                    dismissTitle: qsTr("Dismiss")
                    confirmLabel: qsTr("Start set-aside")
                    onConfirmed: root.model.startSetAside(inferred.key)
                    onDismissed: root.model.dismissInferred(inferred.key)
                }
            }
        }
    }

    ColumnLayout {
        objectName: "inbox-setasides-tracked"
        Layout.fillWidth: true
        visible: root.model.display === SetAsidesLaneModel.Sections && root.model.tracked.count > 0
        spacing: InboxLanesMetrics.inboxLanesSectionHeaderSpacing

        InboxSetAsideSectionHeader {
            Layout.fillWidth: true
            title: root.model.trackedTitle
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Repeater {
                model: root.model.tracked

                delegate: InboxTrackedSetAsideRow {
                    id: tracked

                    Layout.fillWidth: true
                    canEdit: root.model.canEdit
                    onEdit: root.model.editSetAside(tracked.key)
                }
            }
        }
    }
}
