pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A month header's previous or next button: its label on a rounded wash while hovered.
T.AbstractButton {
    id: button

    required property string label
    required property string accessibilityLabel

    hoverEnabled: true
    leftPadding: RecurringCalendarMetrics.navPaddingH
    rightPadding: RecurringCalendarMetrics.navPaddingH
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: RecurringCalendarMetrics.navHeight
    Accessible.role: Accessible.Button
    Accessible.name: accessibilityLabel

    background: Rectangle {
        radius: RecurringCalendarMetrics.navRadius
        color: button.hovered ? Theme.shell.hoverFill : "transparent"
    }

    contentItem: Text {
        text: button.label
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        color: button.hovered ? Theme.shell.hoverText : Theme.page.ink
        font: Theme.manrope(RecurringCalendarMetrics.navLabelSize, Font.Medium)
        Accessible.ignored: true
    }
}
