pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A reply on its way: the steps done so far, then the line of the work in progress.
Column {
    id: live

    required property var steps
    required property string line

    objectName: "intelligenceLiveSteps"
    spacing: Kit.spacingLabel

    Repeater {
        model: live.steps

        AssistantStepRow {
            required property string modelData

            label: modelData
        }
    }

    AssistantThinkingRow {
        available: live.width
        text: live.line
    }
}
