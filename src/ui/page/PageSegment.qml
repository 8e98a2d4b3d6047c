import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Dashboard

// One segment of DashSegmentedToggle.
T.AbstractButton {
    id: segment

    property bool isSelected: false
    readonly property bool isHovered: hovered

    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Kit.segmentHeight
    leftPadding: Kit.segmentPaddingH
    rightPadding: Kit.segmentPaddingH
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.selected: isSelected

    background: Rectangle {
        radius: Kit.segmentRadius
        color: DashPalette.dashSegmentFillColor
        opacity: segment.isSelected ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: DashMetrics.segmentDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    contentItem: Text {
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: segment.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: segment.isSelected ? DashPalette.dashSegmentSelectedTextColor
             : segment.hovered ? DashPalette.dashInkColor : DashPalette.dashTertiaryTextColor
        font: Theme.manrope(Kit.segmentTextSize, segment.isSelected ? Font.ExtraBold : Font.Bold)
    }
}
