pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// One option of a queue row's inflow type switch: its title in 11-point semibold, in ink when
// active or hovered, on the selected-segment fill when active.
T.AbstractButton {
    id: root

    required property string title
    property bool isActive: false

    hoverEnabled: true
    leftPadding: InboxQueueMetrics.inboxQueueSegmentPaddingH
    rightPadding: InboxQueueMetrics.inboxQueueSegmentPaddingH
    topPadding: InboxQueueMetrics.segmentPaddingV
    bottomPadding: InboxQueueMetrics.segmentPaddingV
    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: topPadding + implicitContentHeight + bottomPadding
    Accessible.role: Accessible.Button
    Accessible.name: root.title
    Accessible.checkable: true
    Accessible.checked: root.isActive

    background: Rectangle {
        radius: InboxQueueMetrics.inboxQueueSegmentRadius
        color: root.isActive ? InboxPalette.segmentFill : "transparent"
    }

    contentItem: Text {
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.isActive || root.hovered ? InboxPalette.ink : InboxPalette.textSecondary
        font: Theme.manrope(InboxQueueMetrics.inboxQueueSegmentTextSize, Font.DemiBold)
    }
}
