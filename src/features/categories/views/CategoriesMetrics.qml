pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of the categories page's views, so that no view
// carries its own numbers. Font sizes are drawn sizes; the figure face is asked for at the size
// divided by the display scale.
QtObject {
    readonly property real displayDrawnScale: 0.82

    // page frame
    readonly property real maxContentWidth: 1152
    readonly property real pageSideInset: 24
    readonly property real pageTopInset: 16
    readonly property real pageBottomInset: 112
    readonly property real stateTextSize: 14
    readonly property real stateVerticalPadding: 96
    readonly property real stateSpacing: 14
    readonly property real categoriesEmptyTitleSize: 19
    readonly property real addButtonHeight: 40
    readonly property real addButtonPaddingH: 18
    readonly property real addButtonRadius: 12
    readonly property real noteSize: 12
    readonly property real updatingBottomPadding: 8
    readonly property real rolloverTopPadding: 10
    readonly property real pillsTopPadding: 16
    readonly property real pillsVerticalPadding: 4
    readonly property real pillSpacing: 6
    readonly property real sectionDividerTopPadding: 28
    readonly property real noResultsVerticalPadding: 64
    readonly property real hiddenTopPadding: 28

    // hero
    readonly property real heroSpacing: 14
    readonly property real heroFiguresSpacing: 16
    readonly property real heroLineSize: 13
    readonly property real heroScopeSpacing: 24
    readonly property real heroScopeTopPadding: 12

    // type sections and groups
    readonly property real sectionTitleSize: 19
    readonly property real sectionHeaderTopPadding: 24
    readonly property real categoriesSectionHeaderSpacing: 8
    readonly property real sectionChevronSize: 16
    readonly property real sectionTotalsSize: 13
    readonly property real sectionEmptyPadding: 16
    readonly property real columnGap: 40
    readonly property real groupHeaderTopPadding: 20
    readonly property real groupHeaderBottomPadding: 4
    readonly property real groupHeaderMinHeight: 32
    readonly property real groupNameSize: 12
    readonly property real groupNameTracking: 1.4
    readonly property real groupHeaderSpacing: 12
    readonly property int toggleDuration: 200

    // rows
    readonly property real rowMinHeight: 52
    readonly property real rowPaddingV: 10
    readonly property real rowPaddingH: 12
    readonly property real rowRadius: 14
    readonly property real rowTextSpacing: 3
    readonly property real rowDetailSpacing: 6
    readonly property real rowDetailTopPadding: 3
    readonly property real rowNameSize: 15
    readonly property real rowAmountSize: 15
    readonly property real rowStatusSize: 12
    readonly property real rowStatusMinHeight: 16
    readonly property real rowButtonBottomPadding: 10
    readonly property real badgeTextSize: 10
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2
    readonly property real badgeSpacing: 4
    readonly property real badgeIconSize: 8
    readonly property real glyphSize: 36
    readonly property real glyphEmojiSize: 22
    readonly property real glyphDotSize: 10
    readonly property real hiddenGlyphOpacity: 0.6
    readonly property real hiddenRowPaddingV: 8
    readonly property real hiddenHeaderSize: 13
    readonly property real hiddenChevronSize: 14
    readonly property real hiddenListTopPadding: 8
    readonly property real menuGap: 4
    readonly property real menuPadding: 6
    readonly property real menuRadius: 12
    readonly property int tooltipDelay: 600

    // loading placeholder
    readonly property real skeletonHeroSpacing: 14
    readonly property real skeletonBarRadius: 6
    readonly property real skeletonTitleTopPadding: 36
    readonly property int skeletonRowCount: 8
    readonly property real skeletonRowTopPadding: 8
    readonly property real skeletonRowPaddingV: 12
    readonly property real skeletonTileSize: 28
    readonly property real skeletonTilePadding: 4
    readonly property real skeletonLineSpacing: 8
    readonly property real skeletonPulseLow: 0.55
    readonly property real skeletonPulseSeconds: 2
}
