pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A question on a capsule: a starter or a suggested reply.
Rectangle {
    id: chip

    required property string text
    property real insetH: AssistantMetrics.suggestionInsetH
    property real insetV: AssistantMetrics.suggestionInsetV
    property real maximumWidth: parent ? parent.width : implicitWidth

    signal clicked()

    implicitWidth: Math.min(label.implicitWidth + 2 * chip.insetH, chip.maximumWidth)
    implicitHeight: label.implicitHeight + 2 * chip.insetV
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth
    opacity: chip.enabled ? 1 : AssistantMetrics.disabledChipOpacity
    Accessible.role: Accessible.Button
    Accessible.name: chip.text
    Accessible.onPressAction: chip.clicked()

    Text {
        id: label

        x: chip.insetH
        y: chip.insetV
        width: chip.width - 2 * chip.insetH
        text: chip.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline)
    }

    MouseArea {
        anchors.fill: parent
        enabled: chip.enabled
        cursorShape: Qt.PointingHandCursor
        onClicked: chip.clicked()
    }
}
