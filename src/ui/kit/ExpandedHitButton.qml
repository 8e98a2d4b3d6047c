pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T

// A small button drawn in its own frame whose click target reaches `inset` points beyond that
// frame on every side, while layouts keep the frame's size. Its content is the frame's.
Item {
    id: root

    property real inset: 0
    // The spoken label, and the tooltip shown under the pointer (none when empty).
    property string label
    property string tooltip
    default property alias content: frame.data

    signal clicked()

    T.AbstractButton {
        id: hit

        objectName: root.objectName + "HitArea"
        x: -root.inset
        y: -root.inset
        width: root.width + 2 * root.inset
        height: root.height + 2 * root.inset
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: root.label
        Controls.ToolTip.visible: hit.hovered && root.tooltip.length > 0
        Controls.ToolTip.text: root.tooltip
        Controls.ToolTip.delay: 600
        onClicked: root.clicked()
    }

    Item {
        id: frame

        anchors.fill: parent
    }
}
