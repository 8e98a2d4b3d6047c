pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A text link: the label alone in the link colour, brighter under the pointer, which takes the
// pointing hand.
T.AbstractButton {
    id: link

    property real size: 13
    property int weight: Font.ExtraBold
    readonly property bool isHovered: hovered

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    baselineOffset: contentItem.baselineOffset
    Accessible.role: Accessible.Link
    Accessible.name: text

    contentItem: Text {
        text: link.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: link.hovered ? Theme.page.linkHover : Theme.page.link
        font: Theme.manrope(link.size, link.weight)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
