pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points), opacities and timings (milliseconds) of the bank setup panel and its link
// pickers.
QtObject {
    // panel
    readonly property real bodyPadding: 16
    readonly property real bodySpacing: 16
    readonly property real introSize: 14
    readonly property real spinnerSize: 20
    readonly property real spinnerSpace: 32
    readonly property real footerPaddingH: 16
    readonly property real footerPaddingV: 12
    readonly property real footerSpacing: 8
    readonly property real finishHeight: 48
    readonly property real laterHeight: 44
    readonly property real buttonPaddingH: 12
    readonly property real buttonFontSize: 14
    readonly property real buttonRadius: 12
    readonly property real refusalSize: 12

    // account card
    readonly property real setupCardPadding: 12
    readonly property real cardSpacing: 8
    readonly property real cardFillOpacity: 0.5
    readonly property real nameSize: 14
    readonly property real typeSize: 12
    readonly property real badgeSize: 11
    readonly property real badgePaddingH: 8
    readonly property real badgePaddingV: 2

    // link picker
    readonly property real pickerRadius: 12
    readonly property real triggerPaddingH: 12
    readonly property real triggerPaddingV: 10
    readonly property real triggerSpacing: 12
    readonly property real iconSize: 16
    readonly property real subtitleSize: 12
    readonly property real searchPadding: 12
    readonly property real listMaxHeight: 256
    readonly property real listPaddingV: 4
    readonly property real scrollBarWidth: 4
    readonly property real headerSize: 10
    readonly property real headerTracking: 1.2
    readonly property real headerPaddingH: 12
    readonly property real headerPaddingTop: 12
    readonly property real headerPaddingBottom: 4
    readonly property real optionPaddingH: 12
    readonly property real optionPaddingV: 8
    readonly property real optionSpacing: 8
    readonly property real nothingPaddingV: 20
    readonly property int openDuration: 300
}
