pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Shell

// A page's side panel shown while `item` is set, its content made by `panel` for that item (the
// content's `item` property). Another item builds fresh content without closing the column; when
// the item goes, the column closes and keeps its last content for 0.45 s while it animates out.
// When the panel closes itself (Escape, its close action, the app-wide panel) it clears `item`
// and emits `dismissed`; the page clears its own state there.
PageSidePanel {
    id: root

    property alias item: modifier.item
    // Made with a `item` property that receives the item to show.
    property Component panel

    SidePanelItemModifier {
        id: modifier

        onDisplayedChanged: _private.rebuildIfNeeded()
    }

    Binding {
        target: root
        property: "isPresented"
        value: modifier.isPresented
    }

    onIsPresentedChanged: {
        if (!root.isPresented)
            modifier.isPresented = false;
    }

    QtObject {
        id: _private

        property var identity: undefined
        property Item panel: null

        function rebuildIfNeeded(): void {
            const next = modifier.displayedIdentity;
            if (next === _private.identity)
                return;
            _private.identity = next;
            if (_private.panel) {
                // Out of the scene at once, as a Loader's item goes; the deletion itself is deferred.
                _private.panel.visible = false;
                _private.panel.parent = null;
                _private.panel.destroy();
                _private.panel = null;
            }
            // Made here, not by a Loader: the panel is declared in the page's file, and a component
            // bound to its file is made only in that file's context.
            if (next !== undefined && next !== null && root.panel)
                _private.panel = root.panel.createObject(content) as Item;
        }
    }

    Item {
        id: content

        objectName: "itemPanelContent"
        anchors.fill: parent
    }

    Binding {
        target: _private.panel
        property: "width"
        value: content.width
        when: _private.panel !== null
    }

    Binding {
        target: _private.panel
        property: "height"
        value: content.height
        when: _private.panel !== null
    }

    Binding {
        target: _private.panel
        property: "item"
        value: modifier.displayed
        when: _private.panel !== null
    }
}
