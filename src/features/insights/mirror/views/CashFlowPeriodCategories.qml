pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "By category · <period>": the period's total in the header, then one row per category with its
// share of the spending; a row with a category opens it.
PageSection {
    id: section

    required property CashFlowPeriodCategoriesModel model

    objectName: "cashFlowPeriodCategories"
    title: section.model.title
    topPadding: Kit.sectionTopPadding
    trailingText: section.model.totalText

    Repeater {
        model: section.model.rows

        delegate: PageRow {
            id: entry

            required property int index
            required property string key
            required title
            required subtitle
            required property string emoji
            required property string color
            required property string amount
            required property bool opens
            required showsDivider

            objectName: "cashFlowCategory-" + entry.key
            width: section.width
            interactive: entry.opens
            chevron: entry.opens
            trailingText: entry.amount
            onActivated: section.model.open(entry.index)
            leading: PageRowEmoji {
                emoji: entry.emoji
                color: AnalyticsPalette.chartCategoryColor(entry.color)
            }
        }
    }
}
