pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// "Transaction history": the header with the count once loaded, then a spinner while loading,
// the empty note, or the linked transactions on a card.
Column {
    id: root

    required property RecurringSeriesHistory history

    objectName: "recurring-form-history"
    topPadding: RecurringFormMetrics.historyTopPadding
    spacing: RecurringFormMetrics.historySpacing

    Item {
        width: parent.width
        height: Math.max(header.implicitHeight, count.implicitHeight)

        Row {
            id: header

            spacing: RecurringFormMetrics.historyHeaderSpacing

            KitSymbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "history"
                size: Theme.textFont(Theme.Subheadline).pixelSize
                tint: Theme.textPrimary
                stroke: 2
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Transaction history")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                Accessible.role: Accessible.Heading
            }
        }

        Text {
            id: count

            objectName: "recurring-form-history-count"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: root.history.state !== RecurringSeriesHistory.Loading
            text: root.history.countText
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    Item {
        objectName: "recurring-form-history-loading"
        visible: root.history.state === RecurringSeriesHistory.Loading
        width: parent.width
        height: spinner.height + 2 * RecurringFormMetrics.historySpinnerPadding

        KitSpinner {
            id: spinner

            anchors.centerIn: parent
        }
    }

    RecurringFormCard {
        objectName: "recurring-form-history-empty"
        visible: root.history.state === RecurringSeriesHistory.Empty
        width: parent.width

        Text {
            x: RecurringFormMetrics.historyEmptyPadding
            width: parent.width - 2 * RecurringFormMetrics.historyEmptyPadding
            topPadding: RecurringFormMetrics.historyEmptyPadding
            bottomPadding: RecurringFormMetrics.historyEmptyPadding
            text: qsTr("No transactions are linked yet. Open a transaction to associate its history with this recurring series.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    RecurringFormCard {
        objectName: "recurring-form-history-rows"
        visible: root.history.state === RecurringSeriesHistory.Loaded
        width: parent.width

        Column {
            width: parent.width

            Repeater {
                model: root.history.rows

                RecurringFormHistoryRow {
                    width: parent.width
                    objectName: "recurring-form-history-row-" + rowId
                }
            }
        }
    }
}
