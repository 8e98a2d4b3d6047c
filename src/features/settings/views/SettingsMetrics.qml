pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the settings page, so that its views carry no numbers of their own.
QtObject {
    readonly property real pagePaddingH: 24
    readonly property real pagePaddingTop: 16
    readonly property real pagePaddingBottom: 72
    readonly property real contentMaxWidth: 760
    readonly property real headerBottomSpacing: 8
    readonly property real placeholderTopSpacing: 40
    readonly property real placeholderTextSize: 15
    readonly property int panelWidth: 520
    // the tags category
    readonly property real addTagMinWidth: 112
    readonly property real tagDotSize: 10
    readonly property real tagDotFrameWidth: 20
    readonly property real tagDotFrameHeight: 36
    // The notification sections' loading row and the quiet hours' pickers.
    readonly property real loadingRowSpacing: 8
    readonly property real loadingRowPadding: 12
    readonly property real hourPickerWidth: 128
}
