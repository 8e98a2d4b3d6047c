pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// A section's card in the edit panel: a half-strength raised fill with a hairline border; its
// items stack in one column without spacing, clipped to the rounded corners' box.
Item {
    id: root

    default property alias content: column.data

    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: Kit.cardRadius
        color: Qt.rgba(Theme.cardFill.r, Theme.cardFill.g, Theme.cardFill.b, Theme.cardFill.a * RecurringPanelMetrics.cardFillOpacity)
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Column {
        id: column

        width: root.width
    }
}
