pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// One lane figure of the summary card: the lane's count in the display face over its title, in
// the accent and bold while its lane is the chosen filter; 96 to 200 points wide.
T.AbstractButton {
    id: figure

    required property int index
    required property int filter
    required property string title
    required property string countText
    required property bool isSelected

    readonly property bool isFirst: index === 0

    objectName: "inbox-lane-figure-" + filter
    text: title
    padding: 0
    leftPadding: isFirst ? 0 : InboxSummaryMetrics.figureInset
    rightPadding: InboxSummaryMetrics.figureInset
    implicitWidth: Math.max(InboxSummaryMetrics.figureMinWidth,
                            Math.min(InboxSummaryMetrics.figureMaxWidth, implicitContentWidth + leftPadding + rightPadding))
    implicitHeight: implicitContentHeight
    Accessible.role: Accessible.Button
    Accessible.name: figure.title
    Accessible.description: figure.countText
    Accessible.selected: figure.isSelected

    Rectangle {
        visible: !figure.isFirst
        width: InboxSummaryMetrics.figureRuleWidth
        height: figure.height
        color: InboxPalette.divider
    }

    contentItem: Column {
        spacing: InboxSummaryMetrics.figureSpacing

        Text {
            text: figure.countText
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: InboxPalette.ink
            font: Theme.displayFontSized(Theme.Title2, InboxSummaryMetrics.figureCountSize / PageMetrics.displayDrawnScale,
                                         Font.DemiBold, true)
        }

        Text {
            text: figure.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: figure.isSelected ? InboxPalette.accent : InboxPalette.inkTertiary
            font: Theme.manrope(InboxSummaryMetrics.figureTitleSize, figure.isSelected ? Font.Bold : Font.Normal)
        }
    }
}
