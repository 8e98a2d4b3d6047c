pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui
import Fenlark.Insights

// A clickable three-month figure: label with a chevron shown under the pointer, the signed
// change in its tone, a sparkline and an optional note. The hover wash reaches 12 points beyond
// the texts on either side, which stay aligned with the section's edges.
Item {
    id: block

    required property AnalyticsTrendFigureModel figure
    readonly property bool hovered: hover.hovered

    signal clicked()

    function lineColor(tone: int): color {
        switch (tone) {
        case PageTone.Positive: return Theme.page.toneFillColor(PageTone.Positive);
        case PageTone.Negative: return Theme.page.toneFillColor(PageTone.Negative);
        default: return AnalyticsPalette.slate;
        }
    }

    implicitWidth: content.implicitWidth
    implicitHeight: content.implicitHeight + 2 * AnalyticsMetrics.trendFigurePaddingV
    Accessible.role: Accessible.Button
    Accessible.name: block.figure.values.note === ""
        ? block.figure.values.label + ", " + block.figure.values.amountText
        : block.figure.values.label + ", " + block.figure.values.amountText + ", " + block.figure.values.note

    Accessible.onPressAction: block.clicked()

    Rectangle {
        objectName: "trendWash"
        x: -AnalyticsMetrics.trendFigurePaddingH
        width: block.width + 2 * AnalyticsMetrics.trendFigurePaddingH
        height: block.height
        radius: AnalyticsMetrics.trendFigureRadius
        color: Theme.page.wash
        opacity: block.hovered ? 1 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: AnalyticsMetrics.trendHoverDuration
                easing.type: Easing.BezierSpline
                easing.bezierCurve: Kit.easeOut
            }
        }
    }

    // The whole padded wash reacts to the pointer.
    Item {
        x: -AnalyticsMetrics.trendFigurePaddingH
        width: block.width + 2 * AnalyticsMetrics.trendFigurePaddingH
        height: block.height

        HoverHandler {
            id: hover

            cursorShape: Qt.PointingHandCursor
        }

        TapHandler {
            onTapped: block.clicked()
        }
    }

    Column {
        id: content

        y: AnalyticsMetrics.trendFigurePaddingV
        width: block.width
        spacing: AnalyticsMetrics.trendFigureSpacing

        Row {
            spacing: AnalyticsMetrics.trendFigureSpacing

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: block.figure.values.label
                textFormat: Text.PlainText
                font: Theme.manrope(AnalyticsMetrics.trendLabelSize, Font.DemiBold)
                color: Theme.page.secondaryText
                Accessible.ignored: true
            }

            LucideIcon {
                objectName: "trendChevron"
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: AnalyticsMetrics.trendChevronSize
                color: Theme.page.secondaryText
                opacity: block.hovered ? 1 : 0
                Accessible.ignored: true

                Behavior on opacity {
                    NumberAnimation {
                        duration: AnalyticsMetrics.trendHoverDuration
                        easing.type: Easing.BezierSpline
                        easing.bezierCurve: Kit.easeOut
                    }
                }
            }
        }

        Text {
            objectName: "trendAmount"
            width: content.width
            text: block.figure.values.amountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.displayFontSized(Theme.Title2, AnalyticsMetrics.trendAmountSize / PageMetrics.displayDrawnScale,
                                         Font.DemiBold, true)
            color: Theme.page.toneColor(block.figure.values.tone)
            Accessible.ignored: true
        }

        Item {
            width: Math.min(content.width, AnalyticsMetrics.trendLineMaxWidth)
            height: AnalyticsMetrics.trendLineHeight
            Accessible.ignored: true

            ChartCanvas {
                objectName: "trendSparkline"
                anchors.fill: parent
                visible: block.figure.values.hasLine

                SparklineMark {
                    values: block.figure.values.points
                    color: block.lineColor(block.figure.values.lineTone)
                    lineWidth: AnalyticsMetrics.trendLineWidth
                    cap: StrokedMark.Round
                    join: StrokedMark.Round
                }
            }
        }

        Text {
            objectName: "trendNote"
            visible: block.figure.values.note !== ""
            width: content.width
            text: block.figure.values.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(AnalyticsMetrics.trendNoteSize, Font.Normal)
            color: Theme.page.tertiaryText
            Accessible.ignored: true
        }
    }
}
