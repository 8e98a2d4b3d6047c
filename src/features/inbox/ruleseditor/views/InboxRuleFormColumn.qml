pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The new rule's form: what to match, the value, what the rule does and, unless it marks
// transfers, the category.
Column {
    id: root

    required property InboxRulesModel model

    spacing: InboxRulesMetrics.columnSpacing

    InboxRuleEyebrow {
        label: qsTr("New rule")
    }

    Column {
        width: root.width
        spacing: InboxRulesMetrics.stepSpacing

        InboxRuleText {
            text: qsTr("Match by")
            size: InboxRulesMetrics.stepTitleSize
            weight: Font.Bold
            color: Theme.page.ink
        }

        InboxWideSegmented {
            objectName: "inbox-rule-match-type"
            width: root.width
            options: root.model.matchTypeOptions
            selection: root.model.matchType
            accessibilityLabel: qsTr("Match by")
            onChosen: (value) => { root.model.matchType = value; }
        }
    }

    Column {
        width: root.width
        spacing: InboxRulesMetrics.valueStepSpacing

        InboxRuleText {
            width: root.width
            text: root.model.fieldLabel
            size: InboxRulesMetrics.stepTitleSize
            weight: Font.Bold
            color: Theme.page.ink
        }

        InboxRuleText {
            width: root.width
            text: root.model.fieldHelp
            color: Theme.page.tertiaryText
        }

        InboxRuleValueField {
            width: root.width
            text: root.model.matchValue
            placeholder: root.model.fieldPlaceholder
            accessibleName: root.model.fieldLabel
            accessibleDescription: root.model.fieldHelp
            onEdited: (text) => { root.model.matchValue = text; }
            onSubmitted: root.model.save()
        }
    }

    Column {
        width: root.width
        spacing: InboxRulesMetrics.stepSpacing

        InboxRuleText {
            text: qsTr("Then always")
            size: InboxRulesMetrics.stepTitleSize
            weight: Font.Bold
            color: Theme.page.ink
        }

        InboxWideSegmented {
            objectName: "inbox-rule-action"
            width: root.width
            options: root.model.actionOptions
            selection: root.model.action
            accessibilityLabel: qsTr("Then always")
            onChosen: (value) => { root.model.action = value; }
        }

        InboxRuleText {
            width: root.width
            text: root.model.actionHelp
            leading: InboxRulesMetrics.helpLineSpacing
            color: Theme.page.tertiaryText
        }

        InboxRuleCategoryChooser {
            width: root.width
            visible: root.model.showsCategoryChooser
            model: root.model
        }
    }
}
