pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Inbox

// Three small dots, the first `filled` in the secondary text colour and the rest in the track
// tint; the tooltip and the accessibility label say what they mean.
Row {
    id: root

    required property int filled
    required property string tooltip
    required property string label

    spacing: InboxLanesMetrics.dotSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label
    Controls.ToolTip.visible: hover.hovered
    Controls.ToolTip.text: root.tooltip

    HoverHandler {
        id: hover
    }

    Repeater {
        model: 3

        delegate: Rectangle {
            required property int index

            objectName: "inbox-confidence-dot-" + index
            width: InboxLanesMetrics.dotSize
            height: InboxLanesMetrics.dotSize
            radius: width / 2
            color: index < root.filled ? InboxPalette.textSecondary : InboxPalette.track
        }
    }
}
