pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The form's read-only box: one text on the control fill inside the control border.
Rectangle {
    id: root

    required property string text
    required property color textColor
    required property real insetH
    required property real insetV
    property int textFormat: Text.PlainText

    implicitHeight: label.implicitHeight + 2 * insetV
    radius: AccrualEditMetrics.boxRadius
    color: InboxPalette.surface
    border.width: AccrualEditMetrics.boxBorderWidth
    border.color: InboxPalette.track

    Text {
        id: label

        x: root.insetH
        y: root.insetV
        width: root.width - 2 * root.insetH
        text: root.text
        textFormat: root.textFormat
        wrapMode: Text.Wrap
        color: root.textColor
        font: Theme.manrope(AccrualEditMetrics.boxTextSize, Font.Normal)
    }
}
