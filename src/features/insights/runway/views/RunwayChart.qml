pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Insights

// The month's checking balance in the runway's design space, scaled to the width it is given:
// booked line solid, projection dashed, today's dot and word, the expected items with their
// amounts, the end dot and the zero line when the balance crosses it. A marker's help shows while
// the pointer is over its dot. Everything is placed by the model.
Item {
    id: chart

    required property RunwayChartModel model
    readonly property real s: chart.model.scale

    function labelColor(tone: int): color {
        switch (tone) {
        case RunwayChartModel.Inflow:
            return Theme.page.positive;
        case RunwayChartModel.Outflow:
            return Theme.page.ink;
        default:
            return Theme.page.tertiaryText;
        }
    }

    function anchorShift(anchor: int, width: real): real {
        switch (anchor) {
        case RunwayChartModel.Leading:
            return 0;
        case RunwayChartModel.Trailing:
            return width;
        default:
            return width / 2;
        }
    }

    objectName: "runwayChart"
    implicitHeight: chart.model.height
    Accessible.role: Accessible.Graphic
    Accessible.name: chart.model.accessibilityLabel

    Binding {
        target: chart.model
        property: "width"
        value: chart.width
    }
    Binding {
        target: chart.model
        property: "labelFont"
        value: Theme.manrope(RunwayMetrics.labelSize, Font.Bold)
    }

    ChartCanvas {
        id: canvas

        objectName: "runwayCanvas"
        anchors.fill: parent
        xMin: chart.model.frame.xMin
        xMax: chart.model.frame.xMax
        yMin: chart.model.frame.yMin
        yMax: chart.model.frame.yMax

        RuleMark {
            visible: chart.model.showsZeroLine
            value: chart.model.zeroValue
            color: Qt.alpha(Theme.page.toneFillColor(PageTone.Negative), RunwayMetrics.zeroLineOpacity)
            lineWidth: RunwayMetrics.zeroLineWidth * chart.s
            dashes: [RunwayMetrics.zeroDash * chart.s, RunwayMetrics.zeroGap * chart.s]
        }
        LineMark {
            points: chart.model.actualLine
            color: Theme.page.ink
            lineWidth: RunwayMetrics.lineWidth * chart.s
            cap: StrokedMark.Round
            join: StrokedMark.Round
        }
        LineMark {
            points: chart.model.projectedLine
            color: Theme.page.accent
            lineWidth: RunwayMetrics.lineWidth * chart.s
            cap: StrokedMark.Round
            join: StrokedMark.Round
            dashes: [RunwayMetrics.projectedDash * chart.s, RunwayMetrics.projectedGap * chart.s]
        }
        PointMark {
            points: chart.model.todayPoint
            color: Theme.page.ink
            symbolSize: chart.model.dotSymbolSize
        }
        PointMark {
            points: chart.model.outflowMarkerPoints
            color: Theme.page.ink
            symbolSize: chart.model.dotSymbolSize
        }
        PointMark {
            points: chart.model.inflowMarkerPoints
            color: Theme.page.positive
            symbolSize: chart.model.dotSymbolSize
        }
        PointMark {
            points: chart.model.endPoint
            color: Theme.page.accent
            symbolSize: chart.model.endDotSymbolSize
        }
    }

    Repeater {
        model: chart.model.isDrawable ? chart.model.labels : []

        delegate: Text {
            required property var modelData

            objectName: "runwayLabel"
            x: modelData.x - chart.anchorShift(modelData.anchor, implicitWidth)
            y: modelData.y - implicitHeight
            text: modelData.text
            textFormat: Text.PlainText
            font: Theme.manrope(RunwayMetrics.labelSize * chart.model.scale,
                                modelData.tone === RunwayChartModel.Today ? Font.Normal : Font.Bold)
            color: chart.labelColor(modelData.tone)
            Accessible.ignored: true
        }
    }

    HoverHandler {
        id: hover

        onPointChanged: {
            if (hover.hovered)
                chart.model.hoverAt(hover.point.position.x, hover.point.position.y);
        }
        onHoveredChanged: {
            if (!hover.hovered)
                chart.model.endHover();
        }
    }

    // The hovered marker's round target, which its help hangs from.
    Item {
        id: target

        objectName: "runwayHoveredMarker"
        visible: chart.model.hover.index >= 0
        width: chart.model.hitSize
        height: width
        x: chart.model.hoveredPixel.x - width / 2
        y: chart.model.hoveredPixel.y - height / 2

        Controls.ToolTip {
            objectName: "runwayMarkerHelp"
            visible: target.visible
            text: chart.model.hover.title
        }
    }
}
