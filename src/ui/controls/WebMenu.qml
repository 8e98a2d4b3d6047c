pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The kit's dropdown menu: its children are the trigger's label; a press opens `content` in the
// application's dropdown panel under the trigger (over it when there is no room below), right
// edges aligned, and a second press closes it. Choosing a row closes it too.
Item {
    id: root

    // The menu's rows, made each time the menu opens.
    property Component content
    default property alias label: labelHolder.data

    readonly property bool isOpen: DropdownPresenter.openAnchor === anchor

    function toggle(): void {
        DropdownPresenter.present(root.content, anchor, true, DropdownAlignment.Trailing, 0, 0, 4, 4, 12,
                                     false);
    }

    implicitWidth: labelHolder.childrenRect.width
    implicitHeight: labelHolder.childrenRect.height
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.ButtonMenu
    Accessible.onPressAction: toggle()

    ScreenAnchor {
        id: anchor
    }

    ScreenAnchorReader {
        anchors.fill: parent
        anchor: anchor
    }

    Item {
        id: labelHolder

        anchors.fill: parent
    }

    TapHandler {
        objectName: "menuTrigger"
        onTapped: root.toggle()
    }
}
