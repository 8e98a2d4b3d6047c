pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// Brings a collapsed transaction panel back with its typed values.
T.AbstractButton {
    id: button

    property string label

    hoverEnabled: true
    implicitWidth: contentRow.implicitWidth + 32
    implicitHeight: 44
    Accessible.role: Accessible.Button
    Accessible.name: label

    background: Rectangle {
        radius: 12
        color: button.hovered ? Theme.cardFill : Theme.background
        border.width: 1
        border.color: Theme.hairline
    }

    Item {
        anchors.fill: parent

        Row {
            id: contentRow

            anchors.centerIn: parent
            spacing: 8

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "panel-right-open"
                size: 16
                color: Theme.textPrimary
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.label
                textFormat: Text.PlainText
                font: Theme.manrope(14, Font.Medium)
                color: Theme.textPrimary
            }
        }
    }
}
