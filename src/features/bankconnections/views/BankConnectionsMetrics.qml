pragma Singleton
pragma ComponentBehavior: Bound

import QtQuick

// Sizes (points) and timings (milliseconds) of the bank links' window views: the history import
// and wallet import screens, and the reconnect's notice and link sheet.
QtObject {
    // progress screens
    readonly property real cardMaxWidth: 440
    readonly property real bankConnectionsCardRadius: 28
    readonly property real cardInset: 28
    readonly property real windowMargin: 24
    readonly property real tileSize: 48
    readonly property real tileRadius: 14
    readonly property real tileSymbol: 20
    readonly property real tileSpace: 20
    readonly property real subtitleSpace: 8
    readonly property real listSpace: 24
    readonly property real bankConnectionsRowSpacing: 14
    readonly property real noteSpace: 20
    readonly property real actionSpace: 28
    readonly property real markerSize: 20
    readonly property real markerTop: 1
    readonly property real markerGap: 12
    readonly property real detailSpacing: 2
    readonly property real markerCheckScale: 0.5
    readonly property real buttonSpacing: 20
    readonly property real accountInset: 32
    readonly property real accountSpacing: 10
    readonly property real accountMarkerSize: 16
    readonly property real accountCountGap: 8
    readonly property int fadeDuration: 250

    // reconnect
    readonly property real sheetMinWidth: 480
    readonly property real sheetMinHeight: 640
    readonly property real sheetWidth: 520
    readonly property real sheetHeight: 720
    readonly property real sheetRadius: 18
    readonly property real noticeWidth: 380
    readonly property real noticeRadius: 18
    readonly property real bankConnectionsNoticeInset: 22
    readonly property real noticeSpacing: 10
    readonly property real noticeButtonSpace: 18
    readonly property int nextTurn: 0
}
