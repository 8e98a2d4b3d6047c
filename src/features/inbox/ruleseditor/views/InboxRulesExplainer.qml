pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// How rules relate to what Fenlark learns by itself: fixing a transaction is the faster way,
// and a rule is for when that keeps failing.
Column {
    id: root

    PageSection {
        width: root.width
        title: qsTr("Faster way")
        topPadding: InboxRulesMetrics.explainerTop

        PageRow {
            width: root.width
            title: qsTr("Fix the category on any transaction")
            subtitle: qsTr("From the Inbox or Transactions")
            showsDivider: true
            leading: InboxStepNumber {
                n: 1
            }
        }

        PageRow {
            width: root.width
            title: qsTr("Fenlark follows your fix")
            subtitle: qsTr("Similar transactions file the same way from then on")
            showsDivider: true
            leading: InboxStepNumber {
                n: 2
            }
        }

        PageRow {
            width: root.width
            title: qsTr("Add a rule only when it keeps getting it wrong")
            subtitle: qsTr("A rule here always wins")
            leading: PageRowIcon {
                lucide: "sparkles"
                tone: PageTone.Muted
            }
        }
    }

    InboxRuleText {
        topPadding: InboxRulesMetrics.explainerNoteTop
        width: root.width
        text: qsTr("Fenlark keeps learning from your fixes in the background. That learning stays automatic and isn’t listed here.")
        leading: InboxRulesMetrics.helpLineSpacing
        color: Theme.page.tertiaryText
    }
}
