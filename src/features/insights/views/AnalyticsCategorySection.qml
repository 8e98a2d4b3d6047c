pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Spending by category": a row per slice (share, budget standing, counting amount, change
// chip; a category opens its panel, the aggregate does nothing), or the empty text, and the
// refunds row when refunds outweigh spending.
PageSection {
    id: section

    required property AnalyticsCategorySectionModel model

    signal categoryOpened(string categoryId)

    objectName: "analytics-category-breakdown"
    title: section.model.values.title
    topPadding: Kit.sectionTopPadding

    trailing: PageTweenedMoney {
        objectName: "categoryTotal"
        visible: section.model.values.hasTotal
        value: section.model.values.total
        moneyStyle: PageMoneyStyle.Full
        maximumLineCount: 1
        font: section.trailingFont
        color: section.trailingColor
    }

    Repeater {
        model: section.model.rows

        Item {
            id: entry

            required property string key
            required property int kind
            required property string categoryId
            required property string title
            required property string subtitle
            required property string emoji
            required property string colorText
            required property real amount
            required property string trailingText
            required property bool hasChip
            required property string chipText
            required property bool chipIsUp
            required property string chipDescription
            required property bool showsDivider

            readonly property bool isSlice: entry.kind === AnalyticsOverviewModel.Slice

            objectName: "category-row-" + entry.key
            width: section.width
            implicitHeight: entry.isSlice ? sliceRow.implicitHeight : plainRow.implicitHeight

            PageRow {
                id: sliceRow

                visible: entry.isSlice
                width: parent.width
                interactive: entry.categoryId !== ""
                chevron: entry.categoryId !== ""
                title: entry.title
                subtitle: entry.subtitle
                showsDivider: entry.showsDivider
                hasTrailingSubtitle: entry.hasChip
                onActivated: section.categoryOpened(entry.categoryId)

                leading: PageRowEmoji {
                    emoji: entry.emoji
                    color: AnalyticsPalette.chartCategoryColor(entry.colorText)
                }

                trailing: PageTweenedMoney {
                    value: entry.amount
                    moneyStyle: PageMoneyStyle.Full
                    maximumLineCount: 1
                    font: sliceRow.trailingFont
                    color: sliceRow.trailingColor
                }

                trailingSubtitle: AnalyticsChangeChipView {
                    objectName: "categoryChip"
                    visible: entry.hasChip
                    text: entry.chipText
                    isUp: entry.chipIsUp
                    description: entry.chipDescription
                }
            }

            // The empty text and the refunds row: plain rows without badge or action.
            PageRow {
                id: plainRow

                visible: !entry.isSlice
                width: parent.width
                title: entry.title
                subtitle: entry.subtitle
                trailingText: entry.trailingText
                showsDivider: entry.showsDivider
            }
        }
    }
}
