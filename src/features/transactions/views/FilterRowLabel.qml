pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The label of a filter row: icon, title and, from one on, the count in a badge.
Item {
    id: root

    property string icon
    property string title
    property int count: 0

    implicitHeight: LedgerMetrics.filterLabelMinHeight

    LucideIcon {
        id: glyph

        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: LedgerMetrics.headerIcon
        color: Theme.textPrimary
    }

    Text {
        anchors.left: glyph.right
        anchors.leftMargin: LedgerMetrics.summarySpacing
        anchors.right: badge.visible ? badge.left : parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textPrimary
        font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
    }

    Rectangle {
        id: badge

        visible: root.count >= 1
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(LedgerMetrics.filterBadgeMin, countText.implicitWidth + 2 * PageMetrics.badgePaddingH)
        height: LedgerMetrics.filterBadgeMin
        radius: LedgerMetrics.filterBadgeRadius
        color: Theme.shell.countPillFill

        Text {
            id: countText

            anchors.centerIn: parent
            text: root.count
            textFormat: Text.PlainText
            color: Theme.shell.countPillText
            font: Theme.manrope(LedgerMetrics.chipNameSize, Font.Medium)
        }
    }
}
