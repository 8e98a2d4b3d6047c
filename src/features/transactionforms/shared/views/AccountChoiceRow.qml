pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One account of an inline chooser: its name over its kind, institution and last digits, and a
// tick on the chosen one.
ListRowButton {
    id: row

    required property string choiceId
    required property string name
    required property string subtitle
    required isSelected

    objectName: "accountChoice-" + choiceId
    minHeight: 58
    Accessible.name: name

    Row {
        width: parent.width
        spacing: Kit.spacingInline

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - tick.width - parent.spacing
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, row.isSelected ? Font.DemiBold : Font.Medium)
            }

            Text {
                width: parent.width
                text: row.subtitle
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        LucideIcon {
            id: tick

            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 12
            color: Theme.accent
            opacity: row.isSelected ? 1 : 0
        }
    }
}
