pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The user's message, verbatim, on a tinted bubble at the trailing side.
Item {
    id: bubble

    required property string text

    implicitHeight: fill.height

    Rectangle {
        id: fill

        anchors.right: parent.right
        width: Math.min(label.implicitWidth + 2 * AssistantMetrics.bubbleInsetH,
                        bubble.width - AssistantMetrics.bubbleLeadingGap)
        height: label.height + 2 * AssistantMetrics.bubbleInsetV
        radius: AssistantMetrics.bubbleRadius
        color: Qt.alpha(Theme.accent, AssistantMetrics.bubbleFillOpacity)

        TextEdit {
            id: label

            x: AssistantMetrics.bubbleInsetH
            y: AssistantMetrics.bubbleInsetV
            width: fill.width - 2 * AssistantMetrics.bubbleInsetH
            text: bubble.text
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Body)
        }
    }
}
