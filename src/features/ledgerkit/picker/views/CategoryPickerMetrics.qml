pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and opacities of the grouped category picker and the category glyph, which the
// ledger and other pages share; the ledger's filter menus draw their rows with the same sizes.
QtObject {
    // glyph
    readonly property real glyphEmojiScale: 0.65
    readonly property real glyphDotScale: 0.4

    // picker
    readonly property real padding: 8
    readonly property real headerSize: 10
    readonly property real headerTracking: 1
    readonly property real headerHeight: 28
    readonly property real rowHeight: 36
    readonly property real rowRadius: 8
    readonly property real selectedOpacity: 0.16
    readonly property real entryPadding: 6
    readonly property real categoryPickerRowSpacing: 8
    readonly property real glyphSize: 24
    readonly property real nameSize: 14
    readonly property real noteSize: 12
    readonly property real plusIconSize: 14
}
