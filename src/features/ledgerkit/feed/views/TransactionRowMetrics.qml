pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The transaction row's own sizes (points) and opacities, for its two densities: the ledger
// page's rows and the compact rows of an embedded feed. Font sizes are drawn sizes.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // category pills and badges
    readonly property real chipGlyph: 20
    readonly property real badgeGlyph: 18
    readonly property real chipSpacing: 6
    readonly property real badgeSpacing: 4
    readonly property real chipNameSize: 12
    readonly property real badgeNameSize: 11
    readonly property real chipPaddingH: 9
    readonly property real chipPaddingV: 3
    readonly property real badgeMaxWidth: 144
    readonly property real bulkChipOpacity: 0.6
    readonly property real transferChipOpacity: 0.65

    // tags
    readonly property real tagDot: 6
    readonly property real tagSpacing: 4
    readonly property real tagSize: 10
    readonly property real tagPaddingH: 7
    readonly property real tagPaddingV: 3
    readonly property real tagMaxWidth: 112
    readonly property real tagFillOpacity: 0.08
    readonly property real tagStrokeOpacity: 0.25

    // ledger rows
    readonly property real ledgerRowSpacing: 10
    readonly property real rowContentSpacing: 16
    readonly property real rowPaddingH: 10
    readonly property real rowPaddingV: 8
    readonly property real rowRadius: 12
    readonly property real rowTitleSize: 14
    readonly property real rowAccountSize: 12
    readonly property real rowQuestionIcon: 14
    readonly property real rowQuestionGap: 4
    readonly property real rowTagsTopPadding: 4
    readonly property real rowAmountSize: 14
    readonly property real keyboardRingWidth: 2

    // compact rows
    readonly property real compactRowSpacing: 9
    readonly property real compactPaddingH: 4
    readonly property real compactPaddingV: 9
    readonly property real compactLineSpacing: 2
    readonly property real compactQuestionSize: 10
    readonly property real compactNoteOpacity: 0.88
    readonly property real compactSplitSpacing: 5
    readonly property real compactAmountMinimumScale: 0.7

    // selection marks: the ledger's dot, the embedded feed's circle
    readonly property real selectionDot: 10
    readonly property real selectionRing: 16
    readonly property real selectionRingWidth: 3
    readonly property real selectionRingOpacity: 0.24
    readonly property real unselectableDotOpacity: 0.3
    readonly property real circleSize: 17
    readonly property real circleOpacity: 0.5
    readonly property real circleDimmedOpacity: 0.2
    readonly property real dimmedRowOpacity: 0.5
}
