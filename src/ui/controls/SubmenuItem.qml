pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A menu row that opens a submenu beside the panel: on click, on Right from the keyboard, or
// after the pointer rests on it for 0.12 s. It stays highlighted while its submenu is open.
Item {
    id: root

    property string text
    // The submenu's rows.
    property Component content

    readonly property bool isOpen: DropdownPresenter.submenuAnchor === anchor
    readonly property bool isHighlighted: handle.highlighted
    readonly property bool registered: Dropdown.hosted && visible

    function showSubmenu(): void {
        DropdownPresenter.presentSubmenu(root.content, anchor);
    }

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(32, label.implicitHeight + 12)

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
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
        radius: 8
        color: root.isHighlighted || root.isOpen ? Theme.hoverFill : "transparent"
    }

    RowLayout {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.manrope(14, Font.Normal)
        }

        LucideIcon {
            name: "chevron-right"
            size: 16
            color: Theme.textPrimary
        }
    }

    HoverHandler {
        enabled: root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverSubmenuRow(handle, hovered, root.isOpen)
    }

    TapHandler {
        onTapped: root.showSubmenu()
    }
}
