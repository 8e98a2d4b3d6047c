pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Categories

// The trend card's content: the tip, "Monthly Spending" with the jump to the current month, then
// by the trends' state a spinner, the error row, the empty text or the chart, which reaches out
// to the card's edges.
Column {
    id: root

    required property CategoryDetailModel model
    // The app's tip view; none when empty.
    property url tipView

    spacing: CategoryDetailMetrics.trendCardSpacing

    Loader {
        objectName: "category-trend-tip"
        width: root.width
        // Gone, space and all, once the tip is dismissed.
        visible: status === Loader.Ready && implicitHeight > 0
        source: root.tipView
    }

    Item {
        width: root.width
        height: Math.max(title.implicitHeight, jumpButton.implicitHeight)

        Text {
            id: title

            anchors.left: parent.left
            anchors.right: jumpButton.left
            anchors.top: parent.top
            text: qsTr("Monthly Spending")
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        T.AbstractButton {
            id: jumpButton

            objectName: "category-trend-jump"
            anchors.right: parent.right
            anchors.baseline: title.baseline
            enabled: root.model.canJump
            opacity: enabled ? 1 : Kit.disabledOpacity
            padding: 0
            implicitWidth: implicitContentWidth
            implicitHeight: implicitContentHeight
            baselineOffset: contentItem.baselineOffset
            text: qsTr("Jump to current month")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.model.jumpToCurrentMonth()

            contentItem: Text {
                text: jumpButton.text
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption, Font.Medium)
            }
        }
    }

    Item {
        objectName: "category-trend-loading"
        width: root.width
        height: CategoryDetailMetrics.trendSpinnerHeight
        visible: root.model.trendState === CategoryDetailModel.TrendState.Loading

        KitSpinner {
            anchors.centerIn: parent
        }
    }

    Item {
        width: root.width
        height: errorRow.implicitHeight + 2 * CategoryDetailMetrics.trendContentInset
        visible: root.model.trendState === CategoryDetailModel.TrendState.Error

        LoadErrorRow {
            id: errorRow

            objectName: "category-trend-error"
            y: CategoryDetailMetrics.trendContentInset
            width: parent.width
            message: root.model.trendsError
            onRetry: root.model.retryTrends()
        }
    }

    Item {
        width: root.width
        height: emptyText.implicitHeight + 2 * CategoryDetailMetrics.trendContentInset
        visible: root.model.trendState === CategoryDetailModel.TrendState.Empty

        Text {
            id: emptyText

            objectName: "category-trend-empty"
            y: CategoryDetailMetrics.trendContentInset
            width: parent.width
            text: qsTr("No spending data available for this category.")
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
        }
    }

    // One chart while there are months to show, made afresh each time it is shown. A repeater
    // rather than a Loader: Qt 6.4's Loader cannot create this file's bound components.
    OptionalChild {
        active: root.model.trendState === CategoryDetailModel.TrendState.Chart

        delegate: CategoryTrendChart {
            objectName: "category-trend-chart"
            x: -Kit.cardPadding
            width: root.width + 2 * Kit.cardPadding
            model: root.model
        }
    }
}
