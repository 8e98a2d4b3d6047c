pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Over time · income vs spending": the range dropdown beside the title, then either the
// loading placeholder or the range's net, its income and spending as the mirror chart, a pill
// per period and the picked period's categories.
Column {
    id: section

    required property TrendsOverTimeModel model

    objectName: "trends-over-time"

    Item {
        id: header

        width: section.width
        height: Math.max(title.implicitHeight, controls.height + TrendsOverTimeMetrics.controlsTopPadding)

        PageSection {
            id: title

            anchors.bottom: parent.bottom
            width: Math.max(0, header.width - controls.width - TrendsOverTimeMetrics.trendsOverTimeHeaderSpacing)
            title: section.model.title
            topPadding: Kit.sectionTopPadding
        }

        OverTimeRangeControls {
            id: controls

            anchors.right: parent.right
            anchors.bottom: parent.bottom
            model: section.model
        }
    }

    Column {
        objectName: "trendsOverTimeLoading"
        visible: section.model.isLoading
        width: section.width
        topPadding: TrendsOverTimeMetrics.loadingTopPadding
        spacing: TrendsOverTimeMetrics.loadingSpacing
        Accessible.role: Accessible.StaticText
        Accessible.name: section.model.loadingLabel

        CashFlowSkeletonBar {
            w: TrendsOverTimeMetrics.loadingFigureWidth
            h: TrendsOverTimeMetrics.loadingFigureHeight
            r: TrendsOverTimeMetrics.loadingBlockRadius
            Accessible.ignored: true
        }

        CashFlowSkeletonBar {
            w: TrendsOverTimeMetrics.loadingLineWidth
            h: TrendsOverTimeMetrics.loadingLineHeight
            r: TrendsOverTimeMetrics.loadingBlockRadius
            opacity: TrendsOverTimeMetrics.loadingLineOpacity
            Accessible.ignored: true
        }

        Item {
            width: section.width
            height: TrendsOverTimeMetrics.loadingChartHeight + TrendsOverTimeMetrics.loadingChartExtraTop
            Accessible.ignored: true

            CashFlowSkeletonBar {
                y: TrendsOverTimeMetrics.loadingChartExtraTop
                w: section.width
                h: TrendsOverTimeMetrics.loadingChartHeight
                r: TrendsOverTimeMetrics.loadingChartRadius
                opacity: TrendsOverTimeMetrics.loadingChartOpacity
            }
        }
    }

    Column {
        id: content

        visible: !section.model.isLoading
        width: section.width

        Column {
            objectName: "trendsOverTimeSummary"
            width: content.width
            topPadding: TrendsOverTimeMetrics.summaryTopPadding
            bottomPadding: TrendsOverTimeMetrics.summaryBottomPadding
            spacing: TrendsOverTimeMetrics.summarySpacing

            Row {
                spacing: TrendsOverTimeMetrics.netSpacing

                PageTweenedMoney {
                    id: net

                    objectName: "trendsOverTimeNet"
                    value: section.model.net
                    moneyStyle: PageMoneyStyle.Headline
                    font: Theme.displayFontSized(Theme.Title2,
                                                 TrendsOverTimeMetrics.netFigureSize / PageMetrics.displayDrawnScale,
                                                 Font.DemiBold, true)
                    color: Theme.page.toneColor(section.model.netTone)
                }

                Text {
                    objectName: "trendsOverTimeNetCaption"
                    anchors.baseline: net.baseline
                    text: section.model.netCaption
                    textFormat: Text.PlainText
                    font: Theme.manrope(TrendsOverTimeMetrics.summaryTextSize, Font.Normal)
                    color: Theme.page.secondaryText
                }
            }

            Text {
                objectName: "trendsOverTimeNoComparison"
                visible: !section.model.hasComparison
                width: content.width
                text: section.model.noComparisonText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.manrope(TrendsOverTimeMetrics.summaryTextSize, Font.Normal)
                color: Theme.page.tertiaryText
            }

            Row {
                objectName: "trendsOverTimeComparison"
                visible: section.model.hasComparison
                Accessible.role: Accessible.StaticText
                Accessible.name: section.model.comparisonLead + section.model.comparisonNet + section.model.comparisonTail

                Text {
                    id: lead

                    text: section.model.comparisonLead
                    textFormat: Text.PlainText
                    font: Theme.manrope(TrendsOverTimeMetrics.summaryTextSize, Font.Normal)
                    color: Theme.page.tertiaryText
                }

                Text {
                    objectName: "trendsOverTimeComparisonNet"
                    anchors.baseline: lead.baseline
                    text: section.model.comparisonNet
                    textFormat: Text.PlainText
                    font: Theme.displayFontSized(Theme.Title2,
                                                 TrendsOverTimeMetrics.summaryTextSize / PageMetrics.displayDrawnScale,
                                                 Font.Normal, false)
                    color: Theme.page.ink
                }

                Text {
                    anchors.baseline: lead.baseline
                    text: section.model.comparisonTail
                    textFormat: Text.PlainText
                    font: Theme.manrope(TrendsOverTimeMetrics.summaryTextSize, Font.Normal)
                    color: Theme.page.tertiaryText
                }
            }
        }

        CashFlowMirrorChart {
            objectName: "trends-over-time-chart"
            width: content.width
            height: implicitHeight
            model: section.model.chart
        }

        Flickable {
            id: periods

            objectName: "trendsOverTimePeriods"
            visible: section.model.pills.count > 0
            x: -TrendsOverTimeMetrics.pillsOutset
            width: content.width + 2 * TrendsOverTimeMetrics.pillsOutset
            height: pills.implicitHeight + TrendsOverTimeMetrics.pillsTopPadding
            contentWidth: pills.implicitWidth
            contentHeight: height
            flickableDirection: Flickable.HorizontalFlick
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.role: Accessible.Grouping
            Accessible.name: section.model.pillsLabel

            PageFilterPillGroup {
                id: pills

                y: TrendsOverTimeMetrics.pillsTopPadding
                leftPadding: TrendsOverTimeMetrics.pillsInset
                rightPadding: TrendsOverTimeMetrics.pillsInset

                Repeater {
                    model: section.model.pills

                    delegate: PageFilterPill {
                        id: pill

                        required property string key
                        required property string label
                        required isSelected

                        objectName: "trendsOverTimePill-" + pill.key
                        text: pill.label
                        tone: PageTone.Muted
                        onClicked: section.model.pick(pill.key)
                    }
                }
            }
        }

        Text {
            objectName: "trendsOverTimeHint"
            visible: section.model.detail === TrendsOverTimeModel.Hint
            width: content.width
            topPadding: TrendsOverTimeMetrics.hintSpace
            bottomPadding: TrendsOverTimeMetrics.hintSpace
            text: section.model.detailText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(TrendsOverTimeMetrics.hintTextSize, Font.Normal)
            color: Theme.page.tertiaryText
        }

        Text {
            objectName: "trends-over-time-empty"
            visible: section.model.detail === TrendsOverTimeModel.NoSpending
            width: content.width
            topPadding: TrendsOverTimeMetrics.emptySpace
            bottomPadding: TrendsOverTimeMetrics.emptySpace
            text: section.model.detailText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.manrope(TrendsOverTimeMetrics.trendsOverTimeEmptyTextSize, Font.Normal)
            color: Theme.page.tertiaryText
        }

        CashFlowPeriodCategories {
            visible: section.model.detail === TrendsOverTimeModel.Categories
            width: content.width
            model: section.model.categories
        }
    }
}
