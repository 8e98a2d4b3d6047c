pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A list row of a tone dot, a title and an optional note under it, both wrapping; at least
// 52 points high, with a hairline along its bottom when asked. Read as one element.
Item {
    id: row

    required property int tone
    required property string title
    property string note
    property bool showsDivider: false

    implicitHeight: Math.max(PageMetrics.rowMinHeight, texts.implicitHeight + 2 * PageMetrics.rowPaddingV)
    Accessible.role: Accessible.StaticText
    Accessible.name: row.note === "" ? row.title : row.title + ", " + row.note

    AnalyticsStatusDot {
        id: dot

        anchors.verticalCenter: parent.verticalCenter
        tone: row.tone
    }

    Column {
        id: texts

        anchors.left: dot.right
        anchors.leftMargin: PageMetrics.rowSpacing
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: PageMetrics.rowTextSpacing

        Text {
            objectName: "noteRowTitle"
            width: texts.width
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(PageMetrics.rowTitleSize, Font.DemiBold)
            color: Theme.page.ink
            Accessible.ignored: true
        }

        Text {
            objectName: "noteRowNote"
            visible: row.note !== ""
            width: texts.width
            text: row.note
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(PageMetrics.noteRowNoteSize, Font.Normal)
            color: Theme.page.tertiaryText
            Accessible.ignored: true
        }
    }

    Rectangle {
        objectName: "noteRowDivider"
        visible: row.showsDivider
        anchors.bottom: parent.bottom
        width: parent.width
        height: PageMetrics.rowDividerHeight
        color: Theme.page.divider
    }
}
