pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Sizes (points), opacities and timings (milliseconds) that only the transaction forms use; what
// other forms share (card corners and padding, a pushed screen's header, spacing steps) is Kit's.
// Constant but for the timings, which follow Kit's motion; the views carry no numbers.
QtObject {
    // the title of a screen pushed over a form
    readonly property real sheetHeaderTitleSize: 17

    // an open list's card: its rim takes the accent
    readonly property real openRimOpacity: 0.38

    // the new transaction's combined card: a field message under its row, the account or
    // category list's inset within the card, the category row's badge to its name, and a
    // chooser slot's title over its account
    readonly property real messageBottomPadding: 10
    readonly property real listInset: 12
    readonly property real categoryBadgeSpacing: 9
    readonly property real slotTitleSpacing: 3
    // the stacked parts of one section (the tip's entry, an investment's lines, the new
    // transaction's cards under the type)
    readonly property real sectionInnerSpacing: 10

    // The sections around an open category list: dimmed to this opacity, eased out.
    readonly property real dimmedOpacity: 0.45
    readonly property int dimDuration: 250 * Kit.motionScale
    // The new transaction's switch between a regular transaction and a transfer or payment,
    // eased out.
    readonly property int modeSwitchDuration: 200 * Kit.motionScale
    // The note-and-tags group opening and closing.
    readonly property int expandDuration: 250 * Kit.motionScale
}
