pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// How the plan plays out: the time to zero, the debt-free month and interest, what 100 more a
// month would change, and the chart. Dimmed while it rests on placeholders.
Column {
    id: timeline

    required property DebtPageModel model
    readonly property var values: timeline.model.timeline.values

    objectName: "debt-payoff-timeline"
    opacity: timeline.values.isEstimate ? DebtMetrics.timelineEstimateOpacity : 1
    Accessible.role: Accessible.Grouping

    Item {
        width: timeline.width
        height: header.implicitHeight + Kit.sectionTopPadding + DebtMetrics.timelineBottomPadding

        Text {
            id: header

            y: Kit.sectionTopPadding
            text: timeline.values.header
            textFormat: Text.PlainText
            font.family: Theme.manrope(DebtMetrics.timelineHeaderSize, Font.Black).family
            font.pixelSize: DebtMetrics.timelineHeaderSize
            font.weight: Font.Black
            font.letterSpacing: DebtMetrics.timelineHeaderTracking
            color: Theme.page.secondaryText
            Accessible.role: Accessible.Heading
        }

        Text {
            anchors.right: parent.right
            anchors.baseline: header.baseline
            text: timeline.values.toZeroText
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2, DebtMetrics.timelineToZeroSize / DebtMetrics.displayDrawnScale, Font.Bold, true)
            color: Theme.page.ink
        }
    }

    Text {
        width: timeline.width
        bottomPadding: DebtMetrics.timelineTextBottomPadding
        wrapMode: Text.WordWrap
        text: timeline.values.headline
        textFormat: Text.PlainText
        font: Theme.manrope(DebtMetrics.timelineTextSize, Font.Normal)
        color: Theme.page.secondaryText
    }

    Row {
        objectName: "debt-nudge"
        visible: timeline.values.showsNudge
        width: timeline.width
        bottomPadding: DebtMetrics.timelineTextBottomPadding
        spacing: DebtMetrics.nudgeSpacing

        LucideIcon {
            name: "arrow-right"
            size: DebtMetrics.nudgeIconSize
            color: Theme.page.positive
            Accessible.ignored: true
        }

        Text {
            width: parent.width - DebtMetrics.nudgeIconSize - DebtMetrics.nudgeSpacing
            wrapMode: Text.WordWrap
            text: timeline.values.nudgeText
            textFormat: Text.PlainText
            font: Theme.manrope(DebtMetrics.timelineTextSize, Font.Normal)
            color: Theme.page.positive
        }
    }

    DebtPayoffChart {
        width: timeline.width
        chart: timeline.model.chart
    }
}
