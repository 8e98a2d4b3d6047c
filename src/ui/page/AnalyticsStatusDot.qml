pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The dot that marks a row's tone (a PageTone value), centred in the row's leading frame.
Item {
    id: frame

    required property int tone

    implicitWidth: PageMetrics.insightDotFrameWidth
    implicitHeight: PageMetrics.insightDotFrameHeight
    Accessible.ignored: true

    Rectangle {
        anchors.centerIn: parent
        width: PageMetrics.insightDotSize
        height: PageMetrics.insightDotSize
        radius: width / 2
        color: Theme.page.toneColor(frame.tone)
    }
}
