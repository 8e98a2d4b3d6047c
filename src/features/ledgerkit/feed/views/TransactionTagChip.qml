pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One tag of a row: its colour dot and name on a faint capsule of its colour, at most 112
// points wide. `tag`: name and colour (resolved by the feed, grey when unreadable).
Item {
    id: root

    required property var tag

    implicitWidth: Math.min(capsule.implicitWidth, TransactionRowMetrics.tagMaxWidth)
    implicitHeight: capsule.implicitHeight

    Rectangle {
        id: capsule

        implicitWidth: TransactionRowMetrics.tagDot + row.spacing + name.implicitWidth + 2 * TransactionRowMetrics.tagPaddingH
        implicitHeight: name.implicitHeight + 2 * TransactionRowMetrics.tagPaddingV
        width: Math.min(implicitWidth, root.width)
        height: implicitHeight
        radius: height / 2
        color: Qt.alpha(root.tag.color, TransactionRowMetrics.tagFillOpacity)
        border.width: Kit.hairlineWidth
        border.color: Qt.alpha(root.tag.color, TransactionRowMetrics.tagStrokeOpacity)

        Row {
            id: row

            x: TransactionRowMetrics.tagPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: TransactionRowMetrics.tagSpacing

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: TransactionRowMetrics.tagDot
                height: width
                radius: width / 2
                color: root.tag.color
            }

            Text {
                id: name

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, capsule.width - 2 * TransactionRowMetrics.tagPaddingH - TransactionRowMetrics.tagDot - row.spacing)
                text: root.tag.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.manrope(TransactionRowMetrics.tagSize, Font.Medium)
            }
        }
    }
}
