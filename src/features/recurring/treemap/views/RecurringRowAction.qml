pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One of a series row's icon buttons: the icon in the quiet ink, in its own colour over a round
// wash while the pointer is over it; the label is its tooltip.
T.AbstractButton {
    id: root

    required property string lucide
    required property real iconSize
    required property string label
    required property string accessibleName
    required property color hoverColor

    readonly property bool isHovered: hovered

    hoverEnabled: true
    padding: 0
    implicitWidth: RecurringTreemapMetrics.rowActionSize
    implicitHeight: RecurringTreemapMetrics.rowActionSize
    Accessible.role: Accessible.Button
    Accessible.name: root.accessibleName
    Controls.ToolTip.visible: root.hovered
    Controls.ToolTip.text: root.label
    // The round wash is what takes the pointer.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = root.width / 2;
            return Math.hypot(point.x - r, point.y - root.height / 2) <= r;
        }
    }

    background: Rectangle {
        radius: width / 2
        color: Theme.control.ghostHoverFill
        opacity: root.hovered ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: RecurringTreemapMetrics.rowHoverDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: root.lucide
            size: root.iconSize
            color: root.hovered ? root.hoverColor : Theme.page.tertiaryText
            Accessible.ignored: true
        }
    }
}
