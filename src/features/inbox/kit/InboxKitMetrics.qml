pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the inbox's small controls, so that no view carries its own
// numbers. Font sizes are drawn sizes.
QtObject {
    // common
    readonly property real controlRadius: 8
    readonly property real primaryHoverOpacity: 0.9

    // icon button, confirm button
    readonly property real iconButtonSize: 32
    readonly property real iconButtonIconSize: 16

    // text action
    readonly property real textActionDefaultSize: 13
    readonly property real textActionUnderlineOffset: 1.5
    readonly property real textActionUnderlineHeight: 1

    // small primary button
    readonly property real smallPrimaryTextSize: 12
    readonly property real smallPrimaryPaddingH: 12
    readonly property real smallPrimaryHeight: 28

    // ghost button
    readonly property real ghostSpacing: 6
    readonly property real ghostIconSize: 14
    readonly property real ghostTextSize: 12
    readonly property real ghostPaddingH: 10
    readonly property real ghostDefaultHeight: 32

    // checkbox
    readonly property real checkboxSize: 16
    readonly property real checkboxRadius: 3.5
    readonly property real checkboxBorderWidth: 1
    readonly property real checkboxBorderOpacity: 0.55
    readonly property real checkboxCheckSize: 12
    readonly property real checkboxBarWidth: 8
    readonly property real checkboxBarHeight: 1.75

    // badge
    readonly property real badgeTextSize: 10
    readonly property real badgeTracking: 0.5
    readonly property real badgePaddingH: 6
    readonly property real badgePaddingV: 2

    // lane icon
    readonly property real laneIconSize: 32
    readonly property real laneIconGlyphSize: 16

    // hover row
    readonly property real hoverRowSpacing: 12
    readonly property real hoverRowPaddingV: 10
    readonly property real hoverRowBleed: 12
    readonly property real hoverRowRadius: 14

    // lane empty state, lane spinner
    readonly property real laneEmptySpacing: 12
    readonly property real laneEmptyIconSize: 32
    readonly property real laneEmptyTitleSize: 16
    readonly property real laneEmptyMessageSize: 14
    readonly property real laneEmptyPaddingH: 16
    readonly property real laneEmptyPaddingV: 64

    // divider
    readonly property real dividerHeight: 1

    // category glyph
    readonly property real glyphEmojiScale: 0.8
    readonly property real glyphDotScale: 0.5
}
