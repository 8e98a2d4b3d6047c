pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The circular icon button of forms and panels (back, close). Linux has no glass material, so the
// circle is the translucent card fill with a hairline rim, lighter under the pointer; only the
// circle takes clicks and hover.
T.AbstractButton {
    id: button

    required property string symbol

    hoverEnabled: true
    implicitWidth: Kit.glassIconSize
    implicitHeight: Kit.glassIconSize
    opacity: enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button

    // Presses and hover outside the circle fall through.
    containmentMask: QtObject {
        function contains(point: point): bool {
            const r = button.width / 2;
            const dx = point.x - r;
            const dy = point.y - button.height / 2;
            return dx * dx + dy * dy <= r * r;
        }
    }

    background: Rectangle {
        radius: width / 2
        color: button.hovered ? Theme.hoverFill : Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    contentItem: Item {
        KitSymbol {
            anchors.centerIn: parent
            name: button.symbol
            size: Kit.glassIconSymbolSize
            tint: Theme.textPrimary
            stroke: 2
        }
    }
}
