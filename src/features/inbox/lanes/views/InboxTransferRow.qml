pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// One suggested pair: its icon, the label with the day and the two accounts, the amount, and
// "Not a transfer" / "Link".
InboxLaneRow {
    id: root

    required property string title
    required property string dateText
    required property string fromName
    required property string toName

    signal linked
    signal rejected

    objectName: "inbox-transfer-row-" + key
    dismissTitle: qsTr("Not a transfer")
    confirmLabel: qsTr("Link")
    amount.objectName: "inbox-transfer-amount-" + root.key
    onConfirmed: root.linked()
    onDismissed: root.rejected()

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
