pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small figure tile of the budget sample: title with symbol, amount, and a caption that wraps
// rather than being cut off.
Rectangle {
    id: tile

    required property string title
    required property string symbol
    required property string amount
    required property string caption

    implicitHeight: stack.implicitHeight + 2 * WelcomeMetrics.tilePadding
    radius: WelcomeMetrics.tileRadius
    color: Theme.background
    border.width: Kit.hairlineWidth
    border.color: Qt.alpha(Theme.hairline, Theme.hairline.a * WelcomeMetrics.tileStrokeOpacity)

    Column {
        id: stack

        x: WelcomeMetrics.tilePadding
        y: WelcomeMetrics.tilePadding
        width: tile.width - 2 * WelcomeMetrics.tilePadding
        spacing: WelcomeMetrics.tileInnerSpacing

        WelcomeSymbolLabel {
            text: tile.title
            symbol: tile.symbol
            font: Theme.textFont(Theme.Caption)
            color: Theme.accentText
            Accessible.ignored: true
        }

        Text {
            text: tile.amount
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Title3, Font.DemiBold)
            Accessible.ignored: true
        }

        Text {
            objectName: "welcome-tile-caption"
            width: parent.width
            text: tile.caption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
            Accessible.ignored: true
        }
    }
}
