import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A row's leading badge: a Lucide icon in the tone's colour on a disc of its fill.
Item {
    id: badge

    property string lucide
    property int tone: DashTone.Muted

    implicitWidth: DashMetrics.badgeSize
    implicitHeight: DashMetrics.badgeSize
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: DashPalette.toneFillColor(badge.tone)
        opacity: DashMetrics.badgeIconFillOpacity
    }

    LucideIcon {
        anchors.centerIn: parent
        name: badge.lucide
        size: DashMetrics.badgeIconSize
        color: DashPalette.toneColor(badge.tone)
    }
}
