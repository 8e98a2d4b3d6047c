pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The preview's results: the match count, up to three samples, how many more, what saving
// changes, the preview's limits and, for an amount covering many merchants, a warning.
Column {
    id: root

    required property InboxRulesModel model

    objectName: "inbox-rule-preview-results"

    Text {
        text: root.model.resultsHeader
        textFormat: Text.PlainText
        font: Theme.tracked(Theme.manrope(InboxRulesMetrics.eyebrowSize, Font.Black), InboxRulesMetrics.eyebrowTracking, true)
        color: Theme.page.secondaryText
        Accessible.role: Accessible.StaticText
        Accessible.name: root.model.resultsHeader
    }

    Item {
        width: 1
        height: InboxRulesMetrics.resultsGapSmall
    }

    Repeater {
        model: root.model.samples

        InboxRuleSampleRow {
            width: root.width
        }
    }

    InboxRuleText {
        topPadding: InboxRulesMetrics.resultsGapSmall
        width: root.width
        visible: root.model.moreLine !== ""
        text: root.model.moreLine
        color: Theme.page.tertiaryText
    }

    InboxRuleText {
        objectName: "inbox-rule-outcome"
        topPadding: InboxRulesMetrics.resultsGap
        width: root.width
        text: root.model.outcomeSentence
        leading: InboxRulesMetrics.helpLineSpacing
        color: Theme.page.secondaryText
    }

    InboxRuleText {
        topPadding: InboxRulesMetrics.resultsGapSmall
        width: root.width
        visible: root.model.limitsNote !== ""
        text: root.model.limitsNote
        leading: InboxRulesMetrics.helpLineSpacing
        weight: root.model.limitsNoteWarns ? Font.DemiBold : Font.Normal
        color: root.model.limitsNoteWarns ? Theme.page.toneColor(PageTone.Warning) : Theme.page.tertiaryText
    }

    Row {
        objectName: "inbox-rule-merchant-warning"
        topPadding: InboxRulesMetrics.resultsGap
        visible: root.model.merchantWarning !== ""
        spacing: InboxRulesMetrics.warningSpacing

        LucideIcon {
            y: parent.topPadding + InboxRulesMetrics.warningIconDrop
            name: "alert-triangle"
            size: InboxRulesMetrics.warningIconSize
            color: Theme.page.toneColor(PageTone.Warning)
            Accessible.ignored: true
        }

        InboxRuleText {
            width: root.width - InboxRulesMetrics.warningIconSize - parent.spacing
            text: root.model.merchantWarning
            weight: Font.DemiBold
            color: Theme.page.toneColor(PageTone.Warning)
        }
    }
}
