pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A list's empty state across the width it is given: a 32-point icon, the title and the message
// centred below it (the message wraps), then the footer (children, none by default).
Item {
    id: root

    required property string icon
    property color iconColor: Theme.textSecondary
    required property string title
    required property string message
    default property alias footer: footerSlot.data

    implicitHeight: stack.implicitHeight + 2 * PageMetrics.emptyStatePaddingV

    Column {
        id: stack

        x: PageMetrics.emptyStatePaddingH
        y: PageMetrics.emptyStatePaddingV
        width: root.width - 2 * PageMetrics.emptyStatePaddingH
        spacing: PageMetrics.emptyStateSpacing

        LucideIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            name: root.icon
            size: PageMetrics.emptyStateIconSize
            color: root.iconColor
            Accessible.ignored: true
        }

        Column {
            width: parent.width

            Text {
                objectName: "page-empty-state-title"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.manrope(PageMetrics.emptyStateTitleSize, Font.DemiBold)
            }

            Text {
                objectName: "page-empty-state-message"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.manrope(PageMetrics.emptyStateMessageSize, Font.Normal)
            }
        }

        Item {
            id: footerSlot

            objectName: "page-empty-state-footer"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: children.length > 0
            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
            width: implicitWidth
            height: implicitHeight
        }
    }
}
