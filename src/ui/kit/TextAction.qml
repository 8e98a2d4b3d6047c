pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text-only button in the accent text colour, or in the negative ink for a `Destructive` role
// (a delete); while busy it shows a mini spinner before the title, ignores clicks and dims to
// 60 %. Disabled otherwise (a viewer's write), it dims too.
T.AbstractButton {
    id: textAction

    enum Role { Accent, Destructive }

    property int role: TextAction.Accent
    property bool isBusy: false
    property real size: 13
    property int weight: Font.DemiBold
    property real minHeight: Kit.textActionMinHeight
    property color inkColor: textAction.role === TextAction.Destructive ? Theme.page.negativeText : Theme.desktop.accentText
    property color hoverInkColor: textAction.role === TextAction.Destructive ? textAction.inkColor : Theme.desktop.accentTextHover

    hoverEnabled: true
    enabled: !isBusy
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(textAction.minHeight, implicitContentHeight)
    opacity: isBusy ? Kit.textActionBusyOpacity : enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Row {
            spacing: Kit.textActionSpacing

            KitSpinner {
                objectName: "textActionSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: textAction.isBusy
                size: Kit.spinnerMini
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: textAction.text
                textFormat: Text.PlainText
                color: textAction.hovered ? textAction.hoverInkColor : textAction.inkColor
                font: Theme.manrope(textAction.size, textAction.weight)
            }
    }
}
