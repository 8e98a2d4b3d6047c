pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// A category the import will create: its name and its type with the rows that use it. The name
// comes from the file.
ImportRow {
    id: row

    required property string name
    required property string detail

    Accessible.role: Accessible.StaticText
    Accessible.name: name + ", " + detail

    Row {
        width: parent.width
        spacing: ImportMetrics.categoryIconGap

        KitSymbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "folder-plus"
            size: ImportMetrics.categorySymbolSize
            tint: Theme.warning
        }

        Column {
            width: parent.width - x
            spacing: ImportMetrics.categoryLineSpacing

            Text {
                width: parent.width
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }
    }
}
