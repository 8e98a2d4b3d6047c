pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A chart legend entry: a rounded swatch and its label. The label's font and colour default to
// the legends' and may be set by the row that holds it.
Row {
    id: key

    required property color color
    required property string label
    property alias labelFont: text.font
    property alias labelColor: text.color

    spacing: PageMetrics.legendKeySpacing
    Accessible.role: Accessible.StaticText
    Accessible.name: key.label

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: PageMetrics.legendKeySwatchSize
        height: PageMetrics.legendKeySwatchSize
        radius: PageMetrics.legendKeySwatchRadius
        color: key.color
    }

    Text {
        id: text

        anchors.verticalCenter: parent.verticalCenter
        text: key.label
        textFormat: Text.PlainText
        font: Theme.manrope(PageMetrics.legendKeyTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }
}
