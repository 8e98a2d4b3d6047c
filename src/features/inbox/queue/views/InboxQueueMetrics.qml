pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the review queue: its section, rows and split editor. Font sizes are drawn
// sizes.
QtObject {
    // section
    readonly property real inboxQueueSectionSpacing: 8
    readonly property int placeholderRows: 6
    readonly property real placeholderRowHeight: 56
    readonly property real placeholderPulseLow: 0.5
    readonly property real placeholderPulseDuration: 2
    readonly property real emptyPaddingH: 16
    readonly property real emptyPaddingV: 64
    readonly property real emptyIconSize: 20
    readonly property real emptyIconGap: 12
    readonly property real emptyMessageSize: 12
    readonly property real emptyMessageGap: 4
    readonly property real emptyMessageMaxWidth: 384

    // bulk bar and group hint
    readonly property real bulkMinHeight: 44
    readonly property real bulkPaddingV: 6
    readonly property real bulkSpacing: 12
    readonly property real bulkTextSize: 12
    readonly property real bulkButtonSpacing: 6
    readonly property real bulkGhostHeight: 28
    readonly property real hintSpacing: 8
    readonly property real hintPaddingV: 6
    readonly property real hintTextSize: 12
    readonly property real loadMoreGap: 8

    // row
    readonly property real rowPaddingV: 10
    readonly property real trailingSpacing: 6
    readonly property real spacerSize: 16
    readonly property real dateWidth: 48
    readonly property real dateSize: 12
    readonly property real titleGap: 2
    readonly property real subtitleSize: 12
    readonly property real flowSpacing: 8
    readonly property real flowLineSpacing: 4
    readonly property real flagWashOpacity: 0.14
    readonly property real editorInsetLeading: 92
    readonly property real editorInsetTop: 10
    readonly property real editorInsetBottom: 12
    readonly property real hoverRadius: 14
    readonly property real hoverBleed: 12
    readonly property real amountWidth: 96
    readonly property real amountSize: 14

    // type switch
    readonly property real switchInset: 2
    readonly property real switchRadius: 8
    readonly property real inboxQueueSegmentRadius: 6
    readonly property real inboxQueueSegmentPaddingH: 8
    readonly property real segmentPaddingV: 4
    readonly property real inboxQueueSegmentTextSize: 11

    // category pill
    readonly property real pillHeight: 32
    readonly property real inboxQueuePillPaddingH: 10
    readonly property real pillSpacing: 8
    readonly property real pillRadius: 8
    readonly property real pillTextSize: 13
    readonly property real pillGlyphSize: 16
    readonly property real pillIconSize: 14
    readonly property real pillDash: 3
    readonly property real pillDashedOpacity: 0.45
    readonly property real pickerGap: 4
    readonly property real pickerPadding: 0
    readonly property real pickerRadius: 16

    // load more
    readonly property real loadMoreHeight: 32
    readonly property real loadMorePaddingH: 16
    readonly property real loadMoreRadius: 12
    readonly property real loadMoreTextSize: 12

    // split editor
    readonly property real editorSpacing: 8
    readonly property real headerMinHeight: 24
    readonly property real headerTitleSize: 14
    readonly property real infoGap: 6
    readonly property real infoFrame: 24
    readonly property real infoIconSize: 14
    readonly property real remainingSize: 12
    readonly property real linesSpacing: 6
    readonly property real addRowHeight: 32
    readonly property real limitNoteSize: 12
    readonly property real lineSpacing: 6
    readonly property real lineHeight: 40
    readonly property real lineRadius: 8
    readonly property real linePaddingH: 10
    readonly property real lineLabelSpacing: 8
    readonly property real lineGlyphSize: 20
    readonly property real lineTextSize: 14
    readonly property real amountFieldWidth: 104
    readonly property real amountFieldPaddingH: 8
    readonly property real removeSize: 36
    readonly property real removeIconSize: 16
}
