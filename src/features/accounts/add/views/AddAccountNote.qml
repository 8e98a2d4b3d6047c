pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// A note at the end of an open list: the info symbol and the text.
Item {
    id: note

    required property string text

    implicitHeight: row.implicitHeight + AddAccountMetrics.noteBottomPadding

    Row {
        id: row

        x: AddAccountMetrics.rowPadding
        width: note.width - 2 * AddAccountMetrics.rowPadding
        spacing: AddAccountMetrics.noteSpacing

        LucideIcon {
            name: "info"
            size: AddAccountMetrics.noteIconSize
            color: Theme.textSecondary
        }

        Text {
            width: parent.width - AddAccountMetrics.noteIconSize - parent.spacing
            text: note.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }
}
