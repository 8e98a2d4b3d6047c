pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) of the link views, so that no view carries its own numbers: the series form's
// link sheet and the page's link panel, each in its own block.
QtObject {
    // link sheet
    readonly property real sheetInset: 16
    readonly property real sheetCardRadius: 14
    readonly property real sheetDividerOpacity: 0.6
    readonly property real sheetRowSpacing: 10
    readonly property real sheetRowPaddingH: 14
    readonly property real sheetRowPaddingV: 12
    readonly property real sheetTileSize: 30
    readonly property real sheetTileSymbolSize: 13
    readonly property real sheetTextSpacing: 2
    readonly property real sheetEmptyPadding: 36
    readonly property real alertWidth: 320
    readonly property real alertPadding: 20
    readonly property real alertRadius: 14
    readonly property real alertSpacing: 12
    readonly property real alertScrimOpacity: 0.5

    // link panel
    readonly property real panelInsetH: 16
    readonly property real panelInsetTop: 12
    readonly property real panelInsetBottom: 16
    readonly property real panelTitleSize: 15
    readonly property real panelSearchGap: 8
    readonly property real captionSize: 11
    readonly property real captionTracking: 1.2
    readonly property real captionInsetH: 4
    readonly property real captionInsetTop: 8
    readonly property real captionInsetBottom: 4
    readonly property real emptySize: 14
    readonly property real emptyInsetH: 4
    readonly property real emptyInsetV: 24
    readonly property real explanationSize: 12
    readonly property real explanationLineSpacing: 4
    readonly property real explanationSpacing: 6
    readonly property real explanationIconSize: 14
    readonly property real explanationIconDrop: 2
    readonly property real explanationInsetH: 4
    readonly property real explanationInsetTop: 16
    readonly property real choiceSpacing: 12
    readonly property real choiceNameSize: 15
    readonly property real choiceDetailSize: 13
    readonly property real choiceCheckSize: 16
    readonly property real choiceInsetH: 8
    readonly property real choiceInsetV: 10
    readonly property real choiceMinHeight: 52
    readonly property real choiceRadius: 8
}
