import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// A row's leading badge: a Lucide icon in the tone's colour on a disc of its fill.
Item {
    id: badge

    property string lucide
    property int tone: MacDashTone.Muted

    implicitWidth: MacDashMetrics.badgeSize
    implicitHeight: MacDashMetrics.badgeSize
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: MacDashPalette.toneFillColor(badge.tone)
        opacity: MacDashMetrics.badgeIconFillOpacity
    }

    LucideIcon {
        anchors.centerIn: parent
        name: badge.lucide
        size: MacDashMetrics.badgeIconSize
        color: MacDashPalette.toneColor(badge.tone)
    }
}
