pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row's leading badge: a Lucide icon in the tone's colour on a disc of its fill.
Item {
    id: badge

    property string lucide
    property int tone: PageTone.Muted

    implicitWidth: PageMetrics.badgeSize
    implicitHeight: PageMetrics.badgeSize
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.page.toneFillColor(badge.tone)
        opacity: PageMetrics.badgeIconFillOpacity
    }

    LucideIcon {
        anchors.centerIn: parent
        name: badge.lucide
        size: PageMetrics.badgeIconSize
        color: Theme.page.toneColor(badge.tone)
    }
}
