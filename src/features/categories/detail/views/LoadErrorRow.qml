pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A section's failed load: the message beside the alert symbol and "Tap to try again" under it,
// lined up with the message; a click anywhere on it retries.
Item {
    id: root

    required property string message

    signal retry()

    implicitWidth: lines.implicitWidth
    implicitHeight: lines.implicitHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.message
    Accessible.description: qsTr("Tries loading again")
    Accessible.onPressAction: root.retry()

    Column {
        id: lines

        width: root.width
        spacing: CategoryDetailMetrics.errorRowSpacing

        PremiumErrorLabel {
            width: parent.width
            message: root.message
        }

        Text {
            x: Kit.errorLabelSymbolSize + Kit.errorLabelSpacing
            width: parent.width - x
            text: qsTr("Tap to try again")
            textFormat: Text.PlainText
            color: Theme.accentText
            font: Theme.textFont(Theme.Footnote)
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    TapHandler {
        onTapped: root.retry()
    }
}
