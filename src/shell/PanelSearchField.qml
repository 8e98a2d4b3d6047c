pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The search strip at the top of a side panel's list: the panel-style search field, 16 points in
// from the sides, 12 from the top and 8 from the bottom, on an opaque strip so the list does not
// show through where it runs under it. The first Escape empties a search being edited; the next
// one goes on to the panel.
Rectangle {
    id: root

    property alias text: field.text
    property string prompt

    function focusField(): void {
        field.focusField();
    }

    objectName: "panelSearchField"
    implicitWidth: field.implicitWidth + 32
    implicitHeight: field.implicitHeight + 20
    color: Theme.background

    WebSearchField {
        id: field

        x: 16
        y: 12
        width: root.width - 32
        style: WebSearchFieldStyle.Panel
        autoFocus: false
        prompt: root.prompt
    }
}
