pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// A tracked set-aside: its name (with "Paused" when it is), the due line, the funding bar when
// it has an expected amount, the monthly and reserved figures, and its edit button.
ColumnLayout {
    id: root

    required property string key
    required property string title
    required property bool paused
    required property string detailText
    required property bool hasFunding
    required property real fundedFraction
    required property string monthlyText
    required property string reservedText
    required property string editName
    required property bool showsDivider
    // The lane's: a read-only member is offered no write.
    property bool canEdit: true

    signal edit

    objectName: "inbox-tracked-row-" + key
    spacing: 0

    PanelHairline {
        isPageRule: true
        Layout.fillWidth: true
        visible: root.showsDivider
    }

    PageHoverRow {
        Layout.fillWidth: true

        ColumnLayout {
            Layout.fillWidth: true
            spacing: InboxLanesMetrics.textColumnSpacing

            RowLayout {
                Layout.fillWidth: true
                spacing: InboxLanesMetrics.trackedTitleSpacing

                InboxLaneRowText {
                    Layout.maximumWidth: implicitWidth
                    text: root.title
                }
                PageBadge {
                    objectName: "inbox-tracked-paused-" + root.key
                    visible: root.paused
                    text: qsTr("Paused")
                    foreground: InboxPalette.textSecondary
                    background: InboxPalette.chip
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: InboxLanesMetrics.detailSpacing

                LucideIcon {
                    name: "calendar-clock"
                    size: InboxLanesMetrics.detailIconSize
                    color: InboxPalette.textSecondary
                    Accessible.ignored: true
                }
                InboxLaneRowText {
                    Layout.fillWidth: true
                    isDetail: true
                    text: root.detailText
                }
            }

            Rectangle {
                objectName: "inbox-tracked-funding-" + root.key
                Layout.topMargin: InboxLanesMetrics.fundingBarTop
                Layout.fillWidth: true
                Layout.maximumWidth: InboxLanesMetrics.fundingBarMaxWidth
                implicitHeight: InboxLanesMetrics.fundingBarHeight
                visible: root.hasFunding
                radius: height / 2
                color: InboxPalette.track

                Rectangle {
                    objectName: "inbox-tracked-funding-fill-" + root.key
                    width: parent.width * root.fundedFraction
                    height: parent.height
                    radius: InboxLanesMetrics.fundingFillRadius
                    color: InboxPalette.accent
                }
            }
        }

        ColumnLayout {
            spacing: 0

            InboxLaneRowText {
                Layout.alignment: Qt.AlignRight
                text: root.monthlyText
            }
            InboxLaneRowText {
                Layout.alignment: Qt.AlignRight
                isDetail: true
                text: root.reservedText
            }
        }

        PageIconButton {
            objectName: "inbox-tracked-edit-" + root.key
            visible: root.canEdit
            iconName: "pencil"
            label: root.editName
            tooltip: qsTr("Edit set-aside")
            onClicked: root.edit()
        }
    }
}
