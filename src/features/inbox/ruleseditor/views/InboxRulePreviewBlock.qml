pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// What the rule would catch: a prompt, the failure, the wait, the results (dimmed while a newer
// form is being checked) or the empty result, as the model decides.
Item {
    id: root

    required property InboxRulesModel model

    readonly property int shows: root.model.previewShows

    implicitHeight: root.shows === InboxRulesModel.Results ? results.implicitHeight
                  : root.shows === InboxRulesModel.Nothing ? 0 : message.implicitHeight
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Preview")

    Column {
        id: message

        objectName: "inbox-rule-preview-message"
        width: root.width
        visible: root.shows !== InboxRulesModel.Results && root.shows !== InboxRulesModel.Nothing
        spacing: InboxRulesMetrics.messageTop

        InboxRuleEyebrow {
            label: root.shows === InboxRulesModel.Empty ? root.model.emptyTitle : qsTr("Preview")
        }

        InboxRuleText {
            width: root.width
            text: root.model.previewMessage
            size: InboxRulesMetrics.messageSize
            weight: root.shows === InboxRulesModel.Empty && root.model.emptyWarns ? Font.DemiBold : Font.Normal
            color: root.shows === InboxRulesModel.Failure ? Theme.page.toneColor(PageTone.Negative)
                 : root.shows === InboxRulesModel.Empty && root.model.emptyWarns ? Theme.page.toneColor(PageTone.Warning)
                 : Theme.page.tertiaryText
        }
    }

    InboxRulePreviewResults {
        id: results

        width: root.width
        visible: root.shows === InboxRulesModel.Results
        opacity: root.model.resultsDimmed ? InboxRulesMetrics.dimmedOpacity : 1
        model: root.model
    }
}
