pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// One suggested pair: its icon, the label with the day and the two accounts, the amount, and
// "Not a transfer" / "Link".
ColumnLayout {
    id: root

    required property string key
    required property string iconName
    required property string title
    required property string dateText
    required property string fromName
    required property string toName
    required property string amountText
    required property bool busy
    required property bool showsDivider
    // The lane's: a read-only member is offered no write.
    property bool canEdit: true

    signal linked
    signal rejected

    objectName: "inbox-transfer-row-" + key
    spacing: 0

    PanelHairline {
        isPageRule: true
        Layout.fillWidth: true
        visible: root.showsDivider
    }

    PageHoverRow {
        Layout.fillWidth: true

        PageRowIcon {
            isQuiet: true
            lucide: root.iconName
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: InboxLanesMetrics.textColumnSpacing

            InboxLaneRowText {
                Layout.fillWidth: true
                text: root.title
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: InboxLanesMetrics.detailSpacing

                InboxLaneRowText {
                    isDetail: true
                    text: root.dateText
                }
                InboxLaneRowText {
                    isDetail: true
                    text: "·"
                    Accessible.ignored: true
                }
                InboxLaneRowText {
                    Layout.maximumWidth: implicitWidth
                    isDetail: true
                    text: root.fromName
                }
                LucideIcon {
                    name: "arrow-right"
                    size: InboxLanesMetrics.detailIconSize
                    color: InboxPalette.textSecondary
                    Accessible.ignored: true
                }
                InboxLaneRowText {
                    Layout.maximumWidth: implicitWidth
                    isDetail: true
                    text: root.toName
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        InboxLaneRowText {
            objectName: "inbox-transfer-amount-" + root.key
            text: root.amountText
        }

        InboxLaneActions {
            visible: root.canEdit
            key: root.key
            dismissTitle: qsTr("Not a transfer")
            confirmLabel: qsTr("Link")
            busy: root.busy
            onDismissed: root.rejected()
            onConfirmed: root.linked()
        }
    }
}
