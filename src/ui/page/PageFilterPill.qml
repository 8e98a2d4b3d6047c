pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A filter capsule: label and optional count (-1 for none) in the tone's colour, inverted
// when selected; an idle pill shows the track colour only under the pointer.
T.AbstractButton {
    id: pill

    property int count: -1
    readonly property bool hasCount: count >= 0
    property int tone: PageTone.Muted
    property bool isSelected: false
    readonly property bool isHovered: hovered

    readonly property color labelColor: isSelected ? Theme.page.pillSelectedText
                                                   : Theme.page.toneColor(tone)
    readonly property int labelWeight: isSelected ? Font.ExtraBold : Font.Bold

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: Kit.filterPillHeight
    leftPadding: Kit.filterPillPaddingH
    rightPadding: Kit.filterPillPaddingH
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.Button
    Accessible.name: hasCount ? text + ", " + count : text
    Accessible.selected: isSelected

    // The hover fill fades in and out under the selected fill, so selecting never animates.
    background: Item {
        Rectangle {
            objectName: "pillHoverFill"
            anchors.fill: parent
            radius: height / 2
            color: Theme.page.track
            opacity: pill.hovered && !pill.isSelected ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: PageMetrics.pillHoverDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Kit.easeOut
                }
            }
        }

        Rectangle {
            objectName: "pillSelectedFill"
            anchors.fill: parent
            radius: height / 2
            visible: pill.isSelected
            color: Theme.page.pillSelectedFill
        }
    }

    contentItem: Row {
        spacing: Kit.filterPillSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: pill.labelColor
            font: Theme.manrope(Kit.filterPillTextSize, pill.labelWeight)
        }

        Text {
            objectName: "pillCount"
            anchors.verticalCenter: parent.verticalCenter
            visible: pill.hasCount
            text: pill.count.toString()
            textFormat: Text.PlainText
            color: pill.labelColor
            font: Theme.displayFontSized(Theme.Title2, Kit.filterPillCountDesignSize, pill.labelWeight, true)
        }
    }
}
