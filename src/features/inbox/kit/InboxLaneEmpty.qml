pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// A lane's empty state across the width it is given: a 32-point icon, the title and the
// message centred below it (the message wraps), then the footer (children, none by default).
Item {
    id: root

    required property string icon
    property color iconColor: InboxPalette.textSecondary
    required property string title
    required property string message
    default property alias footer: footerSlot.data

    implicitHeight: stack.implicitHeight + 2 * InboxKitMetrics.laneEmptyPaddingV

    Column {
        id: stack

        x: InboxKitMetrics.laneEmptyPaddingH
        y: InboxKitMetrics.laneEmptyPaddingV
        width: root.width - 2 * InboxKitMetrics.laneEmptyPaddingH
        spacing: InboxKitMetrics.laneEmptySpacing

        LucideIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: InboxKitMetrics.laneEmptyIconSize
            color: root.iconColor
            Accessible.ignored: true
        }

        Column {
            width: parent.width

            Text {
                objectName: "inbox-lane-empty-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: InboxPalette.textPrimary
                font: Theme.manrope(InboxKitMetrics.laneEmptyTitleSize, Font.DemiBold)
            }

            Text {
                objectName: "inbox-lane-empty-message"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: InboxPalette.textSecondary
                font: Theme.manrope(InboxKitMetrics.laneEmptyMessageSize, Font.Normal)
            }
        }

        Item {
            id: footerSlot

            objectName: "inbox-lane-empty-footer"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            width: implicitWidth
            height: implicitHeight
        }
    }
}
