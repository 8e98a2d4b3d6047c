pragma ComponentBehavior: Bound

import QtQuick

// A page that scrolls: one column centred in it, at most `maxWidth` wide with its insets and
// inset on every side, as tall as what it holds. The page's children stack in the column.
Flickable {
    id: scroll

    required property real maxWidth
    property real sideInset: 0
    property real topInset: 0
    property real bottomInset: 0
    default property alias columnData: column.data
    readonly property alias column: column
    readonly property real columnWidth: column.width

    contentWidth: width
    contentHeight: frame.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: frame

        x: Math.max(0, (scroll.width - width) / 2)
        width: Math.min(scroll.width, scroll.maxWidth)
        topPadding: scroll.topInset
        bottomPadding: scroll.bottomInset
        leftPadding: scroll.sideInset
        rightPadding: scroll.sideInset

        Column {
            id: column

            width: Math.max(0, frame.width - 2 * scroll.sideInset)
        }
    }
}
