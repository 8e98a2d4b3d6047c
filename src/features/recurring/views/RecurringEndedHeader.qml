pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The header of the paused, archived and ended series: their count in capitals and a chevron
// that turns down while the section is open; the whole row toggles it.
Item {
    id: header

    required property string title
    required property bool isExpanded

    readonly property bool isHovered: hover.hovered
    readonly property color ink: isHovered ? Theme.page.ink : Theme.page.secondaryText

    signal toggled()

    implicitHeight: RecurringMetrics.endedTopPadding + button.height + RecurringMetrics.endedBottomPadding

    Item {
        id: button

        objectName: "recurring-ended-header"
        y: RecurringMetrics.endedTopPadding
        width: header.width
        height: Math.max(titleText.implicitHeight, chevron.implicitHeight)
        Accessible.role: Accessible.Button
        Accessible.name: header.title
        Accessible.description: header.isExpanded ? qsTr("Expanded") : qsTr("Collapsed")
        Accessible.onPressAction: header.toggled()

        HoverHandler {
            id: hover

            cursorShape: Qt.PointingHandCursor
        }

        TapHandler {
            onTapped: header.toggled()
        }

        Text {
            id: titleText

            objectName: "recurring-ended-title"
            width: Math.max(0, button.width - chevron.width - RecurringMetrics.endedSpacing)
            text: header.title.toUpperCase()
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: header.ink
            font: Theme.tracked(Theme.manrope(RecurringMetrics.endedTextSize, Font.ExtraBold), RecurringMetrics.endedTracking)
            Accessible.ignored: true
        }

        Text {
            id: chevron

            objectName: "recurring-ended-chevron"
            anchors.right: button.right
            anchors.baseline: titleText.baseline
            text: "\u203A"
            textFormat: Text.PlainText
            color: header.ink
            font: Theme.manrope(RecurringMetrics.endedTextSize, Font.ExtraBold)
            rotation: header.isExpanded ? RecurringMetrics.chevronTurn : 0
            Accessible.ignored: true

            Behavior on rotation {
                NumberAnimation {
                    duration: RecurringMetrics.chevronDuration
                    easing.type: Easing.BezierSpline
                    easing.bezierCurve: Kit.easeOut
                }
            }
        }
    }
}
