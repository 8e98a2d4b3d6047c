pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of the statement card and the panel's statement
// section.
QtObject {
    // the detail screen's card
    readonly property real statementHeaderSpacing: 12
    readonly property real titleLineSpacing: 3
    readonly property real titleSpacing: 8
    readonly property real minGap: 8
    readonly property real chevronSize: 13
    readonly property real detailsSpacing: 10
    readonly property real loadingSpacing: 8
    readonly property int openDuration: 300
    readonly property int chevronDuration: 200

    // the side panel's section
    readonly property real sectionRadius: 12
    readonly property real sectionPadding: 12
    readonly property real statementSectionSpacing: 12
    readonly property real sectionTitleSize: 14
    readonly property real sectionSmallSize: 12
    readonly property real sectionIconSize: 16
    readonly property real sectionHoverOpacity: 0.7
    readonly property real messagePaddingV: 8
    readonly property real gridSpacing: 8
    readonly property real rowGap: 12
}
