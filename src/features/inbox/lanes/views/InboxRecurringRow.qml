pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// One series to decide: the kind's icon, the name with its kind chip and status badge, the
// detail line with the confidence dots, the signed amount, and "Not recurring" / "Confirm".
ColumnLayout {
    id: root

    required property string key
    required property string iconName
    required property string title
    required property string chipText
    required property bool chipPositive
    required property string badgeText
    required property string detailText
    required property string amountText
    required property bool amountPositive
    required property int dotsFilled
    required property string confidenceTooltip
    required property string confidenceLabel
    required property bool busy
    required property bool showsDivider
    // The lane's: a read-only member is offered no write.
    property bool canEdit: true

    signal confirmed
    signal dismissed

    objectName: "inbox-recurring-row-" + key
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

            RowLayout {
                Layout.fillWidth: true
                spacing: InboxLanesMetrics.titleLineSpacing

                InboxLaneRowText {
                    Layout.maximumWidth: implicitWidth
                    text: root.title
                }
                InboxRecurringKindChip {
                    text: root.chipText
                    positive: root.chipPositive
                }
                PageBadge {
                    objectName: "inbox-recurring-badge-" + root.key
                    visible: root.badgeText.length > 0
                    text: root.badgeText
                    foreground: InboxPalette.textSecondary
                    background: InboxPalette.surface
                }
                Item {
                    Layout.fillWidth: true
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: InboxLanesMetrics.detailSpacing

                InboxLaneRowText {
                    Layout.maximumWidth: implicitWidth
                    isDetail: true
                    text: root.detailText
                }
                InboxConfidenceDots {
                    filled: root.dotsFilled
                    tooltip: root.confidenceTooltip
                    label: root.confidenceLabel
                }
                Item {
                    Layout.fillWidth: true
                }
            }
        }

        InboxLaneRowText {
            objectName: "inbox-recurring-amount-" + root.key
            text: root.amountText
            color: root.amountPositive ? InboxPalette.positive : InboxPalette.ink
        }

        InboxLaneActions {
            visible: root.canEdit
            key: root.key
            dismissTitle: qsTr("Not recurring")
            confirmLabel: qsTr("Confirm")
            busy: root.busy
            onDismissed: root.dismissed()
            onConfirmed: root.confirmed()
        }
    }
}
