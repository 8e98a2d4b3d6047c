pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The frameless window of one dropdown panel. DropdownPresenter makes it, places it on screen
// from the size its content reports, and closes it; nothing else creates one.
Window {
    id: root

    required property Component content
    // 0 main panel, 1 submenu.
    required property int level
    required property bool dismissOnSelect
    required property real padding
    required property real cornerRadius
    required property real maxHeight
    // Both above 0 for a popover of fixed size.
    required property real popoverWidth
    required property real popoverHeight
    // No compositor blends the window with what is under it: it is drawn opaque and the
    // presenter has its corners cut.
    required property bool opaque

    // Read by the Dropdown attached properties of the items inside.
    readonly property bool isDropdownPanel: true
    readonly property real contentMaxHeight: maxHeight - 2 * padding

    function reportSize(): void {
        body.reportSize();
    }

    color: opaque ? Theme.surface : "transparent"

    DropdownContent {
        id: body

        anchors.fill: parent
        content: root.content
        level: root.level
        dismissOnSelect: root.dismissOnSelect
        padding: root.padding
        cornerRadius: root.cornerRadius
        maxHeight: root.maxHeight
        popoverWidth: root.popoverWidth
        popoverHeight: root.popoverHeight
    }
}
