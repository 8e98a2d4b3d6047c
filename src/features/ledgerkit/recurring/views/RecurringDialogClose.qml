pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// The round close button of a recurring dialog: an "x" that darkens on a soft circle while the
// pointer is over it; only the circle takes clicks.
T.AbstractButton {
    id: button

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitWidth: RecurringDialogMetrics.closeSize
    implicitHeight: RecurringDialogMetrics.closeSize
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Close")

    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = button.width / 2;
            return Math.pow(point.x - r, 2) + Math.pow(point.y - r, 2) <= r * r;
        }
    }

    background: Rectangle {
        radius: width / 2
        color: button.hovered ? Theme.accentSoft : "transparent"
    }

    contentItem: Item {
        LucideIcon {
            anchors.centerIn: parent
            name: "x"
            size: RecurringDialogMetrics.closeIconSize
            color: button.hovered ? Theme.textPrimary : Theme.page.tertiaryText
        }
    }
}
