pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Week by week": the month's weeks as a mirror chart, a pill per week, and the chosen week's
// categories (or why there are none). Choosing a pill or a bar asks the owner for that week.
PageSection {
    id: section

    required property CashFlowWeekByWeekModel model

    objectName: "cash-flow-weeks"
    title: section.model.title
    topPadding: Kit.sectionTopPadding

    trailing: Text {
        objectName: "cashFlowWeeksRange"
        text: section.model.rangeText
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Theme.manrope(CashFlowMirrorMetrics.rangeTextSize, Font.Medium)
        color: Theme.page.tertiaryText
    }

    Item {
        width: section.width
        height: CashFlowMirrorMetrics.chartTopSpace
    }

    CashFlowMirrorChart {
        width: section.width
        height: implicitHeight
        model: section.model.chart
    }

    PageFilterPillGroup {
        objectName: "cashFlowWeekPills"
        visible: section.model.pills.count > 0
        topPadding: PageMetrics.pillGroupPaddingV + CashFlowMirrorMetrics.pillsTopSpace
        Accessible.role: Accessible.Grouping
        Accessible.name: section.model.pillsLabel

        Repeater {
            model: section.model.pills

            delegate: PageFilterPill {
                id: pill

                required property string key
                required property string label
                required isSelected

                objectName: "cashFlowWeekPill-" + pill.key
                text: pill.label
                tone: PageTone.Muted
                onClicked: section.model.select(pill.key)
            }
        }
    }

    Text {
        objectName: "cashFlowWeekHint"
        visible: section.model.detail === CashFlowWeekByWeekModel.Hint
        width: section.width
        topPadding: CashFlowMirrorMetrics.hintSpace
        bottomPadding: CashFlowMirrorMetrics.hintSpace
        text: section.model.detailText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(CashFlowMirrorMetrics.hintTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    Text {
        objectName: "cashFlowWeekNoSpending"
        visible: section.model.detail === CashFlowWeekByWeekModel.NoSpending
        width: section.width
        topPadding: CashFlowMirrorMetrics.noSpendingSpace
        bottomPadding: CashFlowMirrorMetrics.noSpendingSpace
        text: section.model.detailText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(CashFlowMirrorMetrics.noSpendingTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    CashFlowPeriodCategories {
        visible: section.model.detail === CashFlowWeekByWeekModel.Categories
        width: section.width
        model: section.model.categories
    }
}
