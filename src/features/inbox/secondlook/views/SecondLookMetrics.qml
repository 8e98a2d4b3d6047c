pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// The second-look section's own sizes (its rows, shared with the account checks).
QtObject {
    // the section
    readonly property real errorTextSize: 13
    readonly property real errorPaddingV: 4

    // a row
    readonly property real rowPaddingV: 12
    readonly property real iconDrop: 2
    readonly property real columnSpacing: 3
    readonly property real titleSpacing: 12
    readonly property real secondLookTitleSize: 15
    readonly property real amountSize: 15
    readonly property real detailSize: 12
    readonly property real detailExtraLineSpacing: 3
    readonly property real comparisonSize: 12
    readonly property real actionsExtraTop: 6
    readonly property real actionSpacing: 20
    readonly property real actionLineSpacing: 6
    readonly property real actionSize: 13

    // the account checks' note
    readonly property real noteSpacing: 4
    readonly property real noteIconSize: 12
    readonly property real noteTextSize: 12
}
