pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The household's rules by group, in the order they are checked, or a row saying there are none.
Column {
    id: root

    required property InboxRulesModel model

    Text {
        objectName: "inbox-rules-header"
        topPadding: InboxRulesMetrics.listHeaderTop
        bottomPadding: InboxRulesMetrics.listHeaderBottom
        text: root.model.rulesHeader
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Theme.tracked(Theme.manrope(InboxRulesMetrics.listHeaderSize, Font.Black), InboxRulesMetrics.listHeaderTracking)
        color: Theme.page.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: root.model.rulesHeaderAccessibleName
    }

    PageRow {
        objectName: "inbox-rules-empty"
        width: root.width
        visible: !root.model.hasRules
        title: qsTr("No rules yet")
        subtitle: qsTr("That’s a good sign: automatic categorization hasn’t needed correcting.")
        leading: PageRowIcon {
            lucide: "funnel"
            tone: PageTone.Muted
        }
    }

    Repeater {
        model: root.model.rules

        InboxRuleRow {
            width: root.width
            onDeleteRequested: (ruleId) => root.model.deleteRule(ruleId)
        }
    }
}
