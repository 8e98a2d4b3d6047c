pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Inbox

// The new rule's right-hand column: the preview, the switch for confirmed transactions, what
// saving does, the save button at the foot and, after a save, how its run goes.
ColumnLayout {
    id: root

    required property InboxRulesModel model

    spacing: InboxRulesMetrics.columnSpacing

    InboxRulePreviewBlock {
        Layout.fillWidth: true
        model: root.model
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: InboxRulesMetrics.applyRowSpacing

        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: InboxRulesMetrics.applyTextSpacing

            InboxRuleText {
                width: parent.width
                text: qsTr("Also update transactions you’ve already confirmed")
                size: InboxRulesMetrics.stepTitleSize
                weight: Font.Bold
                color: Theme.page.ink
            }

            InboxRuleText {
                width: parent.width
                text: root.model.applyStateText
                leading: InboxRulesMetrics.helpLineSpacing
                color: Theme.page.tertiaryText
            }
        }

        InboxRuleSwitch {
            objectName: "inbox-rule-apply-switch"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: InboxRulesMetrics.switchTop
            label: qsTr("Also update transactions you’ve already confirmed")
            checked: root.model.applyToHistory
            onToggled: root.model.applyToHistory = checked
        }
    }

    InboxRuleText {
        Layout.fillWidth: true
        text: qsTr("Saving applies the rule to new transactions and changes matching ones nobody has confirmed yet (waiting in the "
                   + "Inbox or filed automatically). Sealed months, split transactions, and transfers are left alone.")
        leading: InboxRulesMetrics.helpLineSpacing
        color: Theme.page.tertiaryText
    }

    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 0
    }

    InboxSaveRuleButton {
        objectName: "inbox-save-rule"
        Layout.fillWidth: true
        isSaving: root.model.isSaving
        isDisabled: !root.model.canSave
        onClicked: root.model.save()
    }

    InboxRuleText {
        objectName: "inbox-rule-saved-run"
        Layout.fillWidth: true
        visible: root.model.showsSavedRun
        text: root.model.savedRunText
        leading: InboxRulesMetrics.helpLineSpacing
        color: Theme.page.toneColor(root.model.savedRunTone)
    }
}
