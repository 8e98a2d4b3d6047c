pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Investments

// A secondary note with its symbol, wrapping as far as it needs.
Row {
    id: note

    required property string text
    required property string icon
    property color tint: Theme.page.secondaryText
    property int weight: Font.Normal

    spacing: InvestmentsMetrics.holdingsNoteSpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: note.text

    KitSymbol {
        // A hidden note has no text nor symbol yet.
        name: note.icon.length > 0 ? note.icon : "info"
        size: InvestmentsMetrics.holdingsNoteSymbol
        tint: note.tint
    }

    Text {
        width: note.width - x
        text: note.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: note.tint
        font: Theme.manrope(InvestmentsMetrics.holdingsNoteSize, note.weight)
    }
}
