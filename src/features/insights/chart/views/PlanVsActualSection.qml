pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Plan vs actual · by month": the chart of the recent months with its legend, or a hint when
// there is nothing to chart.
PageSection {
    id: section

    required property PlanVsActualChartModel model

    objectName: "planVsActualSection"
    title: section.model.title
    topPadding: Kit.sectionTopPadding

    Item {
        visible: section.model.isEmpty
        width: section.width
        height: visible ? hint.implicitHeight + 2 * PlanVsActualMetrics.hintVerticalPadding : 0

        Text {
            id: hint

            objectName: "planVsActualEmpty"
            y: PlanVsActualMetrics.hintVerticalPadding
            width: parent.width
            text: section.model.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(PlanVsActualMetrics.hintTextSize, Font.Normal)
            color: Theme.page.tertiaryText
        }
    }

    Column {
        visible: !section.model.isEmpty
        width: section.width
        topPadding: PlanVsActualMetrics.contentTopPadding
        spacing: PlanVsActualMetrics.contentSpacing

        PlanVsActualChart {
            id: chart

            width: parent.width
            height: implicitHeight
            model: section.model
        }

        Row {
            objectName: "planVsActualLegend"
            spacing: PlanVsActualMetrics.legendSpacing

            Repeater {
                model: section.model.legend

                delegate: AnalyticsLegendKey {
                    required property var modelData

                    color: chart.toneColor(modelData.tone)
                    label: modelData.label
                    labelFont: Theme.manrope(PlanVsActualMetrics.legendTextSize, Font.Normal)
                    labelColor: Theme.page.tertiaryText
                }
            }
        }
    }
}
