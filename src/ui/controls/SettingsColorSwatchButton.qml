pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui

// One preset swatch of the colour picker: a 36-point disc with a check mark and a ring just
// outside it while selected; it grows a little under the pointer.
Item {
    id: root

    property color fill
    property bool isSelected: false
    property string tooltip
    property string accessibilityLabel

    signal clicked()

    implicitWidth: 36
    implicitHeight: 36
    scale: hover.hovered ? 1.05 : 1

    Behavior on scale {
        NumberAnimation { duration: 150; easing.type: Easing.OutQuad }
    }

    Accessible.role: Accessible.Button
    Accessible.name: accessibilityLabel
    Accessible.selected: isSelected
    Accessible.onPressAction: root.clicked()

    Controls.ToolTip.text: tooltip
    Controls.ToolTip.visible: hover.hovered && tooltip !== ""
    Controls.ToolTip.delay: 600

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: root.fill.valid ? root.fill : "grey"
    }

    LucideIcon {
        anchors.centerIn: parent
        visible: root.isSelected
        name: "check"
        size: 16
        color: Theme.control.swatchMark
    }

    Rectangle {
        anchors.centerIn: parent
        width: 42
        height: 42
        radius: 21
        color: "transparent"
        border.width: 3
        border.color: DesktopControls.withOpacity(Theme.desktop.textPrimary, root.isSelected ? 0.9 : 0)
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: root.clicked()
    }
}
