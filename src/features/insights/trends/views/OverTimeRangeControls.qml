pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The over-time range dropdown: the shown range's name and dates on a field-like trigger, and a
// row per range in the menu; choosing one shows that range with no period picked.
WebMenu {
    id: controls

    required property TrendsOverTimeModel model

    objectName: "trends-range-dropdown"
    width: trigger.implicitWidth
    height: trigger.implicitHeight
    Accessible.name: controls.model.rangeAccessibleLabel

    content: Component {
        Column {
            objectName: "trendsRangeRows"

            Repeater {
                model: controls.model.ranges

                delegate: OverTimeRangeRow {
                    id: entry

                    required property string key
                    required property int preset

                    objectName: "trendsRange-" + entry.key
                    onAction: controls.model.choosePreset(entry.preset)
                }
            }
        }
    }

    Rectangle {
        id: trigger

        readonly property bool hovered: hover.hovered

        objectName: "trendsRangeTrigger"
        implicitWidth: triggerRow.implicitWidth + 2 * TrendsOverTimeMetrics.triggerPaddingH
        implicitHeight: Math.max(TrendsOverTimeMetrics.triggerMinHeight,
                                 triggerRow.implicitHeight + 2 * TrendsOverTimeMetrics.triggerPaddingV)
        width: implicitWidth
        height: implicitHeight
        radius: TrendsOverTimeMetrics.triggerRadius
        color: trigger.hovered ? Theme.page.raised : Theme.page.panel
        border.width: TrendsOverTimeMetrics.triggerBorderWidth
        border.color: Theme.page.rule

        Row {
            id: triggerRow

            anchors.centerIn: parent
            spacing: TrendsOverTimeMetrics.triggerSpacing

            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: TrendsOverTimeMetrics.triggerSpacing

                Text {
                    objectName: "trendsRangePreset"
                    anchors.verticalCenter: parent.verticalCenter
                    text: controls.model.presetLabel
                    textFormat: Text.PlainText
                    font: Theme.manrope(TrendsOverTimeMetrics.triggerTextSize, Font.DemiBold)
                    color: Theme.page.ink
                }

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: TrendsOverTimeMetrics.triggerDividerWidth
                    height: TrendsOverTimeMetrics.triggerDividerHeight
                    color: Theme.page.rule
                }

                Text {
                    objectName: "trendsRangeDates"
                    anchors.verticalCenter: parent.verticalCenter
                    text: controls.model.rangeLabel
                    textFormat: Text.PlainText
                    font: Theme.manrope(TrendsOverTimeMetrics.triggerTextSize, Font.Medium)
                    color: Theme.page.bodyText
                }
            }

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-down"
                size: TrendsOverTimeMetrics.chevronSize
                color: Theme.page.bodyText
            }
        }

        HoverHandler {
            id: hover

            cursorShape: Qt.PointingHandCursor
        }
    }
}
