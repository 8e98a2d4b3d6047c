pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One savings goal of the sample: its name, the saved amount of the target, and its progress.
Column {
    id: row

    required property string name
    required property string symbol
    required property string saved
    required property string target
    required property real value

    spacing: WelcomeMetrics.goalSpacing

    WelcomeSymbolLabel {
        text: row.name
        symbol: row.symbol
        font: Theme.textFont(Theme.Subheadline, Font.Medium)
        color: Theme.accentText
    }

    // One line read as one text: "$1,200 of $2,000".
    Item {
        width: row.width
        height: savedText.height
        Accessible.role: Accessible.StaticText
        Accessible.name: savedText.text + targetText.text

        Text {
            id: savedText

            text: row.saved
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Title3, Font.DemiBold)
            Accessible.ignored: true
        }

        Text {
            id: targetText

            anchors.left: savedText.right
            anchors.baseline: savedText.baseline
            text: qsTr(" of %1").arg(row.target)
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
            Accessible.ignored: true
        }
    }

    WelcomeProgressBar {
        width: row.width
        value: row.value
        tint: Theme.accentSecondary
    }
}
