pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One line the welcome screen says above its actions: a symbol in the notice's tint and the
// sentence, wrapped, on a soft band of the same tint.
Rectangle {
    id: row

    required property string symbol
    required property string text
    required property color tint

    implicitHeight: label.implicitHeight + 2 * WelcomeMetrics.noticePaddingV
    radius: WelcomeMetrics.noticeRadius
    color: Qt.alpha(row.tint, WelcomeMetrics.noticeFillOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: row.text

    KitSymbol {
        id: icon

        x: WelcomeMetrics.noticePaddingH
        y: WelcomeMetrics.noticePaddingV + (labelMetrics.height - height) / 2
        name: row.symbol
        size: WelcomeMetrics.noticeSymbolSize
        tint: row.tint
    }

    FontMetrics {
        id: labelMetrics

        font: label.font
    }

    Text {
        id: label

        x: icon.x + icon.width + WelcomeMetrics.noticeSpacing
        y: WelcomeMetrics.noticePaddingV
        width: row.width - x - WelcomeMetrics.noticePaddingH
        text: row.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Footnote)
    }
}
