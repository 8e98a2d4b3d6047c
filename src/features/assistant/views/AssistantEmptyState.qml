pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// A new conversation: the heading and three questions to start from.
Column {
    id: empty

    required property AssistantPanelModel panel

    objectName: "intelligenceEmptyState"
    topPadding: Kit.spacingGroup
    spacing: Kit.spacingBadge

    Text {
        width: empty.width
        text: empty.panel.transcript.values.emptyHeading
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textPrimary
        font: Theme.displayFont(Theme.Headline, Font.DemiBold)
    }

    Repeater {
        model: empty.panel.transcript.values.starters

        AssistantChipButton {
            required property string modelData

            objectName: "intelligenceStarter"
            text: modelData
            insetH: AssistantMetrics.chipInsetH
            insetV: AssistantMetrics.chipInsetV
            // The list lets its chips go after the view that holds them has gone.
            enabled: empty?.panel.transcript.values.startersEnabled ?? false
            onClicked: empty.panel.send(modelData)
        }
    }
}
