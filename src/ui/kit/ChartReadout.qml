pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Charts
import Fenlark.Ui

// A chart's hover read-out: a bordered card at a data point, kept inside the chart, holding the
// lines it is given in a column. The chart's feature gives the card its sizes and colours; the
// card is as wide as its lines, within the widths given.
ChartAnnotation {
    id: readout

    property real paddingH: 0
    property real paddingV: 0
    property real radius: 0
    property color fill: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: Kit.hairlineWidth
    property real contentSpacing: 0
    property real minWidth: 0
    // 0: as wide as the lines are.
    property real maxWidth: 0
    // The lines' widest, by default the column's; a card whose lines fill its width says it.
    property real contentWidth: column.implicitWidth
    // The width the lines have inside the card.
    readonly property real innerWidth: card.width - 2 * readout.paddingH
    default property alias content: column.data

    width: card.width
    height: card.height

    Rectangle {
        id: card

        readonly property real naturalWidth: Math.max(readout.minWidth, readout.contentWidth + 2 * readout.paddingH)

        width: readout.maxWidth > 0 ? Math.min(readout.maxWidth, card.naturalWidth) : card.naturalWidth
        height: column.implicitHeight + 2 * readout.paddingV
        radius: readout.radius
        color: readout.fill
        border.width: readout.borderWidth
        border.color: readout.borderColor

        Column {
            id: column

            x: readout.paddingH
            y: readout.paddingV
            width: readout.innerWidth
            spacing: readout.contentSpacing
        }
    }
}
