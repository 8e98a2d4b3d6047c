pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// "Transaction history": the header with the count once loaded, then a spinner while loading,
// the empty note, or the linked transactions on a card.
Column {
    id: root

    required property RecurringSeriesHistory history
    // The form's scroll view: only the rows near what it shows are made (a series may have a
    // thousand); without one every row is.
    property Flickable viewport: null

    // Every row is as high as this one.
    readonly property real rowHeight: probe.implicitHeight
    // The rows' span worth making, in the card's coordinates: what is shown and a screen on
    // either side of it.
    readonly property var madeSpan: {
        const view = root.viewport;
        // Nothing while the rows are not shown (they arrive before their card shows).
        if (!rowsCard.visible)
            return [0, -1];
        if (view === null)
            return [0, Number.MAX_VALUE];
        view.contentY;
        view.height;
        view.contentHeight;
        root.y;
        const top = rowsCard.mapToItem(view.contentItem, 0, 0).y;
        return [view.contentY - top - view.height, view.contentY - top + 2 * view.height];
    }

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

    // Measures a row; never shown.
    RecurringFormHistoryRow {
        id: probe

        visible: false
        width: parent.width
        height: 0
        rowId: ""
        title: " "
        detail: " "
        amount: " "
        spokenAmount: ""
        isIncome: false
        icon: ""
        colorHex: ""
        showsDivider: false
    }

    RecurringFormCard {
        id: rowsCard

        objectName: "recurring-form-history-rows"
        visible: root.history.state === RecurringSeriesHistory.Loaded
        width: parent.width

        Item {
            id: rowsArea

            width: parent.width
            height: root.history.rowCount * root.rowHeight

            // The list covers only the span worth making and scrolls along with it, so each of
            // its rows sits where it would in the whole card and only those rows are made.
            ListView {
                id: rowsList

                readonly property real spanTop: Math.max(0, Math.min(rowsArea.height, root.madeSpan[0]))
                readonly property real spanBottom: Math.max(rowsList.spanTop, Math.min(rowsArea.height, root.madeSpan[1]))

                objectName: "recurring-form-history-list"
                y: rowsList.spanTop
                width: parent.width
                height: rowsList.spanBottom - rowsList.spanTop
                contentY: rowsList.spanTop
                interactive: false
                model: root.history.rows

                delegate: RecurringFormHistoryRow {
                    width: rowsList.width
                    height: root.rowHeight
                    objectName: "recurring-form-history-row-" + rowId
                }
            }
        }
    }
}
