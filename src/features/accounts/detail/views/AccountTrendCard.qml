pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Accounts.Detail

// The balance trend card: the title, the chart (or its placeholder or message) with the hovered
// point's read-out, and the range pills.
AccountDetailCard {
    id: card

    required property AccountTrendCardModel trend

    objectName: "accounts-detail-trend"

    Column {
        width: parent.width
        spacing: AccountDetailMetrics.trendSpacing

        Text {
            objectName: "accounts-detail-trend-title"
            text: card.trend.title
            textFormat: Text.PlainText
            font: Theme.tracked(Theme.textFont(Theme.Caption, Font.DemiBold), AccountDetailMetrics.sectionTracking, true)
            color: AccountDetailPalette.inkSecondary
        }

        Rectangle {
            id: placeholder

            objectName: "accounts-detail-trend-placeholder"
            visible: card.trend.area !== AccountTrendCardModel.Chart
            width: parent.width
            height: AccountDetailMetrics.chartHeight
            radius: AccountDetailMetrics.placeholderRadius
            color: AccountDetailPalette.pillFill

            Text {
                objectName: "accounts-detail-trend-message"
                anchors.centerIn: parent
                width: parent.width - 2 * Kit.cardPadding
                visible: card.trend.area === AccountTrendCardModel.Message
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: card.trend.message
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption, Font.Medium)
                color: AccountDetailPalette.inkSecondary
            }

            AccountDetailPulse {
                target: card.trend.area === AccountTrendCardModel.Loading ? placeholder : null
            }
        }

        Item {
            id: plot

            objectName: "accounts-detail-trend-chart"
            visible: card.trend.area === AccountTrendCardModel.Chart
            width: parent.width
            height: AccountDetailMetrics.chartHeight
            Accessible.role: Accessible.Chart
            Accessible.name: card.trend.accessibleName
            Accessible.description: card.trend.accessibleValue

            readonly property color tint: card.trend.isDebt ? AccountDetailPalette.negative : AccountDetailPalette.positive

            Repeater {
                model: card.trend.gridValues

                Rectangle {
                    id: gridLine

                    required property real modelData

                    y: {
                        canvas.yMin;
                        canvas.yMax;
                        canvas.height;
                        return canvas.pixelFor(Qt.point(0, gridLine.modelData)).y;
                    }
                    width: plot.width
                    height: 1
                    color: AccountDetailPalette.hairline
                }
            }

            ChartCanvas {
                id: canvas

                anchors.fill: parent
                xMin: 0
                xMax: 1
                yMin: card.trend.yMin
                yMax: card.trend.yMax
                // Room for the line's width at the top and bottom of the domain.
                insetTop: AccountDetailMetrics.chartLineWidth
                insetBottom: AccountDetailMetrics.chartLineWidth

                // A new range or a refreshed trend moves the scale rather than jumping.
                Behavior on yMin {
                    ChartRangeAnimation {
                    }
                }
                Behavior on yMax {
                    ChartRangeAnimation {
                    }
                }

                AreaMark {
                    points: card.trend.samples
                    curve: ChartMark.CatmullRom
                    topColor: AccountDetailPalette.faded(plot.tint, AccountDetailMetrics.areaTopOpacity)
                    bottomColor: AccountDetailPalette.faded(plot.tint, AccountDetailMetrics.areaBottomOpacity)
                }

                LineMark {
                    points: card.trend.samples
                    curve: ChartMark.CatmullRom
                    color: plot.tint
                    lineWidth: AccountDetailMetrics.chartLineWidth
                    cap: StrokedMark.Round
                    join: StrokedMark.Round
                }

                RuleMark {
                    visible: card.trend.crossesZero
                    orientation: Qt.Horizontal
                    value: 0
                    color: AccountDetailPalette.faded(AccountDetailPalette.inkSecondary, AccountDetailMetrics.zeroRuleOpacity)
                    lineWidth: 1
                    dashes: [3, 3]
                }

                PointMark {
                    visible: card.trend.hoverSample >= 0
                    points: card.trend.hoverSample >= 0 ? [card.trend.hoverPoint] : []
                    color: plot.tint
                    symbolSize: AccountDetailMetrics.hoverSymbolSize
                }
            }

            ChartReadout {
                objectName: "accounts-detail-trend-readout"
                canvas: canvas
                visible: card.trend.hoverSample >= 0
                value: card.trend.hoverPoint
                placement: ChartAnnotation.Above
                spacing: AccountDetailMetrics.calloutSpacing
                paddingH: AccountDetailMetrics.calloutPaddingH
                paddingV: AccountDetailMetrics.calloutPaddingV
                radius: AccountDetailMetrics.calloutRadius
                fill: AccountDetailPalette.cardSurface
                borderColor: AccountDetailPalette.hairline

                Text {
                    text: card.trend.hoverAmount + "  " + card.trend.hoverLabel
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption, Font.DemiBold)
                    color: AccountDetailPalette.ink
                }
            }

            HoverHandler {
                onPointChanged: {
                    if (hovered)
                        card.trend.hover(canvas.sampleIndexAt(point.position.x, card.trend.samples.length));
                }
                onHoveredChanged: {
                    if (!hovered)
                        card.trend.hover(-1);
                }
            }
        }

        Row {
            id: pills

            width: parent.width
            spacing: AccountDetailMetrics.rangeSpacing

            Repeater {
                model: card.trend.ranges

                Rectangle {
                    id: pill

                    required property string modelData
                    readonly property bool selected: pill.modelData === card.trend.selectedRange

                    objectName: "accounts-detail-range-" + pill.modelData
                    width: (pills.width - (card.trend.ranges.length - 1) * pills.spacing) / card.trend.ranges.length
                    height: label.implicitHeight + 2 * AccountDetailMetrics.rangePaddingV
                    radius: height / 2
                    color: pill.selected ? AccountDetailPalette.accent : AccountDetailPalette.pillFill
                    border.width: pill.selected ? 0 : 1
                    border.color: AccountDetailPalette.hairline
                    Accessible.role: Accessible.Button
                    Accessible.name: pill.modelData
                    Accessible.checked: pill.selected

                    Text {
                        id: label

                        anchors.centerIn: parent
                        text: pill.modelData
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountDetailMetrics.rangeTextSize, Font.DemiBold)
                        color: pill.selected ? AccountDetailPalette.textOnAccent : AccountDetailPalette.inkSecondary
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.trend.chooseRange(pill.modelData)
                    }
                }
            }
        }
    }
}
