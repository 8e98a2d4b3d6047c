pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// "Show all 9 values" or "Show fewer" under the panel's list, across its width.
T.AbstractButton {
    id: button

    hoverEnabled: true
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topPadding: AccountValuesMetrics.showAllPaddingV
    bottomPadding: AccountValuesMetrics.showAllPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        color: button.hovered ? AccountsPalette.selectionFill : "transparent"

        PanelHairline {
            anchors.top: parent.top
            width: parent.width
            color: AccountsPalette.hairline
        }
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        color: AccountsPalette.accentText
        font: Theme.manrope(AccountValuesMetrics.showAllSize, Font.DemiBold)
    }
}
