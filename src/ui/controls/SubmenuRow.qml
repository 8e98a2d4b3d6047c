pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A menu row that opens a submenu beside the panel: on click, on Right from the keyboard, or
// after the pointer rests on it for 0.12 s. It stays highlighted while its submenu is open. What
// it reads is its children, laid over it inside `inset` at each side.
Item {
    id: root

    // The submenu's rows.
    property Component content
    property real cornerRadius: 8
    property real inset: 8
    default property alias label: labelSlot.data

    readonly property bool isOpen: DropdownPresenter.submenuAnchor === anchor
    readonly property bool isHighlighted: handle.highlighted
    readonly property bool registered: Dropdown.hosted && visible

    function showSubmenu(): void {
        DropdownPresenter.presentSubmenu(root.content, anchor);
    }

    Accessible.role: Accessible.MenuItem
    Accessible.description: qsTr("Opens a submenu")
    Accessible.onPressAction: showSubmenu()

    onRegisteredChanged: {
        if (registered)
            DropdownPresenter.registerItem(handle);
        else
            DropdownPresenter.unregisterItem(handle);
    }
    Component.onCompleted: {
        if (registered)
            DropdownPresenter.registerItem(handle);
    }
    Component.onDestruction: DropdownPresenter.unregisterItem(handle)

    ScreenAnchor {
        id: anchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    MenuItemHandle {
        id: handle

        item: root
        level: root.Dropdown.level
        hasSubmenu: true
        onSubmenuRequested: root.showSubmenu()
    }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: root.isHighlighted || root.isOpen ? Theme.hoverFill : "transparent"
    }

    Item {
        id: labelSlot

        anchors.fill: parent
        anchors.leftMargin: root.inset
        anchors.rightMargin: root.inset
    }

    HoverHandler {
        enabled: root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverSubmenuRow(handle, hovered, root.isOpen)
    }

    TapHandler {
        onTapped: root.showSubmenu()
    }
}
