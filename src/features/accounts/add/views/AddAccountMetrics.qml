pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the add-account sheet that the kit does not name.
QtObject {
    // The steps' slide and fade (milliseconds).
    readonly property int slideDuration: 350
    readonly property int fadeDuration: 250
    // The sheet's frame.
    readonly property real headerPaddingH: 18
    readonly property real headerPaddingV: 14
    readonly property real addAccountHeaderSpacing: 3
    readonly property real bodyInset: 18
    readonly property real chooserSpacing: 12
    readonly property real manualSpacing: 22
    readonly property real addAccountSectionSpacing: 8
    readonly property real cancelExtraSpace: 6
    readonly property real cancelPaddingV: 14
    readonly property real cancelRadius: 14
    // The method cards.
    readonly property real cardSpacing: 12
    readonly property real cardTextSpacing: 2
    readonly property real tileSize: 40
    readonly property real tileRadius: 10
    readonly property real tileIconSize: 20
    readonly property real tileTintOpacity: 0.14
    readonly property real readOnlyCardOpacity: 0.6
    // The exit notice.
    readonly property real noticePadding: 14
    readonly property real noticeSpacing: 8
    readonly property real noticeRadius: 14
    readonly property real noticeIconSize: 14
    readonly property real noticeIconSpacing: 6
    readonly property real noticeButtonSpace: 2
    // The form's cards and rows.
    readonly property real rowPadding: 16
    readonly property real nameSpacing: 6
    readonly property real nameSize: 24
    readonly property real amountSize: 25
    readonly property real amountHeight: 40
    readonly property real pillSpacing: 8
    readonly property real pillIconSpacing: 10
    readonly property real iconSize: 15
    readonly property real checkSize: 12
    readonly property real verticalRuleHeight: 64
    readonly property real optionMinHeight: 46
    readonly property real noteIconSize: 13
    readonly property real noteSpacing: 6
    readonly property real noteBottomPadding: 12
    readonly property real pickerPadding: 12
    readonly property real clearBottomPadding: 12
    readonly property real chipSpacing: 8
    readonly property real chipPaddingV: 12
    readonly property real chipRadius: 12
    readonly property real chipIconSize: 17
    readonly property real chipTextSpacing: 6
    readonly property real kindSpacing: 10
    readonly property real institutionPadding: 15
    readonly property real institutionSpacing: 12
    readonly property real institutionTextSpacing: 2
    readonly property real fieldHeight: 40
    readonly property real errorIconSize: 13
    readonly property real errorSpacing: 6
    // The link sheet's frame in the window: its ideal size, smaller only in a smaller window.
    readonly property real linkSheetWidth: 520
    readonly property real linkSheetHeight: 720
}
