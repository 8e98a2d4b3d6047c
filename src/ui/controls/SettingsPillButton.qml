pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One entry of the settings pill strip: a separator before a dangerous entry, then the kit's
// filter pill, toned negative for a dangerous entry.
Row {
    id: root

    property string key
    property string label
    property bool danger: false
    property bool selected: false

    signal clicked()

    // Where the pill's centre lies inside the entry.
    readonly property real pillCentre: pill.x + pill.width / 2

    spacing: 0

    Item {
        visible: root.danger
        width: 8 + 1 + 14
        height: 34
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            x: 8
            width: 1
            height: parent.height
            color: Theme.desktop.border
        }
    }

    FilterPill {
        id: pill

        anchors.verticalCenter: parent.verticalCenter
        text: root.label
        isSelected: root.selected
        tone: root.danger ? Theme.desktop.negative : Theme.desktop.textTertiary
        onClicked: root.clicked()
    }
}
