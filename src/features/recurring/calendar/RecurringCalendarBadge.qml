pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small status badge in a tone: the text in capitals on a capsule of the tone's colour.
Rectangle {
    id: badge

    required property string text
    property int tone: PageTone.Warning

    readonly property color toneColor: Theme.page.toneColor(tone)

    implicitWidth: label.implicitWidth + 2 * RecurringCalendarMetrics.badgePaddingH
    implicitHeight: label.implicitHeight + 2 * RecurringCalendarMetrics.badgePaddingV
    width: implicitWidth
    height: implicitHeight
    radius: height / 2
    color: Qt.alpha(toneColor, RecurringCalendarMetrics.badgeFillOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label

        anchors.centerIn: parent
        text: badge.text
        textFormat: Text.PlainText
        maximumLineCount: 1
        color: badge.toneColor
        font: Theme.tracked(Theme.manrope(RecurringCalendarMetrics.badgeTextSize, Font.ExtraBold),
                            RecurringCalendarMetrics.badgeTracking, true)
        Accessible.ignored: true
    }
}
