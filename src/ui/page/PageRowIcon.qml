pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row's leading badge: a Lucide icon in the tone's colour on a disc of its fill; quiet, a
// smaller disc of the panel fill with the icon in the secondary text colour.
Item {
    id: badge

    property string lucide
    property int tone: PageTone.Muted
    property bool isQuiet: false

    implicitWidth: isQuiet ? PageMetrics.quietBadgeSize : PageMetrics.badgeSize
    implicitHeight: implicitWidth
    Accessible.ignored: true

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: badge.isQuiet ? Theme.page.panel : Theme.page.toneFillColor(badge.tone)
        opacity: badge.isQuiet ? 1 : PageMetrics.badgeIconFillOpacity
    }

    LucideIcon {
        anchors.centerIn: parent
        name: badge.lucide
        size: badge.isQuiet ? PageMetrics.quietBadgeIconSize : PageMetrics.badgeIconSize
        color: badge.isQuiet ? Theme.textSecondary : Theme.page.toneColor(badge.tone)
    }
}
