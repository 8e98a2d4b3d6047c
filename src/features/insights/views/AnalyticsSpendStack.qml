pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Insights

// The month's spending split by category: a 10-point bar of segments 3 points apart (none
// thinner than 3, the overflow cut at the end) and a two-column legend with counting amounts.
Column {
    id: stack

    required property AnalyticsHeroModel hero

    spacing: AnalyticsMetrics.stackSpacing

    function segmentColor(colorText: string, isRest: bool): color {
        return isRest ? DesktopControls.withOpacity(AnalyticsPalette.slate, AnalyticsMetrics.stackRestOpacity)
                      : AnalyticsPalette.chartCategoryColor(colorText);
    }

    Item {
        id: bar

        objectName: "spendStackBar"
        width: stack.width
        height: AnalyticsMetrics.stackBarHeight
        Accessible.role: Accessible.Graphic
        Accessible.name: stack.hero.values.stackLabel

        // The bar's ends are round, the row cut at its end when the slivers overflow.
        Item {
            anchors.fill: parent
            clip: true

            Row {
                spacing: AnalyticsMetrics.stackSegmentGap

                Repeater {
                    model: stack.hero.stack

                    // Only the bar's two ends are round: an end segment draws a wider rounded
                    // rectangle and cuts its inner side off.
                    Item {
                        id: segment

                        required property int index
                        required property string colorText
                        required property bool isRest
                        required property real share

                        readonly property bool first: segment.index === 0
                        readonly property bool last: segment.index === stack.hero.stack.count - 1
                        readonly property real inner: AnalyticsMetrics.stackBarRadius

                        width: stack.hero.segmentWidth(bar.width, stack.hero.stack.count, segment.share,
                                                       AnalyticsMetrics.stackSegmentGap, AnalyticsMetrics.stackSegmentMinimum)
                        height: bar.height
                        clip: true
                        Accessible.ignored: true

                        Rectangle {
                            x: segment.first ? 0 : -segment.inner
                            width: segment.width + (segment.first ? 0 : segment.inner) + (segment.last ? 0 : segment.inner)
                            height: segment.height
                            radius: segment.first || segment.last ? AnalyticsMetrics.stackBarRadius : 0
                            color: stack.segmentColor(segment.colorText, segment.isRest)
                        }
                    }
                }
            }
        }
    }

    GridLayout {
        id: legend

        width: stack.width
        columns: 2
        columnSpacing: AnalyticsMetrics.legendColumnSpacing
        rowSpacing: AnalyticsMetrics.legendRowSpacing
        Accessible.ignored: true

        Repeater {
            model: stack.hero.stack

            RowLayout {
                id: entry

                required property string name
                required property real amount
                required property string colorText
                required property bool isRest

                objectName: "spendLegendItem"
                Layout.fillWidth: true
                Layout.preferredWidth: (legend.width - legend.columnSpacing) / 2
                spacing: AnalyticsMetrics.legendItemSpacing

                Rectangle {
                    implicitWidth: AnalyticsMetrics.legendDotSize
                    implicitHeight: AnalyticsMetrics.legendDotSize
                    radius: width / 2
                    color: stack.segmentColor(entry.colorText, entry.isRest)
                }

                Text {
                    Layout.fillWidth: true
                    text: entry.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.manrope(AnalyticsMetrics.legendNameSize, Font.Normal)
                    color: Theme.page.secondaryText
                }

                PageTweenedMoney {
                    value: entry.amount
                    moneyStyle: PageMoneyStyle.Whole
                    font: Theme.displayFontSized(Theme.Title2, AnalyticsMetrics.legendAmountSize / PageMetrics.displayDrawnScale,
                                                 Font.Normal, true)
                    color: Theme.page.ink
                }
            }
        }
    }
}
