pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the recurring dialog, so that its views carry no numbers of their own.
QtObject {
    // frame
    readonly property real padding: 24
    readonly property real buttonRowExtraTop: 4

    // texts
    readonly property real recurringDialogTitleSize: 19
    readonly property real titleTracking: -0.2
    readonly property real messageSize: 14
    readonly property real messageExtraLineSpacing: 4
    // Room the title leaves for the close button.
    readonly property real titleCloseReserve: 32

    // close button
    readonly property real closeSize: 32
    readonly property real closeIconSize: 16
    readonly property real closeInset: 16

    // buttons
    readonly property real buttonSpacing: 8
    readonly property real buttonHeight: 40
    readonly property real buttonRadius: 12
    readonly property real buttonPaddingH: 20
    readonly property real buttonTextSize: 14
    readonly property real primaryHoverOpacity: 0.9
}
