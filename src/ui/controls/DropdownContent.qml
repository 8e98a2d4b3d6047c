pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic as Basic
import Fenlark.Ui

// The surface of a dropdown panel: the rounded panel with its hairline border around the caller's
// content, which scrolls when taller than the room on screen. It measures the content and reports
// the size to the presenter, which places the panel. A popover has a fixed size instead.
Item {
    id: root

    required property Component content
    required property int level
    required property bool dismissOnSelect
    required property real padding
    required property real cornerRadius
    required property real maxHeight
    property real popoverWidth: 0
    property real popoverHeight: 0

    readonly property bool isPopover: popoverWidth > 0 && popoverHeight > 0
    readonly property real naturalWidth: isPopover ? popoverWidth : Math.max(128, loader.implicitWidth + 2 * padding)
    readonly property real naturalHeight: isPopover ? popoverHeight : loader.implicitHeight + 2 * padding
    readonly property real shownHeight: isPopover ? naturalHeight : Math.min(maxHeight, naturalHeight)
    readonly property bool scrolls: !isPopover && naturalHeight > maxHeight

    function reportSize(): void {
        if (naturalWidth > 0 && shownHeight > 0)
            DropdownPresenter.applyPlacement(level, naturalWidth, shownHeight);
    }

    function scrollIntoView(row: Item): void {
        const top = row.mapToItem(scroller.contentItem, 0, 0).y;
        if (top < scroller.contentY)
            scroller.contentY = top;
        else if (top + row.height > scroller.contentY + scroller.height)
            scroller.contentY = top + row.height - scroller.height;
    }

    implicitWidth: naturalWidth
    implicitHeight: shownHeight
    onNaturalWidthChanged: reportSize()
    onShownHeightChanged: reportSize()

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: Theme.surface
    }

    // A tap between rows of a dismiss-on-select menu closes it too; rows close it themselves.
    TapHandler {
        enabled: root.dismissOnSelect && !root.isPopover
        onTapped: DropdownPresenter.dismiss()
    }

    // The pointer reaching the submenu keeps it open and drops a pending switch to another row.
    HoverHandler {
        enabled: root.level === 1
        onHoveredChanged: {
            if (hovered)
                DropdownPresenter.cancelPendingHover();
        }
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        clip: root.scrolls
        interactive: root.scrolls
        contentWidth: width
        contentHeight: root.isPopover ? height : root.naturalHeight
        boundsBehavior: Flickable.StopAtBounds

        ComponentSlot {
            id: loader

            x: root.isPopover ? 0 : root.padding
            y: root.isPopover ? 0 : root.padding
            width: root.isPopover ? root.width : root.width - 2 * root.padding
            height: root.isPopover ? root.height : implicitHeight
            component: root.content
        }

        Basic.ScrollIndicator.vertical: Basic.ScrollIndicator {
            active: root.scrolls
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: root.cornerRadius
        color: "transparent"
        border.width: 1
        border.color: Theme.hairline
    }

    Connections {
        target: DropdownPresenter

        function onScrollRequested(level: int, target: MenuItemHandle): void {
            if (level === root.level && target.item)
                root.scrollIntoView(target.item);
        }
    }
}
