pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text-only button in the accent text colour; while busy it shows a mini spinner before the
// title, ignores clicks and dims to 60 %. Disabled otherwise (a viewer's write), it dims too.
T.AbstractButton {
    id: textAction

    property bool isBusy: false
    property real size: 13
    property int weight: Font.DemiBold

    hoverEnabled: true
    enabled: !isBusy
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(Kit.textActionMinHeight, implicitContentHeight)
    opacity: isBusy ? Kit.textActionBusyOpacity : enabled ? 1 : Kit.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text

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
                color: textAction.hovered ? Theme.desktop.accentTextHover : Theme.desktop.accentText
                font: Theme.manrope(textAction.size, textAction.weight)
            }
    }
}
