pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the series form's views, so that no view carries its own numbers. Each
// section keeps its own block.
QtObject {
    // frame
    readonly property real headerPaddingH: 18
    readonly property real headerPaddingV: 8
    readonly property real headerButtonSize: 44
    readonly property real contentPadding: 18
    readonly property real recurringFormSectionSpacing: 22
    readonly property real footerPaddingH: 18
    readonly property real footerPaddingV: 12
    readonly property real footerSpacing: 10
    readonly property real footerButtonPaddingV: 14
    readonly property real footerButtonRadius: 14
    readonly property real footerSpinnerSpacing: 8
    readonly property real menuWidth: 200

    // name
    readonly property real nameSpacing: 6
    readonly property real namePadding: 16
    readonly property real nameSize: 24

    // pattern
    readonly property real patternSpacing: 8
    readonly property real fieldRowPadding: 15
    readonly property real fieldIconWidth: 24
    readonly property real fieldTextSpacing: 2
    readonly property real optionPaddingH: 16
    readonly property real optionMinHeight: 46

    // expected occurrence
    readonly property real occurrenceSpacing: 8
    readonly property real occurrencePadding: 16
    readonly property real occurrenceDividerHeight: 64
    readonly property real occurrenceFieldSize: 18

    // link card
    readonly property real linkSpacing: 12
    readonly property real linkPadding: 15
    readonly property real linkIconSize: 14
    readonly property real linkIconWidth: 24
    readonly property real linkTextSpacing: 2

    // history
    readonly property real historySpacing: 10
    readonly property real historyTopPadding: 4
    readonly property real historyHeaderSpacing: 6
    readonly property real historySpinnerPadding: 20
    readonly property real historyEmptyPadding: 14
    readonly property real historyRowSpacing: 10
    readonly property real historyRowPadding: 12
    readonly property real historyBadgeSize: 22
    readonly property real historyTextSpacing: 2
    readonly property real historyMinGap: 8
    readonly property real historyDividerOpacity: 0.7

    // lifecycle actions
    readonly property real lifecycleSpacing: 12

    // message line
    readonly property real messageSpacing: 6
}
