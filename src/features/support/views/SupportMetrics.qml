pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the contact-support form that the kit does not name.
QtObject {
    readonly property real bodyInset: 20
    readonly property real formGroupSpacing: 18
    readonly property real fieldSpacing: 6
    readonly property real typeInset: 3
    readonly property real typeRadius: 12
    readonly property real typePillRadius: 9
    readonly property real typeSegmentPaddingV: 10
    readonly property real typeLabelSize: 12.5
    readonly property real typeIconSize: 12
    readonly property real typeIconSpacing: 5
    readonly property real fieldRadius: 12
    readonly property real fieldPaddingV: 12
    readonly property int messageMinLines: 4
    readonly property int messageMaxLines: 8
    readonly property int stepsMinLines: 3
    readonly property int stepsMaxLines: 6
    readonly property real diagnosticsCardRadius: 14
    readonly property real diagnosticsCardPadding: 14
    readonly property real cardTextSpacing: 3
    readonly property real previewSpacing: 8
    readonly property real previewTextSize: 11
    readonly property real tileSize: 34
    readonly property real tileRadius: 10
    readonly property real tileIconSize: 15
    readonly property real thanksInsetH: 32
    readonly property real thanksSpacing: 12
    readonly property real thanksIconSize: 56
    readonly property real thanksIconGap: 4
    readonly property real headerTopSpacing: 8
    readonly property real errorBottomSpacing: 8
    readonly property real keepActionSpacing: 8
    // A timer's wait for the next turn of the event loop.
    readonly property int nextTurn: 0
}
