pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The series' kind on a capsule: green on the soft green fill for a paycheck, secondary on the
// light surface otherwise.
Rectangle {
    id: root

    required property string text
    required property bool positive

    implicitWidth: label.implicitWidth + 2 * InboxLanesMetrics.chipPaddingH
    implicitHeight: label.implicitHeight + 2 * InboxLanesMetrics.chipPaddingV
    radius: height / 2
    color: positive ? InboxPalette.positiveWash : InboxPalette.surface

    Text {
        id: label

        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        color: root.positive ? InboxPalette.positive : InboxPalette.textSecondary
        font: Theme.manrope(InboxLanesMetrics.chipTextSize, Font.DemiBold)
    }
}
