pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The line of an answer in progress: the orbiting dots and the text with its moving highlight.
// A new text cross-fades with the old one; the row reads as its text alone.
Row {
    id: thinking

    required property string text
    // The width the row may take, its text cut to fit; below 0, as wide as its text.
    property real available: -1

    objectName: "intelligenceThinkingRow"
    spacing: Kit.spacingBadge
    topPadding: Kit.spacingLine
    bottomPadding: Kit.spacingLine
    Accessible.role: Accessible.StaticText
    Accessible.name: thinking.text

    onTextChanged: {
        // The one shown now fades out with the text it had; the other fades in with the new one.
        _private.firstShown = !_private.firstShown;
        if (_private.firstShown)
            first.text = thinking.text;
        else
            second.text = thinking.text;
    }
    Component.onCompleted: first.text = thinking.text

    QtObject {
        id: _private

        property bool firstShown: true
    }

    AssistantThinkingDots {
        anchors.verticalCenter: parent.verticalCenter
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        readonly property real textWidth: Math.max(first.implicitWidth, second.implicitWidth)

        width: thinking.available < 0 ? textWidth
                                      : Math.min(textWidth, Math.max(0, thinking.available - AssistantMetrics.thinkingDotsWidth - thinking.spacing))
        height: Math.max(first.implicitHeight, second.implicitHeight)

        AssistantShimmerText {
            id: first

            objectName: "intelligenceThinkingTextA"
            width: parent.width
            height: parent.height
            opacity: _private.firstShown ? 1 : 0

            Behavior on opacity {
                NumberAnimation {
                    duration: AssistantMetrics.thinkingFadeDuration * Kit.motionScale
                    easing.type: Easing.OutCubic
                }
            }
        }

        AssistantShimmerText {
            id: second

            objectName: "intelligenceThinkingTextB"
            width: parent.width
            height: parent.height
            opacity: _private.firstShown ? 0 : 1

            Behavior on opacity {
                NumberAnimation {
                    duration: AssistantMetrics.thinkingFadeDuration * Kit.motionScale
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
