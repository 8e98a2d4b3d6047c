pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// One transaction linked to a series: its category's emoji or colour dot, its merchant (or
// description) over its date and account, and its amount, which never gives way. Display only.
Item {
    id: root

    required property string title
    required property string subtitle
    required property string amountText
    required property bool isPositive
    required property string icon
    required property bool hasDotColor
    required property color dotColor

    implicitHeight: row.implicitHeight + 2 * RecurringPanelMetrics.historyPaddingV

    HoverHandler {
        id: hover
    }

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Theme.accentSoft : "transparent"
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: RecurringPanelMetrics.historyPaddingH
        anchors.rightMargin: RecurringPanelMetrics.historyPaddingH
        spacing: Kit.rowSpacing

        CategoryIconBadge {
            Layout.alignment: Qt.AlignVCenter
            size: RecurringPanelMetrics.glyphSize
            icon: root.icon
            color: root.hasDotColor ? root.dotColor : Theme.desktop.muted
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: RecurringPanelMetrics.historyTextSpacing

            Text {
                objectName: "recurring-history-title"
                Layout.fillWidth: true
                text: root.title
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.manrope(RecurringPanelMetrics.historyTitleSize, Font.Medium)
            }

            Text {
                objectName: "recurring-history-subtitle"
                Layout.fillWidth: true
                text: root.subtitle
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textSecondary
                font: Theme.manrope(RecurringPanelMetrics.historySubtitleSize, Font.Normal)
            }
        }

        Text {
            objectName: "recurring-history-amount"
            Layout.alignment: Qt.AlignVCenter
            text: root.amountText
            textFormat: Text.PlainText
            color: root.isPositive ? Theme.page.positive : Theme.textPrimary
            font: Theme.textFontSized(Theme.Body, RecurringPanelMetrics.historyAmountSize / RecurringPanelMetrics.drawnScale,
                                      Font.DemiBold, true)
        }
    }
}
