pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The follow-up questions a reply suggests, wrapping over as many lines as they need.
Item {
    id: replies

    required property var suggestions
    property real topPadding: 0

    signal picked(string text)

    implicitHeight: flow.height + replies.topPadding
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Suggested replies")

    EditChipFlowLayout {
        id: flow

        y: replies.topPadding
        width: replies.width
        spacing: Kit.spacingInline

        Repeater {
            model: replies.suggestions

            AssistantChipButton {
                required property string modelData

                objectName: "intelligenceSuggestion"
                text: modelData
                maximumWidth: replies.width
                enabled: replies.enabled
                onClicked: replies.picked(modelData)
            }
        }
    }
}
