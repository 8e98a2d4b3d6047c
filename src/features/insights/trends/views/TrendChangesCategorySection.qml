pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Where spending moved" (or income): the type and order pills, then a row per category with
// its change, each opening its category, the empty row, and "Show all" for a long list.
PageSection {
    id: section

    required property TrendChangesModel model

    objectName: "trends-category-changes"
    title: section.model.categoryTitle
    topPadding: TrendsMetrics.changesTopPadding

    PageFilterPillGroup {
        objectName: "trendsCategoryPills"
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Category type and order")

        PageFilterPill {
            objectName: "trendsCategoryExpense"
            text: qsTr("Spending")
            isSelected: section.model.categoryType === TrendChangesModel.Expense
            onClicked: section.model.chooseCategoryType(TrendChangesModel.Expense)
        }

        PageFilterPill {
            objectName: "trendsCategoryIncome"
            text: qsTr("Income")
            isSelected: section.model.categoryType === TrendChangesModel.Income
            onClicked: section.model.chooseCategoryType(TrendChangesModel.Income)
        }

        Item {
            width: TrendsMetrics.changesSeparatorWidth + 2 * TrendsMetrics.changesSeparatorPaddingH
            height: Kit.filterPillHeight
            Accessible.ignored: true

            Rectangle {
                x: TrendsMetrics.changesSeparatorPaddingH
                anchors.verticalCenter: parent.verticalCenter
                width: TrendsMetrics.changesSeparatorWidth
                height: TrendsMetrics.changesSeparatorHeight
                color: Theme.page.divider
            }
        }

        PageFilterPill {
            objectName: "trendsCategoryByChange"
            text: qsTr("Biggest change")
            isSelected: !section.model.sortBySize
            onClicked: section.model.chooseSortBySize(false)
        }

        PageFilterPill {
            objectName: "trendsCategoryBySize"
            text: qsTr("Largest")
            isSelected: section.model.sortBySize
            onClicked: section.model.chooseSortBySize(true)
        }
    }

    Repeater {
        model: section.model.categoryRows

        Item {
            id: entry

            required property string key
            required property int kind
            required property string categoryId
            required property string title
            required property string subtitle
            required property string emoji
            required property string colorText
            required property string amountText
            required property string changeText
            required property int tone
            required property bool showsDivider

            objectName: "trendsCategoryRow-" + entry.key
            width: section.width
            implicitHeight: entry.kind === TrendChangesModel.Category ? categoryRow.implicitHeight
                          : entry.kind === TrendChangesModel.Toggle ? toggleRow.implicitHeight : emptyRow.implicitHeight

            PageRow {
                id: categoryRow

                visible: entry.kind === TrendChangesModel.Category
                width: parent.width
                interactive: true
                chevron: true
                title: entry.title
                subtitle: entry.subtitle
                trailingText: entry.amountText
                trailingSubtitleText: entry.changeText
                trailingSubtitleFont: Theme.displayFontSized(Theme.Title2,
                    TrendsMetrics.changesChangeSize / PageMetrics.displayDrawnScale, Font.Bold, true)
                trailingSubtitleColor: Theme.page.toneColor(entry.tone)
                showsDivider: entry.showsDivider
                onActivated: section.model.openCategory(entry.categoryId)

                leading: PageRowEmoji {
                    emoji: entry.emoji
                    color: AnalyticsPalette.chartCategoryColor(entry.colorText)
                }
            }

            PageRow {
                id: toggleRow

                objectName: "trendsCategoryToggle"
                visible: entry.kind === TrendChangesModel.Toggle
                width: parent.width
                interactive: true
                title: entry.title
                titleColor: Theme.page.link
                onActivated: section.model.toggleExpanded()
            }

            PageRow {
                id: emptyRow

                visible: entry.kind === TrendChangesModel.Empty
                width: parent.width
                title: entry.title
            }
        }
    }
}
