pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Spending by category": up to five categories with their budget and pace bar, or one
// message row while loading or when nothing was spent.
PageSection {
    id: section

    property alias model: repeater.model
    property string message
    property bool isLoading: false

    signal opened(int row)

    objectName: "spending-by-category"
    title: qsTr("Spending by category")
    actionLabel: qsTr("All")

    PageMessageRow {
        visible: section.message !== ""
        width: section.width
        text: section.message
        weight: section.isLoading ? Font.Normal : Font.Medium
    }

    Repeater {
        id: repeater

        PageRow {
            id: spendingRow

            required property int index
            required property string itemId
            required property string icon
            required property string categoryColor
            required property string actualText
            required property string budgetText
            required property bool hasBudget
            required property string amountTone
            required property bool showsSetBudget
            required property real barValue
            required property real barMax
            required property string barTone
            required property string barLabel
            required property string barValueText
            required title
            required accessibilityLabel
            required showsDivider

            objectName: "spending-" + itemId
            width: section.width
            interactive: true
            hasExtra: true
            trailingSubtitleText: showsSetBudget ? qsTr("Set budget") : ""
            trailingSubtitleFont: Theme.manrope(12, Font.Bold)
            trailingSubtitleColor: Theme.page.link
            onActivated: section.opened(index)

            leading: PageRowEmoji {
                emoji: spendingRow.icon
                color: Theme.colorFromHex(spendingRow.categoryColor, Theme.page.toneColor(PageTone.Muted))
            }

            trailing: Row {
                spacing: spendingRow.hasBudget ? 0 : Kit.spacingLabel

                Text {
                    id: actual

                    text: spendingRow.actualText
                    textFormat: Text.PlainText
                    color: Theme.page.namedColor(spendingRow.amountTone)
                    font: spendingRow.trailingFont
                }

                Text {
                    anchors.baseline: actual.baseline
                    text: spendingRow.hasBudget ? spendingRow.budgetText : qsTr("no budget")
                    textFormat: Text.PlainText
                    color: spendingRow.hasBudget ? Theme.page.tertiaryText : Theme.page.toneColor(PageTone.Warning)
                    font: spendingRow.hasBudget ? spendingRow.trailingFont : Theme.manrope(12, Font.Bold)
                }
            }

            extra: PagePaceBar {
                width: parent ? parent.width : 0
                value: spendingRow.barValue
                max: spendingRow.barMax
                tone: spendingRow.barTone === "" ? -1 : PageKitRules.toneNamed(spendingRow.barTone)
                label: spendingRow.barLabel
                valueText: spendingRow.barValueText
            }
        }
    }
}
