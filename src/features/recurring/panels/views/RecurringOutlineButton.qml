pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring
import Fenlark.Recurring.Exports

// A compact outlined text button, as wide as its text.
T.AbstractButton {
    id: root

    required property string title

    hoverEnabled: true
    implicitWidth: label.implicitWidth + 2 * RecurringPanelMetrics.outlinePaddingH
    implicitHeight: RecurringPanelMetrics.outlineHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    background: Rectangle {
        radius: RecurringPanelMetrics.outlineRadius
        color: root.hovered ? Theme.control.outlineHoverFill : Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Text {
        id: label

        anchors.fill: parent
        text: root.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: root.hovered ? Theme.shell.hoverText : Theme.textPrimary
        font: Theme.manrope(RecurringPanelMetrics.outlineTextSize, Font.Medium)
    }
}
