pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One account of an inline chooser: its name over its kind, institution and last digits.
ListRowButton {
    id: row

    required property string choiceId
    required property string name
    required property string subtitle
    required isSelected

    objectName: "accountChoice-" + choiceId
    minHeight: 58
    Accessible.name: name

    Column {
        width: parent.width
        spacing: 2

        Text {
            width: parent.width
            text: row.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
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
}
