pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A wrapping text of the rules editor in the text face, with `leading` points between its lines
// on top of the face's own line spacing.
Text {
    id: root

    property real size: InboxRulesMetrics.helpSize
    property int weight: Font.Normal
    property real leading: 0

    textFormat: Text.PlainText
    wrapMode: Text.Wrap
    font: Theme.manrope(root.size, root.weight)
    lineHeightMode: Text.FixedHeight
    lineHeight: metrics.lineSpacing + root.leading

    FontMetrics {
        id: metrics

        font: root.font
    }
}
