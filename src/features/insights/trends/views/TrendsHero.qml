pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Insights

// The trends tab's comparison card: the window and its comparison period with the basis toggle,
// the window pills, the headline total with its change, the metric toggle with the legend over
// the comparison chart and its caption, and the four stat cells under a divider.
PageHeroCard {
    id: hero

    required property TrendsTabModel model

    objectName: "trends-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: hero.model.heroAccessibleLabel

    Column {
        id: column

        width: parent.width
        spacing: TrendsMetrics.heroSpacing

        Item {
            width: column.width
            implicitHeight: Math.max(headerLabel.implicitHeight, basisToggle.height)

            AnalyticsHeroLabel {
                id: headerLabel

                objectName: "trendsHeroHeader"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - basisToggle.width - TrendsMetrics.heroHeaderSpacing)
                text: hero.model.heroHeader
            }

            PageSegmentedToggle {
                id: basisToggle

                objectName: "trendsBasisToggle"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                options: hero.model.basisOptions
                selection: hero.model.basisSelection
                accessibilityLabel: qsTr("Compare against")
                onSelected: (value) => hero.model.chooseBasis(value)
            }
        }

        PageFilterPillGroup {
            objectName: "trendsWindowPills"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Comparison window")

            Repeater {
                model: hero.model.windowPills

                PageFilterPill {
                    required property string key
                    required property int windowId
                    required property string label
                    required property bool selected

                    objectName: "trendsWindow-" + key
                    text: label
                    tone: PageTone.Muted
                    isSelected: selected
                    onClicked: hero.model.chooseWindow(windowId)
                }
            }
        }

        Item {
            width: column.width
            implicitHeight: Math.max(lead.implicitHeight, trail.implicitHeight)

            Column {
                id: lead

                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: Math.max(0, parent.width - trail.width - TrendsMetrics.headlineSpacing)
                spacing: TrendsMetrics.headlineLeadSpacing

                Text {
                    objectName: "trendsHeroAmount"
                    width: lead.width
                    text: hero.model.amountText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    // The font is sized in points, so the floor is too.
                    minimumPointSize: font.pointSize * TrendsMetrics.amountMinimumScale
                    color: Theme.page.ink
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                        TrendsMetrics.amountSize / PageMetrics.displayDrawnScale, Font.DemiBold, true),
                        TrendsMetrics.amountTracking)
                }

                Text {
                    objectName: "trendsHeroMetricLine"
                    width: lead.width
                    text: hero.model.metricLine
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    color: Theme.page.secondaryText
                    font: Theme.manrope(TrendsMetrics.heroLineSize, Font.Normal)
                }
            }

            Column {
                id: trail

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                spacing: TrendsMetrics.headlineTrailSpacing

                Text {
                    objectName: "trendsHeroChange"
                    anchors.right: parent.right
                    text: hero.model.changeText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.toneColor(hero.model.changeTone)
                    font: Theme.displayFontSized(Theme.Title2, TrendsMetrics.changeSize / PageMetrics.displayDrawnScale,
                                                 Font.DemiBold, true)
                }

                Text {
                    objectName: "trendsHeroWas"
                    anchors.right: parent.right
                    text: hero.model.wasLine
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.tertiaryText
                    font: Theme.manrope(TrendsMetrics.heroLineSize, Font.Normal)
                }
            }
        }

        Column {
            width: column.width
            spacing: TrendsMetrics.chartBlockSpacing

            Item {
                width: column.width
                implicitHeight: Math.max(metricToggle.height, legend.implicitHeight)

                PageSegmentedToggle {
                    id: metricToggle

                    objectName: "trendsMetricToggle"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    options: hero.model.metricOptions
                    selection: hero.model.metric
                    accessibilityLabel: qsTr("Chart metric")
                    onSelected: (value) => hero.model.chooseMetric(value)
                }

                Row {
                    id: legend

                    objectName: "trendsHeroLegend"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: TrendsMetrics.legendSpacing

                    AnalyticsLegendKey {
                        color: AnalyticsPalette.trendMetricColor(hero.model.metric)
                        label: hero.model.currentRangeLabel
                        labelFont: Theme.manrope(TrendsMetrics.legendTextSize, Font.Normal)
                        labelColor: Theme.page.tertiaryText
                    }

                    AnalyticsLegendKey {
                        color: AnalyticsPalette.inkColor(TrendsMetrics.comparisonOpacity)
                        label: hero.model.comparisonRangeLabel
                        labelFont: Theme.manrope(TrendsMetrics.legendTextSize, Font.Normal)
                        labelColor: Theme.page.tertiaryText
                    }
                }
            }

            TrendComparisonChart {
                objectName: "trendsHeroChart"
                width: column.width
                height: TrendsMetrics.heroChartHeight
                model: hero.model.chart
            }

            Text {
                objectName: "trendsHeroCaption"
                width: column.width
                text: hero.model.caption
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: Theme.page.tertiaryText
                font: Theme.manrope(TrendsMetrics.captionSize, Font.Normal)
            }
        }

        Item {
            width: column.width
            implicitHeight: TrendsMetrics.statTopPadding + stats.implicitHeight

            Rectangle {
                width: parent.width
                height: PageMetrics.rowDividerHeight
                color: Theme.page.divider
            }

            RowLayout {
                id: stats

                objectName: "trendsHeroStats"
                y: TrendsMetrics.statTopPadding
                width: parent.width
                spacing: TrendsMetrics.statColumnSpacing

                Repeater {
                    model: hero.model.statCells

                    TrendsHeroStatCell {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                    }
                }
            }
        }
    }
}
