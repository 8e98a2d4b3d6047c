pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A title with its symbol in front, in one font and colour.
Row {
    id: label

    required property string text
    required property string symbol
    property font font: Theme.textFont(Theme.Subheadline)
    property color color: Theme.textPrimary

    spacing: WelcomeMetrics.labelSpacing
    // One element for assistive technologies; ignoring the label hides all of it.
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    FontMetrics {
        id: metrics

        font: label.font
    }

    KitSymbol {
        anchors.verticalCenter: parent.verticalCenter
        name: label.symbol
        // Symbols follow the size of the text they stand beside.
        size: metrics.ascent * WelcomeMetrics.symbolScale
        tint: label.color
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: label.text
        textFormat: Text.PlainText
        color: label.color
        font: label.font
        Accessible.ignored: true
    }
}
