pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row of the filter dropdown that opens its submenu beside the panel: on click, on Right from
// the keyboard, or after the pointer rests on it. Its label is an icon, a title and the number of
// choices in force.
Item {
    id: root

    property string icon
    property string title
    property int count: 0
    property Component content

    readonly property bool isOpen: DropdownPresenter.submenuAnchor === anchor
    readonly property bool registered: Dropdown.hosted && visible

    function showSubmenu(): void {
        DropdownPresenter.presentSubmenu(root.content, anchor);
    }

    implicitWidth: LedgerMetrics.filterRootWidth
    implicitHeight: LedgerMetrics.filterRowHeight
    Accessible.role: Accessible.MenuItem
    Accessible.name: title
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
        radius: LedgerMetrics.pickerRowRadius
        color: handle.highlighted || root.isOpen ? Theme.hoverFill : "transparent"
    }

    FilterRowLabel {
        anchors.fill: parent
        anchors.leftMargin: LedgerMetrics.pickerPadding
        anchors.rightMargin: LedgerMetrics.pickerPadding
        icon: root.icon
        title: root.title
        count: root.count
    }

    HoverHandler {
        enabled: root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverSubmenuRow(handle, hovered, root.isOpen)
    }

    TapHandler {
        onTapped: root.showSubmenu()
    }
}
