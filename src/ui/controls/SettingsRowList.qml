pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts

// A section's list of rows inside a page that scrolls: as tall as all its rows, it makes only
// those in the page's view (and the list's cache around them), so a list of hundreds opens at
// once. The page is the nearest Flickable around the list; with none, every row is made. A
// delegate draws its own hairline above it unless it is the first (SettingsRowHairline).
//
// The rows share one height but for at most one taller row (one opened for editing). The list
// places its rows from those heights itself: a list view's own guess at the rows it has not
// made follows the rows it has, and would move every row when the taller one comes or goes.
Item {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    readonly property alias count: list.count

    Layout.fillWidth: true
    implicitHeight: list.count === 0 ? 0
        : _private.rowHeight > 0 ? list.count * (_private.rowHeight + list.spacing) - list.spacing + _private.tallExtra
        : list.contentHeight

    // The part of the list the page shows, and only that, scrolled to where the page is.
    ListView {
        id: list

        objectName: "settingsRowListView"
        y: _private.top
        width: root.width
        height: _private.bottom - _private.top
        interactive: false
        spacing: 1
        currentIndex: -1
        highlightFollowsCurrentItem: false
        keyNavigationEnabled: false
        boundsBehavior: Flickable.StopAtBounds

        // Made rows come, go and change height.
        onContentHeightChanged: _private.measure()
        onCountChanged: {
            _private.tallIndex = -1;
            _private.tallExtra = 0;
            _private.measure();
        }
    }

    QtObject {
        id: _private

        // Found again whenever an item on the way up moves: a loaded page is put in place after
        // it is made.
        readonly property Flickable viewport: {
            let item = root.parent;
            while (item && !(item instanceof Flickable))
                item = item.parent;
            return item;
        }

        // The list's top in the page's content: the items' places between them, not their
        // transforms (an entering page's rise moves what is drawn, not what is shown).
        readonly property real offset: {
            const content = _private.viewport ? _private.viewport.contentItem : null;
            let y = 0;
            for (let item = root; item && item !== content; item = item.parent)
                y += item.y;
            return y;
        }
        readonly property real top: _private.viewport
            ? Math.max(0, Math.min(root.height, _private.viewport.contentY - _private.offset)) : 0
        readonly property real bottom: _private.viewport
            ? Math.max(0, Math.min(root.height, _private.viewport.contentY + _private.viewport.height - _private.offset)) : root.height

        // The rows' height, and the taller row with what it adds; kept while that row is not made.
        property real rowHeight: 0
        property int tallIndex: -1
        property real tallExtra: 0
        property bool isPlacing: false

        onTopChanged: _private.place()

        function rowTop(index: int): real {
            return index * (_private.rowHeight + list.spacing)
                + (_private.tallIndex >= 0 && index > _private.tallIndex ? _private.tallExtra : 0);
        }

        function measure(): void {
            const made = list.contentItem.children;
            let least = Infinity;
            for (let i = 0; i < made.length; ++i) {
                if (made[i].visible && made[i].height > 0)
                    least = Math.min(least, made[i].height);
            }
            if (least === Infinity)
                return;
            let tall = -1;
            let extra = 0;
            let tallMade = false;
            for (let i = 0; i < made.length; ++i) {
                const item = made[i];
                if (!item.visible || item.height <= 0)
                    continue;
                const index = list.indexAt(1, item.y + item.height / 2);
                if (index === _private.tallIndex)
                    tallMade = true;
                if (item.height > least + 0.5) {
                    tall = index;
                    extra = item.height - least;
                }
            }
            _private.rowHeight = least;
            if (tall >= 0) {
                _private.tallIndex = tall;
                _private.tallExtra = extra;
            } else if (tallMade) {
                _private.tallIndex = -1;
                _private.tallExtra = 0;
            }
            _private.place();
        }

        // The row at the top of what the list shows, or just below the gap between two rows.
        function madeAtTop(): int {
            const index = list.indexAt(1, list.contentY + 1);
            return index >= 0 ? index : list.indexAt(1, list.contentY + list.spacing + 1);
        }

        // Scrolls the list so that each made row is where the rows' heights put it: from a row
        // made at the top of what is shown, found again after a jump made new ones.
        function place(): void {
            if (_private.isPlacing || list.count === 0 || _private.rowHeight <= 0)
                return;
            _private.isPlacing = true;
            for (let pass = 0; pass < 3; ++pass) {
                let index = _private.madeAtTop();
                if (index < 0) {
                    list.contentY = list.originY + _private.top;
                    index = _private.madeAtTop();
                    if (index < 0)
                        break;
                }
                const item = list.itemAtIndex(index);
                if (!item)
                    break;
                const wanted = item.y + _private.top - _private.rowTop(index);
                if (Math.abs(list.contentY - wanted) < 0.5)
                    break;
                list.contentY = wanted;
            }
            _private.isPlacing = false;
        }
    }
}
