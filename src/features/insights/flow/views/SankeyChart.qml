pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Charts
import Fenlark.Insights

// The month's money as a flow: the source bar on the left, a ribbon from it to each node bar on
// the right, and each node's name, amount and share beside its bar. Every position, colour and
// text comes from the model; a new layout morphs under the animation below.
Item {
    id: chart

    required property SankeyChartModel model

    readonly property font figureFont: Theme.displayFontSized(Theme.Title2,
        FlowMetrics.figureSize / PageMetrics.displayDrawnScale, Font.Normal, true)

    objectName: "sankeyChart"
    implicitHeight: chart.model.chartHeight

    Binding {
        target: chart.model
        property: "width"
        value: chart.width
    }
    Binding {
        target: chart.model
        property: "dark"
        value: Theme.dark
    }
    Binding {
        target: chart.model
        property: "animates"
        value: !Theme.reduceMotion
    }

    NumberAnimation {
        id: morph

        target: chart.model
        property: "progress"
        from: 0
        to: 1
        duration: FlowMetrics.morphDuration
        easing.type: Easing.BezierSpline
        easing.bezierCurve: Kit.easeOut
    }
    Connections {
        target: chart.model

        function onMorphStarted() {
            morph.restart();
        }
    }

    // Source segments.
    Repeater {
        model: chart.model.sourceCount

        delegate: Rectangle {
            required property int index
            readonly property var segment: chart.model.sources[index]

            objectName: "sankeySource_" + segment.kind
            y: segment.y
            width: chart.model.barWidth
            height: segment.height
            radius: segment.radius
            color: segment.color
        }
    }

    // Ribbons, one canvas each (the canvas is the ribbons' frame, at least 1 tall).
    Repeater {
        model: chart.model.nodeCount

        delegate: ChartCanvas {
            id: ribbon

            required property int index
            readonly property var node: chart.model.nodes[index]

            x: chart.model.ribbonX
            width: chart.model.ribbonWidth
            height: chart.model.ribbonFrameHeight
            xMax: width
            yMin: height
            yMax: 0
            visible: width > 0

            RibbonMark {
                startX: 0
                endX: chart.model.ribbonWidth
                leftY: ribbon.node.leftY
                rightY: ribbon.node.rightY
                thickness: ribbon.node.height
                color: ribbon.node.ribbonColor
            }
        }
    }

    Text {
        objectName: "sankeySourceTitle"
        x: FlowMetrics.sourceTitleX
        y: FlowMetrics.sourceTitleY
        text: chart.model.sourceTitle
        textFormat: Text.PlainText
        Accessible.ignored: true
        maximumLineCount: 1
        font: Theme.manrope(FlowMetrics.sourceTitleSize, Font.DemiBold)
        color: Theme.page.secondaryText
    }

    // Node bars: solid to scale, hatched when drawn larger than their amount.
    Repeater {
        model: chart.model.nodeCount

        delegate: Item {
            id: bar

            required property int index
            readonly property var node: chart.model.nodes[index]

            objectName: "sankeyBar_" + node.id
            x: chart.model.nodeBarX
            y: node.rightY
            width: chart.model.barWidth
            height: node.barHeight

            Rectangle {
                anchors.fill: parent
                visible: !bar.node.hatched
                radius: bar.node.barRadius
                color: bar.node.barColor
            }
            ChartCanvas {
                objectName: "sankeyHatch"
                // Never under a pixel tall, as a bar growing in from nothing is for a frame: no
                // image to paint into otherwise. The stripes keep to the bar itself.
                width: parent.width
                height: Math.max(parent.height, FlowMetrics.hatchMinHeight)
                visible: bar.node.hatched
                xMax: width
                yMin: height
                yMax: 0

                HatchMark {
                    rect: Qt.rect(0, 0, bar.width, bar.height)
                    cornerRadius: bar.node.barRadius
                    color: bar.node.barColor
                    spacing: FlowMetrics.hatchSpacing
                    lineWidth: FlowMetrics.hatchLineWidth
                }
            }
        }
    }

    // Labels.
    Repeater {
        model: chart.model.nodeCount

        delegate: Item {
            id: label

            required property int index
            readonly property var node: chart.model.nodes[index]

            objectName: "sankeyLabel_" + node.id
            x: chart.model.labelX
            y: node.labelTop
            width: chart.model.labelWidth
            height: node.labelHeight

            Column {
                visible: label.node.twoLine
                width: label.width

                Text {
                    objectName: "sankeyLabelName"
                    width: parent.width
                    height: FlowMetrics.twoLineNameHeight
                    verticalAlignment: Text.AlignVCenter
                    text: label.node.name
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.manrope(FlowMetrics.twoLineNameSize, Font.DemiBold)
                    color: label.node.nameColor
                }
                Text {
                    objectName: "sankeyLabelDetail"
                    width: parent.width
                    height: FlowMetrics.twoLineDetailHeight
                    verticalAlignment: Text.AlignVCenter
                    text: label.node.detail
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: chart.figureFont
                    color: label.node.detailColor
                }
            }

            Row {
                visible: !label.node.twoLine
                anchors.verticalCenter: parent.verticalCenter
                width: label.width
                spacing: FlowMetrics.oneLineSpacing

                Text {
                    id: oneLineName

                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, label.width)
                    text: label.node.name
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: Theme.manrope(FlowMetrics.oneLineNameSize, Font.DemiBold)
                    color: label.node.nameColor
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, label.width - oneLineName.width - FlowMetrics.oneLineSpacing)
                    text: label.node.detail
                    textFormat: Text.PlainText
                    Accessible.ignored: true
                    maximumLineCount: 1
                    elide: Text.ElideRight
                    font: chart.figureFont
                    color: label.node.detailColor
                }
            }
        }
    }

    HoverHandler {
        onPointChanged: {
            if (hovered)
                chart.model.hoverAt(point.position.x, point.position.y);
        }
        onHoveredChanged: {
            if (!hovered)
                chart.model.endHover();
        }
    }
}
