pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One category of the sample: name with symbol and amount on one line when they fit, else the
// amount under the name; then its share as a bar.
Column {
    id: row

    required property string name
    required property string symbol
    required property string amount
    required property real value
    required property color tint
    readonly property bool stacked: nameLabel.implicitWidth + WelcomeMetrics.rowSpacing + amountText.implicitWidth > width

    spacing: WelcomeMetrics.categoryRowSpacing

    Item {
        width: row.width
        height: row.stacked ? amountText.y + amountText.height : Math.max(nameLabel.height, amountText.height)

        WelcomeSymbolLabel {
            id: nameLabel

            text: row.name
            symbol: row.symbol
            font: Theme.textFont(Theme.Subheadline)
        }

        Text {
            id: amountText

            objectName: "welcome-category-amount"
            x: row.stacked ? 0 : row.width - width
            y: row.stacked ? nameLabel.height + WelcomeMetrics.categoryStackedSpacing
                           : (Math.max(nameLabel.height, height) - height) / 2
            text: row.amount
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }
    }

    WelcomeProgressBar {
        width: row.width
        value: row.value
        tint: row.tint
    }
}
