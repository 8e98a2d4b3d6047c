pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Inbox

// A hairline across the width it is given.
Rectangle {
    implicitHeight: InboxKitMetrics.dividerHeight
    height: InboxKitMetrics.dividerHeight
    color: InboxPalette.divider
}
