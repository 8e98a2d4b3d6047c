pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Import

// One error line of an import: the warning symbol and the message in the negative colour, at a
// text style of the brand face. The message may quote the file, so it is shown as plain text.
Row {
    id: line

    required property string message
    property int textStyle: Theme.Caption

    spacing: ImportMetrics.errorLineSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: message

    KitSymbol {
        name: "triangle-alert"
        size: ImportMetrics.errorSymbolSize
        tint: Theme.negative
    }

    Text {
        id: messageText

        width: line.width - x
        text: line.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.negative
        font: Theme.textFont(line.textStyle)
    }
}
