pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// "Update value" of the panel's values section: a plus and the title on the accent colour.
T.AbstractButton {
    id: button

    text: qsTr("Update value")
    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: AccountValuesMetrics.updateHeight
    leftPadding: AccountValuesMetrics.updatePaddingH
    rightPadding: AccountValuesMetrics.updatePaddingH
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: AccountValuesMetrics.updateRadius
        color: button.hovered ? AccountValuesMetrics.accentHover : AccountsPalette.accent
    }

    contentItem: Row {
        spacing: AccountValuesMetrics.updateSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "plus"
            size: AccountValuesMetrics.updateIconSize
            color: AccountValuesMetrics.onAccent
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: AccountValuesMetrics.onAccent
            font: Theme.manrope(AccountValuesMetrics.updateSize, Font.DemiBold)
        }
    }
}
