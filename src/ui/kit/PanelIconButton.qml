pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// The square icon button of a panel header (the back chevron): no chrome until hovered, then the
// card fill; `label` is its tooltip and accessible name.
T.AbstractButton {
    id: button

    required property string symbol
    required property string label
    // Whether the tooltip may show while hovered; off while the button's own popover is open.
    property bool showsTooltip: true

    hoverEnabled: true
    implicitWidth: Kit.panelIconSize
    implicitHeight: Kit.panelIconSize
    Accessible.role: Accessible.Button
    Accessible.name: label
    Controls.ToolTip.visible: hovered && showsTooltip
    Controls.ToolTip.text: label
    Controls.ToolTip.delay: 600

    background: Rectangle {
        radius: Kit.panelIconRadius
        color: button.hovered ? Theme.desktop.cardFill : "transparent"
    }

    contentItem: Item {
        KitSymbol {
            anchors.centerIn: parent
            name: button.symbol
            size: Kit.panelIconSymbolSize
            tint: button.hovered ? Theme.desktop.textPrimary : Theme.desktop.textSecondary
            stroke: 2
        }
    }
}
