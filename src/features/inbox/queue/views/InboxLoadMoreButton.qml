pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// "Load more" under the review queue: a hairline capsule that fills with the control fill under
// the pointer.
T.AbstractButton {
    id: root

    hoverEnabled: true
    leftPadding: InboxQueueMetrics.loadMorePaddingH
    rightPadding: InboxQueueMetrics.loadMorePaddingH
    implicitWidth: leftPadding + implicitContentWidth + rightPadding
    implicitHeight: InboxQueueMetrics.loadMoreHeight
    objectName: "inbox-queue-load-more"
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Load more")

    background: Rectangle {
        radius: InboxQueueMetrics.loadMoreRadius
        color: root.hovered ? InboxPalette.surface : "transparent"
        border.width: Kit.hairlineWidth
        border.color: InboxPalette.divider
    }

    contentItem: Text {
        text: qsTr("Load more")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: InboxPalette.ink
        font: Theme.manrope(InboxQueueMetrics.loadMoreTextSize, Font.Medium)
    }
}
