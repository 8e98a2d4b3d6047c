pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row of the category picker that takes the dropdown's hover and keyboard highlight; its
// content is the caller's.
Item {
    id: root

    property real rowHeight: LedgerMetrics.pickerRowHeight
    property bool isSelected: false
    default property alias content: slot.data

    signal action()

    readonly property bool registered: Dropdown.hosted && visible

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
        radius: LedgerMetrics.pickerRowRadius
        color: handle.highlighted ? Theme.hoverFill
                                  : (root.isSelected ? Qt.alpha(Theme.accent, LedgerMetrics.pickerSelectedOpacity) : "transparent")
    }

    Item {
        id: slot

        anchors.fill: parent
        anchors.leftMargin: LedgerMetrics.pickerPadding
        anchors.rightMargin: LedgerMetrics.pickerPadding
    }

    HoverHandler {
        enabled: root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverPlainRow(handle, hovered)
    }

    TapHandler {
        onTapped: root.choose()
    }
}
