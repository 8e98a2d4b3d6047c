pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A plain text button of a progress screen, in the colour its screen gives.
T.AbstractButton {
    id: button

    required property color tint

    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: Math.max(Kit.textActionMinHeight, implicitContentHeight)
    opacity: hovered ? Kit.textActionBusyOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        color: button.tint
    }
}
