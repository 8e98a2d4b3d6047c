pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One line of a lane row's text: the row's title (14 semibold, ink) or its detail (12 regular,
// secondary), cut short at the end when it does not fit.
Text {
    property bool isDetail: false

    textFormat: Text.PlainText
    maximumLineCount: 1
    elide: Text.ElideRight
    color: isDetail ? InboxPalette.textSecondary : InboxPalette.ink
    font: Theme.manrope(isDetail ? InboxLanesMetrics.detailSize : Kit.titleSize, isDetail ? Font.Normal : Font.DemiBold)
}
