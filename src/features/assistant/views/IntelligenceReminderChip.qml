pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reminder the assistant set: its text, when, its status, and cancel while it is scheduled.
Rectangle {
    id: chip

    required property string text
    required property string when
    required property string status
    required property bool cancellable

    signal cancel()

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
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, Font.Medium)
            }

            Text {
                text: qsTr("%1 \u00B7 %2").arg(chip.when).arg(chip.status)
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        TextAction {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.cancellable
            text: qsTr("Cancel")
            onClicked: chip.cancel()
        }
    }
}
