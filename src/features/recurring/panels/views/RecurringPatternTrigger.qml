pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// One setting of a series' pattern as a full-width row: its icon, its caption in capitals over the
// current choice, and a chevron that turns while its choice list is open. The panel decides what
// opens; the row only reports its click.
T.AbstractButton {
    id: root

    required property string lucide
    required property string label
    required property string value
    required property bool isExpanded

    hoverEnabled: true
    implicitHeight: row.implicitHeight + 2 * RecurringPanelMetrics.triggerPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, %2").arg(root.label).arg(root.value)
    Accessible.description: root.isExpanded ? qsTr("Expanded") : qsTr("Collapsed")

    background: Rectangle {
        color: root.hovered ? Theme.accentSoft : "transparent"
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: RecurringPanelMetrics.triggerPaddingH
        anchors.rightMargin: RecurringPanelMetrics.triggerPaddingH
        spacing: RecurringPanelMetrics.triggerSpacing

        LucideIcon {
            Layout.alignment: Qt.AlignVCenter
            name: root.lucide
            size: RecurringPanelMetrics.triggerIconSize
            color: Theme.accentText
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: RecurringPanelMetrics.triggerTextSpacing

            Text {
                Layout.fillWidth: true
                text: root.label
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.tracked(Theme.manrope(RecurringPanelMetrics.captionSize, Font.DemiBold),
                                    RecurringPanelMetrics.captionTracking, true)
            }

            Text {
                objectName: "recurring-pattern-value"
                Layout.fillWidth: true
                text: root.value
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.manrope(RecurringPanelMetrics.triggerValueSize, Font.Medium)
            }
        }

        LucideIcon {
            objectName: "recurring-pattern-chevron"
            Layout.alignment: Qt.AlignVCenter
            name: "chevron-down"
            size: RecurringPanelMetrics.chevronSize
            color: Theme.textSecondary
            rotation: root.isExpanded ? RecurringPanelMetrics.chevronTurn : 0

            Behavior on rotation {
                NumberAnimation {
                    duration: RecurringPanelMetrics.toggleDuration * Kit.motionScale
                    easing.type: Easing.InOutQuad
                }
            }
        }
    }
}
