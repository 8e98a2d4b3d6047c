pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One finished step: a check mark and its label.
Row {
    id: step

    required property string label

    spacing: Kit.spacingBadge
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("Done: %1").arg(step.label)

    Item {
        width: AssistantMetrics.stepMarkWidth
        height: labelText.height

        KitSymbol {
            anchors.centerIn: parent
            name: "check"
            size: AssistantMetrics.stepMarkSize
            tint: Theme.positive
        }
    }

    Text {
        id: labelText

        text: step.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Subheadline)
    }
}
