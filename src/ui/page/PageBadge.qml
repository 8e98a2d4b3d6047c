pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui

// A small capsule label in 10-point semibold, in capitals with a little tracking when
// `uppercase`; its tooltip is the text as given.
Item {
    id: root

    required property string text
    property bool uppercase: false
    required property color foreground
    required property color background

    implicitWidth: label.implicitWidth + 2 * PageMetrics.badgePaddingH
    implicitHeight: label.implicitHeight + 2 * PageMetrics.badgePaddingV
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
    Controls.ToolTip.visible: hover.hovered
    Controls.ToolTip.text: root.text

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.background
    }

    Text {
        id: label

        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * PageMetrics.badgePaddingH)
        text: root.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        color: root.foreground
        font: Theme.tracked(Theme.manrope(PageMetrics.badgeTextSize, Font.DemiBold),
                            root.uppercase ? PageMetrics.badgeTracking : 0, root.uppercase)
        Accessible.ignored: true
    }
}
