pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Import

// A row of a title and its value, both in one colour.
ImportRow {
    id: row

    required property string title
    required property string value
    property color tint: Theme.textPrimary

    Accessible.role: Accessible.StaticText
    Accessible.name: title + " " + value

    RowLayout {
        width: parent.width
        spacing: Kit.rowSpacing

        Text {
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            color: row.tint
            font: Theme.textFont(Theme.Body)
        }

        Text {
            text: row.value
            textFormat: Text.PlainText
            color: row.tint
            font: Theme.textFont(Theme.Body, Font.DemiBold, true)
        }
    }
}
