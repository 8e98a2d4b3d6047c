pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// One segment of PageSegmentedToggle.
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
        color: Theme.page.segmentFill
        opacity: segment.isSelected ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: PageMetrics.segmentDuration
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
        color: segment.isSelected ? Theme.page.segmentSelectedText
             : segment.hovered ? Theme.page.ink : Theme.page.tertiaryText
        font: Theme.manrope(Kit.segmentTextSize, segment.isSelected ? Font.ExtraBold : Font.Bold)
    }
}
