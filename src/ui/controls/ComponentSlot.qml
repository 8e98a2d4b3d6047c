pragma ComponentBehavior: Bound

import QtQuick

// Makes one item from a component declared in another file and sizes it to this slot's width.
// Unlike a Loader it creates the item in the component's own context, which components bound
// to their file (pragma ComponentBehavior: Bound) require.
Item {
    id: root

    property Component component
    readonly property Item item: _private.item

    implicitWidth: _private.item ? _private.item.implicitWidth : 0
    implicitHeight: _private.item ? _private.item.implicitHeight : 0

    onComponentChanged: {
        if (_private.completed)
            _private.rebuild();
    }
    Component.onCompleted: {
        _private.completed = true;
        _private.rebuild();
    }

    QtObject {
        id: _private

        property Item item: null
        property bool completed: false

        function rebuild(): void {
            if (item) {
                // Hidden at once: its rows leave the menu now, not when the deferred deletion runs.
                item.visible = false;
                item.destroy();
                item = null;
            }
            if (!root.component)
                return;
            item = root.component.createObject(root) as Item;
            if (item)
                item.width = Qt.binding(() => root.width);
        }
    }
}
