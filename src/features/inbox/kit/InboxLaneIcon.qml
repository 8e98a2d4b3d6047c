pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The round icon lane rows lead with: the icon in the secondary text colour on the control fill.
// Accessibility skips it.
Rectangle {
    id: root

    required property string lucide

    implicitWidth: InboxKitMetrics.laneIconSize
    implicitHeight: InboxKitMetrics.laneIconSize
    radius: width / 2
    color: InboxPalette.surface
    Accessible.ignored: true

    LucideIcon {
        anchors.centerIn: parent
        name: root.lucide
        size: InboxKitMetrics.laneIconGlyphSize
        color: InboxPalette.textSecondary
    }
}
