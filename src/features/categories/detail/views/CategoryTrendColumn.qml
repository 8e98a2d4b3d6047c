pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// One month of the trend chart: its bar standing on the month and year labels. The whole
// column, the room above the bar included, picks the month; it reads out as one button.
Item {
    id: column

    // One entry of the model's `bars`.
    required property var bar
    required property real barAreaHeight
    required property real labelHeight

    readonly property bool isSelected: column.bar.selected === true

    signal picked()

    objectName: "category-trend-column-" + column.bar.month
    width: CategoryDetailMetrics.trendBarWidth
    height: column.labelHeight + column.barAreaHeight
    Accessible.role: Accessible.Button
    Accessible.name: column.bar.accessibleLabel
    Accessible.selectable: true
    Accessible.selected: column.isSelected
    Accessible.onPressAction: column.picked()

    CategoryTrendBar {
        objectName: "category-trend-bar"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: labels.top
        anchors.bottomMargin: CategoryDetailMetrics.trendColumnSpacing
        width: CategoryDetailMetrics.trendBarWidth
        height: column.bar.barHeight
        radius: CategoryDetailMetrics.trendBarRadius
        fill: {
            switch (column.bar.tone) {
            case CategoryDetailModel.BarTone.Over:
                return Theme.brand.negative
            case CategoryDetailModel.BarTone.Near:
                return Theme.brand.warning
            case CategoryDetailModel.BarTone.Within:
                return Theme.brand.positive
            default:
                return Theme.hairline
            }
        }
        outline: column.isSelected ? Theme.accent : "transparent"
        outlineWidth: column.isSelected ? CategoryDetailMetrics.trendSelectedStroke : 0
    }

    Item {
        id: labels

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: CategoryDetailMetrics.trendBarWidth + CategoryDetailMetrics.trendLabelExtraWidth
        height: column.labelHeight - CategoryDetailMetrics.trendLabelInset

        Rectangle {
            objectName: "category-trend-label-ring"
            anchors.fill: parent
            visible: column.isSelected
            radius: CategoryDetailMetrics.trendLabelRingRadius
            color: "transparent"
            border.color: Theme.accent
            border.width: CategoryDetailMetrics.trendLabelRingStroke
        }

        Column {
            anchors.centerIn: parent
            spacing: CategoryDetailMetrics.trendLabelSpacing

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: column.bar.label
                textFormat: Text.PlainText
                color: column.isSelected ? Theme.accent : Theme.textSecondary
                font: Theme.textFont(Theme.Caption2, column.isSelected ? Font.DemiBold : Font.Normal)
                Accessible.ignored: true
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: column.bar.year
                textFormat: Text.PlainText
                color: Theme.textSecondary
                opacity: column.bar.showsYear ? CategoryDetailMetrics.trendYearOpacity : 0
                font: Theme.textFontSized(Theme.Body, CategoryDetailMetrics.trendYearSize, Font.Normal)
                Accessible.ignored: true
            }
        }
    }

    TapHandler {
        onTapped: column.picked()
    }
}
