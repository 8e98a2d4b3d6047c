pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The sheet's one error line: the warning symbol and the text, in the danger colour.
Row {
    id: line

    required property string message

    spacing: AddAccountMetrics.errorSpacing
    Accessible.role: Accessible.AlertMessage
    Accessible.name: line.message

    LucideIcon {
        y: (messageText.lineHeightPx - height) / 2
        name: "triangle-alert"
        size: AddAccountMetrics.errorIconSize
        color: Theme.danger
    }

    Text {
        id: messageText

        readonly property real lineHeightPx: fontMetrics.height

        width: line.width - AddAccountMetrics.errorIconSize - line.spacing
        text: line.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.danger
        font: Theme.textFont(Theme.Footnote)

        FontMetrics {
            id: fontMetrics

            font: messageText.font
        }
    }
}
