pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text button of the page header ("Manage banks", "Add account").
T.AbstractButton {
    id: button

    hoverEnabled: true
    implicitHeight: AccountsMetrics.headerButtonHeight
    implicitWidth: label.implicitWidth + 2 * AccountsMetrics.headerButtonPaddingH
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Item {
        Text {
            id: label

            anchors.centerIn: parent
            text: button.text
            textFormat: Text.PlainText
            font: Theme.manrope(AccountsMetrics.headerButtonSize, Font.Bold)
            color: button.hovered ? AccountsPalette.headerActionHover : AccountsPalette.headerAction
        }
    }

    background: Rectangle {
        radius: AccountsMetrics.headerButtonRadius
        color: button.hovered ? AccountsPalette.hoverFill : "transparent"
    }
}
