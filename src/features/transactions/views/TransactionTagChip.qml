pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One tag of a row: its colour dot and name on a faint capsule of its colour, at most 112
// points wide. `tag`: name and colour (resolved by the feed, grey when unreadable).
Item {
    id: root

    required property var tag

    implicitWidth: Math.min(capsule.implicitWidth, LedgerMetrics.tagMaxWidth)
    implicitHeight: capsule.implicitHeight

    Rectangle {
        id: capsule

        implicitWidth: LedgerMetrics.tagDot + row.spacing + name.implicitWidth + 2 * LedgerMetrics.tagPaddingH
        implicitHeight: name.implicitHeight + 2 * LedgerMetrics.tagPaddingV
        width: Math.min(implicitWidth, root.width)
        height: implicitHeight
        radius: height / 2
        color: Qt.alpha(root.tag.color, LedgerMetrics.tagFillOpacity)
        border.width: Kit.hairlineWidth
        border.color: Qt.alpha(root.tag.color, LedgerMetrics.tagStrokeOpacity)

        Row {
            id: row

            x: LedgerMetrics.tagPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: LedgerMetrics.tagSpacing

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: LedgerMetrics.tagDot
                height: width
                radius: width / 2
                color: root.tag.color
            }

            Text {
                id: name

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, capsule.width - 2 * LedgerMetrics.tagPaddingH - LedgerMetrics.tagDot - row.spacing)
                text: root.tag.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.manrope(LedgerMetrics.tagSize, Font.Medium)
            }
        }
    }
}
