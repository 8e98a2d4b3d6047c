pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One range of the over-time dropdown: its name and its dates, tinted when it is the range
// shown. Inside the dropdown it registers with the presenter, which chooses it from the keyboard
// and closes the menu after `action`.
Item {
    id: row

    required property string label
    required property string rangeLabel
    required property bool isSelected

    signal action()

    readonly property bool registered: Dropdown.hosted && visible

    function choose(): void {
        if (Dropdown.hosted)
            DropdownPresenter.activate(handle);
        else
            row.action();
    }

    width: TrendsOverTimeMetrics.rowWidth
    implicitHeight: content.implicitHeight + 2 * TrendsOverTimeMetrics.rowPadding

    Accessible.role: Accessible.MenuItem
    Accessible.name: row.label + ", " + row.rangeLabel
    Accessible.selected: row.isSelected
    Accessible.onPressAction: row.choose()

    onRegisteredChanged: {
        if (row.registered)
            DropdownPresenter.registerItem(handle);
        else
            DropdownPresenter.unregisterItem(handle);
    }
    Component.onCompleted: {
        if (row.registered)
            DropdownPresenter.registerItem(handle);
    }
    Component.onDestruction: DropdownPresenter.unregisterItem(handle)

    MenuItemHandle {
        id: handle

        item: row
        level: row.Dropdown.level
        isEnabled: true
        onActivated: row.action()
    }

    Rectangle {
        anchors.fill: parent
        radius: TrendsOverTimeMetrics.rowRadius
        color: row.isSelected ? Theme.page.positiveWash
                              : (handle.highlighted ? Theme.hoverFill : "transparent")
    }

    Item {
        id: content

        x: TrendsOverTimeMetrics.rowPadding
        y: TrendsOverTimeMetrics.rowPadding
        width: row.width - 2 * TrendsOverTimeMetrics.rowPadding
        implicitHeight: Math.max(name.implicitHeight, dates.implicitHeight)

        Text {
            id: name

            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, content.width - dates.implicitWidth - TrendsOverTimeMetrics.rowMinGap)
            text: row.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.manrope(TrendsOverTimeMetrics.rowTextSize, Font.DemiBold)
            color: Theme.page.ink
        }

        Text {
            id: dates

            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: row.rangeLabel
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: Theme.manrope(TrendsOverTimeMetrics.rowTextSize, Font.Normal)
            color: Theme.page.bodyText
        }
    }

    HoverHandler {
        enabled: row.Dropdown.hosted
        cursorShape: Qt.PointingHandCursor
        onHoveredChanged: DropdownPresenter.hoverPlainRow(handle, hovered)
    }

    TapHandler {
        onTapped: row.choose()
    }
}
