pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Recurring

// A series' small status badge: an optional icon (turned over when it stands for a fall) and the
// text in capitals, in the tone's colour on a capsule of it; said in its own case. The rows
// and the calendar draw their badges with it.
Item {
    id: root

    required property string text
    required property int tone
    property string lucide
    property bool flipsIcon: false
    property string tooltip

    readonly property color ink: Theme.page.toneColor(root.tone)

    implicitWidth: content.implicitWidth + 2 * RecurringTreemapMetrics.badgePaddingH
    implicitHeight: content.implicitHeight + 2 * RecurringTreemapMetrics.badgePaddingV
    width: implicitWidth
    height: implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
    Controls.ToolTip.visible: root.tooltip !== "" && hover.hovered
    Controls.ToolTip.text: root.tooltip

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Qt.alpha(root.ink, RecurringTreemapMetrics.badgeFillOpacity)
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: RecurringTreemapMetrics.badgeIconSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.lucide !== ""
            name: root.lucide
            size: RecurringTreemapMetrics.badgeIconSize
            color: root.ink
            rotation: root.flipsIcon ? 180 : 0
            Accessible.ignored: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: root.ink
            font: Theme.tracked(Theme.manrope(RecurringTreemapMetrics.badgeTextSize, Font.ExtraBold),
                                RecurringTreemapMetrics.badgeTracking, true)
            Accessible.ignored: true
        }
    }
}
