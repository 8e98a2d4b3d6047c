pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row of a picker shown in the app's dropdown: the dropdown's keyboard highlight and hover
// reach it (Up and Down move the highlight, Return chooses), a click chooses it too, and a
// highlighted row scrolls into view in `scroller`. Its content and look are the caller's.
Item {
    id: root

    required property real rowHeight
    required property real cornerRadius
    // Between the row's edges and its content, on both sides.
    required property real inset
    property bool isSelected: false
    property color highlightFill: Theme.hoverFill
    property color selectedFill: "transparent"
    // The list the row scrolls in, when it does.
    property Flickable scroller: null
    default property alias content: slot.data

    signal action()

    readonly property bool registered: Dropdown.hosted && visible
    readonly property bool isHighlighted: handle.highlighted

    function choose(): void {
        if (Dropdown.hosted)
            DropdownPresenter.activate(handle);
        else
            action();
    }

    implicitHeight: rowHeight
    Accessible.role: Accessible.MenuItem
    Accessible.selected: isSelected
    Accessible.onPressAction: choose()

    onRegisteredChanged: {
        if (registered)
            DropdownPresenter.registerItem(handle);
        else
            DropdownPresenter.unregisterItem(handle);
    }
    onIsHighlightedChanged: {
        if (!isHighlighted || scroller === null)
            return;
        const top = root.mapToItem(scroller.contentItem, 0, 0).y;
        if (top < scroller.contentY)
            scroller.contentY = top;
        else if (top + root.height > scroller.contentY + scroller.height)
            scroller.contentY = top + root.height - scroller.height;
    }
    Component.onCompleted: {
        if (registered)
            DropdownPresenter.registerItem(handle);
    }
    Component.onDestruction: DropdownPresenter.unregisterItem(handle)

    MenuItemHandle {
        id: handle

        item: root
        level: root.Dropdown.level
        isEnabled: true
        onActivated: root.action()
    }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: handle.highlighted ? root.highlightFill : (root.isSelected ? root.selectedFill : "transparent")
    }

    Item {
        id: slot

        anchors.fill: parent
        anchors.leftMargin: root.inset
        anchors.rightMargin: root.inset
    }

    HoverHandler {
        enabled: root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverPlainRow(handle, hovered)
    }

    TapHandler {
        onTapped: root.choose()
    }
}
