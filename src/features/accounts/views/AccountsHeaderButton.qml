pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text button of the page header ("Manage banks", "Add account").
T.AbstractButton {
    id: button

    hoverEnabled: true
    implicitHeight: AccountsMetrics.headerButtonHeight
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: AccountsMetrics.headerButtonPaddingH
    rightPadding: AccountsMetrics.headerButtonPaddingH
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        font: Theme.manrope(AccountsMetrics.headerButtonSize, Font.Bold)
        color: button.hovered ? AccountsPalette.headerActionHover : AccountsPalette.headerAction
    }

    background: Rectangle {
        radius: AccountsMetrics.headerButtonRadius
        color: button.hovered ? AccountsPalette.hoverFill : "transparent"
    }
}
