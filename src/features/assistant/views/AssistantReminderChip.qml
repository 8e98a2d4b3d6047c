pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reminder the assistant set: its status line and text, and Undo while it is scheduled, held
// off while its cancel call runs.
Rectangle {
    id: chip

    // The status line and the reminder's text under it; a cancelled one is muted.
    required property string text
    required property string detail
    required property bool muted
    required property bool cancellable
    required property bool cancelling

    signal cancel()

    objectName: "intelligenceReminderChip"

    width: parent ? parent.width : implicitWidth
    implicitWidth: row.implicitWidth + 2 * AssistantMetrics.cardInset
    implicitHeight: row.implicitHeight + 2 * AssistantMetrics.bubbleInsetV
    height: implicitHeight
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth
    Accessible.role: Accessible.StaticText
    Accessible.name: chip.text + "\n" + chip.detail

    Row {
        id: row

        x: AssistantMetrics.cardInset
        y: AssistantMetrics.bubbleInsetV
        width: chip.width - 2 * AssistantMetrics.cardInset
        spacing: Kit.spacingGroup

        Item {
            width: bell.width
            height: bell.height + Kit.hairlineWidth

            KitSymbol {
                id: bell

                y: Kit.hairlineWidth
                name: "bell"
                size: AssistantMetrics.reminderBellSize
                tint: Theme.accent
            }
        }

        Column {
            width: row.width - bell.width - row.spacing - (undo.visible ? undo.width + Math.max(row.spacing, Kit.spacingInline) : 0)
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: chip.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: chip.muted ? Theme.textSecondary : Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                width: parent.width
                text: chip.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }
        }
    }

    TextAction {
        id: undo

        objectName: "intelligenceReminderUndo"
        anchors.right: parent.right
        anchors.rightMargin: AssistantMetrics.cardInset
        y: AssistantMetrics.bubbleInsetV
        implicitHeight: implicitContentHeight
        visible: chip.cancellable
        enabled: !chip.cancelling
        opacity: enabled ? 1 : AssistantMetrics.dimmedOpacity
        text: qsTr("Undo")
        onClicked: chip.cancel()
    }
}
