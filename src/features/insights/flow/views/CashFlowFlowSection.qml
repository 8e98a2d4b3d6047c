pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Where money moved": the month's flow chart with the caption keying its percentages and the
// footnote under it, or the no-movement text when no money moved. The chart is read as one image
// by its summary sentence.
PageSection {
    id: section

    required property CashFlowFlowSectionModel model

    objectName: section.model.values.accessibilityIdentifier
    title: section.model.values.title
    topPadding: Kit.sectionTopPadding

    trailing: Text {
        objectName: "cashFlowFlowCaption"
        visible: text !== ""
        text: section.model.values.caption
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: Theme.manrope(FlowMetrics.captionSize, Font.Medium)
        color: Theme.page.tertiaryText
    }

    Item {
        visible: !section.model.values.hasNodes
        width: section.width
        height: visible ? emptyText.implicitHeight + 2 * FlowMetrics.emptyVerticalPadding : 0

        Text {
            id: emptyText

            objectName: "cashFlowFlowEmpty"
            y: FlowMetrics.emptyVerticalPadding
            width: parent.width
            text: section.model.values.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(Kit.emptyTextSize, Font.Normal)
            color: Theme.page.tertiaryText
        }
    }

    Column {
        visible: section.model.values.hasNodes
        width: section.width
        topPadding: FlowMetrics.chartTopPadding

        SankeyChart {
            width: parent.width
            height: implicitHeight
            model: section.model.chart
            Accessible.role: Accessible.Graphic
            Accessible.name: section.model.values.summary
        }

        Text {
            objectName: "cashFlowFlowFootnote"
            width: parent.width
            topPadding: FlowMetrics.footnoteTopPadding
            text: section.model.values.footnote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(FlowMetrics.footnoteSize, Font.Normal)
            color: Theme.page.tertiaryText
        }
    }
}
