pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// One row of a dropdown menu: a 32-point row with a highlight that follows the keyboard and the
// pointer, the destructive red for destructive actions, and an optional icon column. Inside a
// panel it registers with the presenter, which activates it from the keyboard; choosing a row of
// a dismiss-on-select menu closes the menu after `action`. Extra items (a check mark) go after
// the text, pushed to the trailing edge.
Item {
    id: root

    property string text
    // Lucide icon drawn in a 16-point column before the text, like a label's icon.
    property string icon
    property bool isDestructive: false
    // A toggle row's check column: kept when off, so texts of rows that are on and off line up.
    property bool hasCheckColumn: false
    property bool checked: false
    default property alias trailing: trailingRow.data

    // Runs when the row is chosen, by click or from the keyboard.
    signal action()

    readonly property bool isHighlighted: handle.highlighted
    readonly property color foreground: isDestructive ? Theme.control.destructiveRow
                                                      : Theme.textPrimary
    readonly property bool registered: Dropdown.hosted && visible

    function choose(): void {
        if (!enabled)
            return;
        if (Dropdown.hosted)
            DropdownPresenter.activate(handle);
        else
            action();
    }

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(32, label.implicitHeight + 12)
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.MenuItem
    Accessible.name: text
    Accessible.selected: isHighlighted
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
        isEnabled: root.enabled
        onActivated: root.action()
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: root.isHighlighted ? Theme.hoverFill : "transparent"
    }

    RowLayout {
        id: label

        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 8

        LucideIcon {
            visible: root.hasCheckColumn
            name: "check"
            size: 14
            color: root.foreground
            opacity: root.checked ? 1 : 0
        }

        Item {
            visible: root.icon !== ""
            implicitWidth: 16
            implicitHeight: 16

            LucideIcon {
                anchors.centerIn: parent
                name: root.icon
                size: 13
                color: root.foreground
            }
        }

        Text {
            Layout.fillWidth: trailingRow.children.length === 0
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: root.foreground
            font: Theme.manrope(14, Font.Normal)
        }

        Item {
            visible: trailingRow.children.length > 0
            Layout.fillWidth: true
            Layout.minimumWidth: 12
        }

        Row {
            id: trailingRow

            spacing: 8
            visible: children.length > 0
        }
    }

    HoverHandler {
        enabled: root.enabled && root.Dropdown.hosted
        onHoveredChanged: DropdownPresenter.hoverPlainRow(handle, hovered)
    }

    TapHandler {
        enabled: root.enabled
        onTapped: root.choose()
    }
}
