pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Savings

// A contribution row's small text button: link colours, or the negative ink when destructive.
T.AbstractButton {
    id: action

    property bool destructive: false
    property string accessibleLabel

    hoverEnabled: true
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    Accessible.role: Accessible.Button
    Accessible.name: action.accessibleLabel !== "" ? action.accessibleLabel : action.text

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    contentItem: Text {
        text: action.text
        textFormat: Text.PlainText
        color: action.destructive ? Theme.page.negativeText : (action.hovered ? Theme.page.linkHover : Theme.page.link)
        font: Theme.manrope(SavingsMetrics.rowActionSize, Font.Black)
    }
}
