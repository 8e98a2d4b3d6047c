pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The category's months side by side, oldest at the left, scrolling sideways under a budget line
// that stays put. Shown, it centres on today's month (or the nearest month with data) without
// picking it; each jump centres there again, animated, and picks that month.
Item {
    id: root

    required property CategoryDetailModel model

    // Read once per change, so the columns do not each rebuild the list.
    readonly property var bars: root.model.bars

    implicitHeight: root.model.chartBarAreaHeight + root.model.chartLabelHeight + CategoryDetailMetrics.trendChartTopPadding
    clip: true

    QtObject {
        id: _private

        // The offset that puts the column at `index` in the middle, kept within the content.
        function centredOffset(index: int): real {
            columns.forceLayout()
            const column = repeater.itemAt(index)
            if (column === null)
                return scroller.contentX
            const wanted = column.x + column.width / 2 - scroller.width / 2
            return Math.max(0, Math.min(wanted, scroller.contentWidth - scroller.width))
        }

        function centreOnCurrentMonth() {
            const index = root.model.chartJumpIndex()
            if (index >= 0)
                scroller.contentX = _private.centredOffset(index)
        }

        function jump() {
            const index = root.model.chartJumpIndex()
            if (index < 0)
                return
            const target = _private.centredOffset(index)
            const duration = Theme.reduceMotion ? 0 : CategoryDetailMetrics.trendJumpDuration
            scrollAnimation.stop()
            if (duration > 0) {
                scrollAnimation.to = target
                scrollAnimation.duration = duration
                scrollAnimation.start()
            } else {
                scroller.contentX = target
            }
            root.model.selectChartMonth(root.bars[index].month)
        }
    }

    Flickable {
        id: scroller

        objectName: "category-trend-scroller"
        anchors.fill: parent
        contentWidth: columns.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds

        Row {
            id: columns

            height: scroller.height
            leftPadding: CategoryDetailMetrics.trendChartSidePadding
            rightPadding: CategoryDetailMetrics.trendChartSidePadding
            topPadding: CategoryDetailMetrics.trendChartTopPadding
            spacing: CategoryDetailMetrics.trendBarGap

            Repeater {
                id: repeater

                // By count, so that a new selection redraws the columns instead of remaking them.
                model: root.bars.length

                delegate: CategoryTrendColumn {
                    id: column

                    required property int index

                    bar: root.bars[column.index]
                    barAreaHeight: root.model.chartBarAreaHeight
                    labelHeight: root.model.chartLabelHeight
                    onPicked: root.model.selectChartMonth(column.bar.month)
                }
            }
        }

        NumberAnimation {
            id: scrollAnimation

            target: scroller
            property: "contentX"
            easing.type: Easing.InOutQuad
        }
    }

    Item {
        objectName: "category-trend-budget-line"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // On a whole point: a rule on a fractional row smears as the bars scroll under it.
        anchors.bottomMargin: Math.round(root.model.budgetLineRise)
        height: pill.height
        visible: root.model.showsBudgetLine

        Rectangle {
            anchors.left: parent.left
            anchors.right: pill.left
            anchors.verticalCenter: parent.verticalCenter
            height: CategoryDetailMetrics.trendBudgetLineThickness
            color: Theme.accent
        }

        Rectangle {
            id: pill

            objectName: "category-trend-budget-pill"
            anchors.right: parent.right
            anchors.rightMargin: CategoryDetailMetrics.trendPillTrailing
            width: amount.implicitWidth + 2 * CategoryDetailMetrics.trendPillPaddingH
            height: amount.implicitHeight + 2 * CategoryDetailMetrics.trendPillPaddingV
            radius: CategoryDetailMetrics.trendPillRadius
            color: Theme.cardFill
            border.color: Theme.hairline
            border.width: Kit.hairlineWidth

            Text {
                id: amount

                anchors.centerIn: parent
                text: root.model.budgetLineText
                textFormat: Text.PlainText
                color: Theme.accentText
                font: Theme.textFont(Theme.Caption2, Font.DemiBold)
            }
        }
    }

    Connections {
        target: root.model

        function onJumpTokenChanged() {
            _private.jump()
        }
    }

    // On the next turn, once the columns are laid out at the chart's width.
    Timer {
        interval: 0
        running: true
        onTriggered: _private.centreOnCurrentMonth()
    }
}
