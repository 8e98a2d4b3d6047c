pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// "Auto-categorized": the newest transactions filed without asking, each opening its
// transaction, with "See all" leading to the ledger.
PageSection {
    id: section

    required property InboxPageModel model

    objectName: "inbox-auto-categorized"
    title: qsTr("Auto-categorized")
    topPadding: Kit.sectionTopPadding
    actionLabel: qsTr("See all")
    onActionTriggered: section.model.showAllTransactions()

    Repeater {
        model: section.model.autoCategorized

        delegate: Item {
            id: entry

            required property string transactionId
            required property string title
            required property string subtitle
            required property string accessibilityLabel
            required property string emoji
            required property bool hasColor
            required property color color
            required property string amountText
            required property bool isPositive
            required property bool showsDivider

            objectName: "inbox-auto-" + entry.transactionId
            width: section.width
            height: row.height

            PageRow {
                id: row

                width: entry.width
                interactive: true
                title: entry.title
                subtitle: entry.subtitle
                accessibilityLabel: entry.accessibilityLabel
                trailingText: entry.amountText
                trailingColor: entry.isPositive ? Theme.page.toneColor(PageTone.Positive) : Theme.page.ink
                showsDivider: entry.showsDivider
                onActivated: section.model.openTransaction(entry.transactionId)
                leading: PageRowEmoji {
                    emoji: entry.emoji
                    color: entry.hasColor ? entry.color : Theme.page.toneColor(PageTone.Muted)
                }
            }
        }
    }
}
