pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities, timings (milliseconds) and the few fixed colours of the signed-out
// welcome screen, its carousel and its sample cards, kept in one place.
QtObject {
    // page
    readonly property real pageSpacing: 24
    readonly property real pageBottomPadding: 20
    readonly property real headerSpacing: 24
    readonly property real headerPaddingH: 28
    readonly property real brandSpacing: 10
    readonly property real brandTopPadding: 18
    readonly property real logoSize: 30
    readonly property real textBlockSpacing: 14
    readonly property real titleTracking: -0.8
    readonly property real carouselMaxWidth: 560
    readonly property real washAccentOpacity: 0.10
    readonly property real washSecondAccentOpacity: 0.06
    readonly property real scrollBarWidth: 6
    readonly property real scrollBarOpacity: 0.35

    // action area
    readonly property real actionMaxWidth: 424
    readonly property real actionPaddingH: 28
    readonly property real actionPaddingV: 12
    readonly property real actionBackgroundOpacity: 0.96
    readonly property real preparingSpacing: 10
    readonly property real preparingMinHeight: 110
    readonly property real actionSpacing: 8
    readonly property real createLabelSpacing: 10
    readonly property real createPaddingV: 18
    readonly property real createRadius: 18
    // sRGB (0.016, 0.4, 0.76) to (0.016, 0.32, 0.64), the same in both schemes
    readonly property color createGradientLeading: Qt.rgba(0.016, 0.4, 0.76, 1)
    readonly property color createGradientTrailing: Qt.rgba(0.016, 0.32, 0.64, 1)
    readonly property color createLabel: "#FFFFFF"
    readonly property real signInMinHeight: 44
    readonly property real pressedOpacity: 0.8
    readonly property real noticePaddingH: 12
    readonly property real noticePaddingV: 8
    readonly property real noticeSpacing: 8
    readonly property real noticeRadius: 10
    readonly property real noticeSymbolSize: 14
    readonly property real noticeFillOpacity: 0.12

    // carousel
    readonly property real slotPaddingH: 28
    readonly property real slotPaddingV: 8
    readonly property real edgeFade: 0.07
    readonly property real dotSelectedWidth: 22
    readonly property real dotSize: 7
    readonly property real dotFrameWidth: 36
    readonly property real dotFrameHeight: 44
    readonly property real dotIdleOpacity: 0.25

    // sample cards
    readonly property real cardPadding: 20
    readonly property real cardRadius: 24
    readonly property real cardStrokeOpacity: 0.14
    readonly property real cardSpacing: 18
    readonly property real planSpacing: 12
    readonly property real planShadowOpacity: 0.10
    readonly property real planShadowRadius: 22
    readonly property real planShadowOffsetY: 10
    readonly property real moneySpacing: 14
    readonly property real amountSpacing: 4
    readonly property real rowSpacing: 8
    readonly property real labelSpacing: 6
    readonly property real barHeight: 8
    readonly property real barTrackOpacity: 0.12
    readonly property real barFillShare: 0.68
    readonly property real highlightWidth: 70
    readonly property real highlightOpacity: 0.75
    readonly property int highlightDuration: 2000
    // the platform's ease-in-out and ease-out curves
    readonly property var easeInOut: [0.42, 0, 0.58, 1, 1, 1]
    readonly property var easeOut: [0, 0, 0.58, 1, 1, 1]
    readonly property real tileSpacing: 12
    readonly property real tileInnerSpacing: 10
    readonly property real tilePadding: 16
    readonly property real tileRadius: 20
    readonly property real tileStrokeOpacity: 0.70
    readonly property real categoryRowSpacing: 8
    readonly property real categoryStackedSpacing: 6
    readonly property real goalSpacing: 10
    readonly property real progressHeight: 5
    readonly property real progressTrackOpacity: 0.14
    readonly property real symbolScale: 0.8
    // the platform's standard orange
    readonly property color orangeLight: "#FF9500"
    readonly property color orangeDark: "#FF9F0A"

    // hosted sign-in sheet and alert
    readonly property real sheetWidth: 420
    readonly property real sheetPadding: 28
    readonly property real sheetSpacing: 14
    readonly property real sheetRadius: 20
    readonly property real fieldHeight: 40
    readonly property real fieldRadius: 10
    readonly property real fieldPaddingH: 12
    readonly property real fieldLabelSpacing: 6
    readonly property real fieldFocusWidth: 1.5
    readonly property real scrimOpacity: 0.35
    readonly property real alertWidth: 320
}
