pragma ComponentBehavior: Bound

import QtQuick

// One figure of a statement: the label on the left, the value on the right, on one baseline.
Item {
    id: row

    required property string label
    required property string value
    property bool emphasised: false
    required property font labelFont
    required property font valueFont
    required property color labelColor
    required property color valueColor
    property real gap: StatementMetrics.rowGap

    implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
    Accessible.role: Accessible.StaticText
    Accessible.name: row.label + ", " + row.value

    Text {
        id: labelText

        anchors.left: parent.left
        text: row.label
        textFormat: Text.PlainText
        font: row.labelFont
        color: row.labelColor
    }

    Text {
        id: valueText

        anchors.right: parent.right
        anchors.baseline: labelText.baseline
        width: Math.min(implicitWidth, row.width - labelText.implicitWidth - row.gap)
        horizontalAlignment: Text.AlignRight
        wrapMode: Text.Wrap
        text: row.value
        textFormat: Text.PlainText
        font: row.valueFont
        color: row.valueColor
    }
}
