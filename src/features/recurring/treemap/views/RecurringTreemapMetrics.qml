pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) of the recurring page's treemap, its
// treemap and list sections and its series rows, so that no view carries its own numbers. Font
// sizes are drawn sizes.
QtObject {
    // treemap
    readonly property real treemapSpacing: 10
    readonly property real tileRadiusLarge: 20
    readonly property real tileRadiusMedium: 16
    readonly property real tileRadiusSmall: 12
    readonly property real tilePaddingHLarge: 20
    readonly property real tilePaddingHMedium: 12
    readonly property real tilePaddingHSmall: 10
    readonly property real tilePaddingVLarge: 20
    readonly property real tilePaddingVMedium: 12
    readonly property real tilePaddingVSmall: 8
    readonly property real tileNameSizeLarge: 17
    readonly property real tileNameSizeMedium: 14
    readonly property real tileNameSizeSmall: 12
    readonly property real tileSubtitleSizeLarge: 14
    readonly property real tileSubtitleSizeMedium: 12
    readonly property real tileAmountSizeLarge: 34
    readonly property real tileAmountSizeMedium: 17
    readonly property real tileAmountSizeSmall: 13
    readonly property real tileShareSizeLarge: 20
    readonly property real tileShareSizeMedium: 12
    readonly property real tileQuietOpacity: 0.75
    readonly property real tileRowSpacing: 8
    readonly property real tileEmojiSpacing: 4
    readonly property real tileStaleDotSize: 10
    readonly property real tileStaleDotTop: 6
    readonly property real tileSelectedBorder: 2
    readonly property int tileHoverDuration: 150 * Kit.motionScale
    readonly property real tooSmallTextSize: 13
    readonly property real tooSmallSpacing: 8
    readonly property real tooSmallFlowSpacing: 4
    readonly property real tooSmallLineSpacing: 0
    readonly property real tooSmallMarkerWidth: 14
    readonly property real tooSmallMarkerHeight: 4
    readonly property real tooSmallMarkerOpacity: 0.6
    readonly property real tooSmallMarkerLift: 2
    readonly property real tooSmallEntrySpacing: 4
    readonly property real tooSmallStaleDotSize: 6
    readonly property real tooSmallUnderlineOffset: 1.5
    readonly property real tooSmallUnderlineWidth: 1

    // series row
    readonly property real rowExtraSpacing: 8
    readonly property real rowActionSpacing: 2
    readonly property real rowActionSize: 32
    readonly property real rowActionIconSize: 14
    readonly property real rowStopIconSize: 16
    readonly property int rowHoverDuration: 150 * Kit.motionScale
    readonly property real rowStaleMetaSize: 12
    readonly property real rowPerMonthSize: 12
    readonly property real badgeSpacing: 6
    readonly property real badgeIconSpacing: 2
    readonly property real badgeIconSize: 10
    readonly property real badgeTextSize: 10
    readonly property real badgeTracking: 0.6
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2
    readonly property real badgeFillOpacity: 0.14
    readonly property real chipHeight: 32
    readonly property real chipMaxWidth: 224
    readonly property real chipPaddingH: 10
    readonly property real chipSpacing: 6
    // The emoji at 13 and the dot at 8, the kit chip's shares of it.
    readonly property real chipGlyphSize: 16
    readonly property real chipTagSize: 12
    readonly property real chipNameSize: 12
    readonly property real chipDash: 3
    readonly property real pickerGap: 4
    readonly property real pickerPadding: 0
    readonly property real pickerRadius: 16

    // sections
    readonly property real recurringTreemapHeaderSpacing: 16
    readonly property real headerTopPadding: 22
    readonly property real headerBottomPadding: 12
    readonly property real headerLineSpacing: 4
    readonly property real eyebrowSize: 12
    readonly property real eyebrowTracking: 1.4
    readonly property real totalSize: 30
    readonly property real totalTracking: -0.5
    readonly property real emptyTextPadding: 40
    readonly property real footerTextSize: 13
    readonly property real footerSpacing: 4
    readonly property real selectedTopPadding: 22
    readonly property real selectedGap: 4
    readonly property real listTopPadding: 22
    readonly property real listColumnSpacing: 40
}
