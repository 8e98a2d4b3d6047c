pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// One option of the wide segmented control: its label on a raised fill while selected.
T.AbstractButton {
    id: root

    required property string label
    required property bool isSelected

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitHeight: InboxRulesMetrics.inboxRulesSegmentHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.selected: root.isSelected

    background: Rectangle {
        radius: Kit.segmentRadius
        color: Theme.page.segmentFill
        opacity: root.isSelected ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Kit.segmentDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    contentItem: Text {
        text: root.label
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
        elide: Text.ElideRight
        font: Theme.manrope(InboxRulesMetrics.inboxRulesSegmentTextSize, root.isSelected ? Font.Black : Font.Bold)
        color: root.isSelected ? Theme.page.segmentSelectedText : root.hovered ? Theme.page.ink : Theme.page.tertiaryText
    }
}
