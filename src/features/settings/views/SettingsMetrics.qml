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
    // The notification sections' loading row and the quiet hours' pickers.
    readonly property real loadingRowSpacing: 8
    readonly property real loadingRowPadding: 12
    readonly property real hourPickerWidth: 128
    // The assistant's memory section and its introduction pages.
    readonly property real memoryDescriptionBottom: 4
    readonly property real memoryLoadingHeight: 52
    readonly property real introPagePadding: 6
    readonly property real introPageSpacing: 12
    readonly property real introTitleTop: 7
    readonly property real introLineSpacing: 6
    readonly property real introBulletSpacing: 8
    readonly property real introLineHeight: 19
    readonly property real introRuleTop: 16
}
