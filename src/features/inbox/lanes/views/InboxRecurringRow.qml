pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// One series to decide: the kind's icon, the name with its kind chip and status badge, the
// detail line with the confidence dots, the signed amount, and "Not recurring" / "Confirm".
InboxLaneRow {
    id: root

    required property string title
    required property string chipText
    required property bool chipPositive
    required property string badgeText
    required property string detailText
    required property bool amountPositive
    required property int dotsFilled
    required property string confidenceTooltip
    required property string confidenceLabel

    objectName: "inbox-recurring-row-" + key
    dismissTitle: qsTr("Not recurring")
    confirmLabel: qsTr("Confirm")
    amount.objectName: "inbox-recurring-amount-" + root.key
    amount.color: root.amountPositive ? InboxPalette.positive : InboxPalette.ink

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
