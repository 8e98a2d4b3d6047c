pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the account detail screen's views.
QtObject {
    // screen
    readonly property real columnSpacing: 16
    readonly property real sideInset: 12
    readonly property real topInset: 12
    readonly property real bottomInset: 32
    readonly property real panelWidth: 520

    // header
    readonly property real accountDetailHeaderSpacing: 16
    readonly property real headerRowSpacing: 14
    readonly property real titleSpacing: 4
    readonly property real summarySpacing: 4
    readonly property real figureSize: 32
    readonly property real figureMinimumScale: 0.7
    readonly property real titleMinimumScale: 0.8
    readonly property real labelTracking: 1.2
    readonly property real pillSpacing: 5
    readonly property real accountDetailPillPaddingV: 4
    readonly property real pillIconSize: 10
    readonly property real actionSize: 28
    readonly property real actionIconSize: 16

    // status cards
    readonly property real badgeSize: 44
    readonly property real badgeIconSize: 18
    readonly property real badgeFillOpacity: 0.14
    readonly property real statusTextSpacing: 3
    readonly property real chevronSize: 13
    readonly property real minimumGap: 6

    // trend
    readonly property real trendSpacing: 14
    readonly property real sectionTracking: 1.4
    readonly property real chartHeight: 120
    readonly property real placeholderRadius: 12
    readonly property real chartLineWidth: 2
    readonly property real areaTopOpacity: 0.28
    readonly property real areaBottomOpacity: 0.02
    readonly property real zeroRuleOpacity: 0.6
    readonly property real hoverSymbolSize: 50
    readonly property real rangeSpacing: 6
    readonly property real rangeTextSize: 12
    readonly property real rangePaddingV: 7
    readonly property real calloutPaddingH: 8
    readonly property real calloutPaddingV: 4
    readonly property real calloutRadius: 8
    readonly property real calloutSpacing: 4
    readonly property int chartAnimation: 320

    // transactions
    readonly property real listSpacing: 12
    readonly property real listTitleInset: 4
    // how much higher the feed is drawn than its place in the section
    readonly property real feedLift: 22
    readonly property real footerPadding: 14
    readonly property real footerSpinnerSize: 14
    readonly property real skeletonSpacing: 8
    readonly property int skeletonCount: 4
    readonly property real skeletonCircle: 36
    readonly property real skeletonLineSpacing: 6
    readonly property real skeletonRadius: 4
    readonly property real skeletonTitleWidth: 140
    readonly property real skeletonTitleHeight: 12
    readonly property real skeletonDetailWidth: 80
    readonly property real skeletonDetailHeight: 10
    readonly property real skeletonAmountWidth: 64
    readonly property real skeletonAmountHeight: 14
    readonly property real skeletonPadding: 12
    readonly property real pulseLow: 0.55
    readonly property real pulseDuration: 1.8
    readonly property real reducedMotionOpacity: 0.7
    readonly property real emptySpacing: 6
    readonly property real emptyPaddingV: 28
    readonly property real emptyPaddingH: 16

    // the slots of other views
    readonly property real slotHeight: 72
}
