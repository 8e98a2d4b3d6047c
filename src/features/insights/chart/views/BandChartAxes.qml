pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Insights

// A band chart's labels and hover: the value ticks right-aligned left of the plot, each band's
// name centred under it, in the chart's label font; the pointer's x reported while it moves over
// the chart, and its leaving.
Item {
    id: axes

    required property plotValues frame
    required property bandValues bands
    required property font labelFont

    signal hoveredAt(real x)
    signal hoverEnded()

    component AxisLabel: Text {
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: axes.labelFont
        color: AnalyticsPalette.chartAxisLabel
        Accessible.ignored: true
    }

    Repeater {
        model: axes.frame.tickLabels

        delegate: AxisLabel {
            required property var modelData

            x: axes.bands.yLabelRight - implicitWidth
            y: modelData.y - implicitHeight / 2
            text: modelData.label
        }
    }

    Repeater {
        model: axes.bands.labels

        delegate: AxisLabel {
            required property var modelData

            x: modelData.x - implicitWidth / 2
            y: axes.bands.xLabelTop
            text: modelData.label
        }
    }

    HoverHandler {
        id: hover

        onPointChanged: {
            if (hover.hovered)
                axes.hoveredAt(hover.point.position.x);
        }
        onHoveredChanged: {
            if (!hover.hovered)
                axes.hoverEnded();
        }
    }
}
