pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A tag's colour dot at the leading edge of its row: the secondary colour when the tag's colour
// does not read.
Item {
    id: root

    // "#rrggbb", or empty.
    property string dotColor

    implicitWidth: SettingsMetrics.tagDotFrameWidth
    implicitHeight: SettingsMetrics.tagDotFrameHeight
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: SettingsMetrics.tagDotSize
        height: SettingsMetrics.tagDotSize
        radius: width / 2
        color: root.dotColor !== "" ? root.dotColor : Theme.textSecondary
    }
}
