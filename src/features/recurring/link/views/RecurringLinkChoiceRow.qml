pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One series the link panel offers: its name over its cadence and amount, and a check mark that
// keeps its place and shows only when the row is the chosen target; washed while chosen or
// hovered.
T.AbstractButton {
    id: row

    required property string seriesId
    required property string name
    required property string detail
    required property bool isSelected

    objectName: "recurring-link-target"
    hoverEnabled: true
    implicitHeight: Math.max(RecurringLinkMetrics.choiceMinHeight, texts.implicitHeight + 2 * RecurringLinkMetrics.choiceInsetV)
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2").arg(row.name).arg(row.detail)
    Accessible.selected: row.isSelected

    background: Rectangle {
        radius: RecurringLinkMetrics.choiceRadius
        color: row.isSelected ? Theme.highlightFill : row.hovered ? Theme.accentSoft : "transparent"
    }

    // Children, not the content item: the content item is deferred, and ids inside it are not.
    Item {
        anchors.fill: parent

        Column {
            id: texts

            anchors.left: parent.left
            anchors.leftMargin: RecurringLinkMetrics.choiceInsetH
            anchors.right: check.left
            anchors.rightMargin: RecurringLinkMetrics.choiceSpacing
            anchors.verticalCenter: parent.verticalCenter

            Text {
                width: parent.width
                text: row.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: row.isSelected ? Theme.accentText : Theme.textPrimary
                font: Theme.manrope(RecurringLinkMetrics.choiceNameSize, Font.DemiBold)
            }

            Text {
                width: parent.width
                text: row.detail
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: Theme.page.tertiaryText
                font: Theme.displayFontSized(Theme.Title2, RecurringLinkMetrics.choiceDetailSize / PageMetrics.displayDrawnScale,
                                             Font.Normal, true)
            }
        }

        LucideIcon {
            id: check

            anchors.right: parent.right
            anchors.rightMargin: RecurringLinkMetrics.choiceInsetH
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: RecurringLinkMetrics.choiceCheckSize
            color: Theme.accentText
            opacity: row.isSelected ? 1 : 0
            Accessible.ignored: true
        }
    }
}
