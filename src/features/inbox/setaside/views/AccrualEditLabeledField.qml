pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One field of the set-aside form: its label above its control.
Column {
    id: root

    required property string label
    default property alias control: slot.data

    spacing: AccrualEditMetrics.labelSpacing

    Text {
        width: root.width
        text: root.label
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.manrope(AccrualEditMetrics.labelSize, Font.Medium)
    }

    Item {
        id: slot

        width: root.width
        height: childrenRect.height
    }
}
