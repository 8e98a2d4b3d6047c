pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reminder the assistant set: its text, when, its status, and cancel while it is scheduled.
Rectangle {
    id: chip

    // The status line and the reminder's text under it; a cancelled one is muted.
    required property string text
    required property string detail
    required property bool muted
    required property bool cancellable

    signal cancel()

    objectName: "intelligenceReminderChip"

    implicitWidth: Math.min(row.implicitWidth + 2 * IntelligenceMetrics.cardInset, parent ? parent.width : row.implicitWidth)
    implicitHeight: row.implicitHeight + 2 * IntelligenceMetrics.cardInsetV
    width: implicitWidth
    height: implicitHeight
    radius: Kit.cardRadiusSmall
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth

    Row {
        id: row

        x: IntelligenceMetrics.cardInset
        anchors.verticalCenter: parent.verticalCenter
        spacing: Kit.spacingBadge

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "bell"
            size: IntelligenceMetrics.stepMarkSize + 4
            tint: chip.cancellable ? Theme.accent : Theme.textSecondary
        }

        Column {
            spacing: Kit.spacingLine

            Text {
                text: chip.text
                textFormat: Text.PlainText
                color: chip.muted ? Theme.textSecondary : Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                text: chip.detail
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }
        }

        TextAction {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.cancellable
            text: qsTr("Undo")
            onClicked: chip.cancel()
        }
    }
}
