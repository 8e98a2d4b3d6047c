pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The page header's note while another month's figures are still shown: a pulsing dot and
// "Loading March…". Not loading, only the dot keeps its place, faded out and not announced.
Row {
    id: note

    required property string monthName
    required property bool loading

    spacing: PageMetrics.loadingNoteSpacing
    opacity: note.loading ? 1 : 0
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.ignored: !note.loading

    Behavior on opacity {
        NumberAnimation {
            duration: PageMetrics.loadingNoteFadeDuration
            easing.type: Easing.BezierSpline
            easing.bezierCurve: Kit.easeOut
        }
    }

    Rectangle {
        id: dot

        anchors.verticalCenter: parent.verticalCenter
        width: PageMetrics.loadingNoteDotSize
        height: PageMetrics.loadingNoteDotSize
        radius: width / 2
        color: Theme.page.accent

        PagePulse {
            target: dot
            low: PageMetrics.placeholderPulseLow
            duration: PageMetrics.placeholderPulseDuration
        }
    }

    Text {
        id: label

        anchors.verticalCenter: parent.verticalCenter
        visible: note.loading
        text: PageKitRules.monthLoadingText(note.monthName)
        textFormat: Text.PlainText
        font: Theme.manrope(PageMetrics.loadingNoteTextSize, Font.DemiBold)
        color: Theme.page.tertiaryText
    }
}
