pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// One choice of a pattern list: an optional icon, its label and a check mark on the current
// choice, on the selection wash (or the hover wash while the pointer is over another choice).
T.AbstractButton {
    id: root

    required property string label
    // A Lucide icon's name; empty for none.
    required property string lucide
    required property bool isSelected

    readonly property color ink: root.isSelected ? Theme.accentText : Theme.textPrimary

    hoverEnabled: true
    implicitHeight: Math.max(RecurringPanelMetrics.optionMinHeight, row.implicitHeight + 2 * RecurringPanelMetrics.optionPaddingV)
    Accessible.role: Accessible.RadioButton
    Accessible.name: root.label
    Accessible.checkable: true
    Accessible.checked: root.isSelected

    background: Rectangle {
        radius: RecurringPanelMetrics.optionRadius
        color: root.isSelected ? Theme.highlightFill : root.hovered ? Theme.accentSoft : "transparent"
    }

    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: RecurringPanelMetrics.optionPaddingH
        anchors.rightMargin: RecurringPanelMetrics.optionPaddingH
        spacing: RecurringPanelMetrics.optionSpacing

        LucideIcon {
            Layout.alignment: Qt.AlignVCenter
            visible: root.lucide !== ""
            name: root.lucide
            size: RecurringPanelMetrics.optionIconSize
            color: root.ink
        }

        Text {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.label
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: root.ink
            font: Theme.manrope(RecurringPanelMetrics.optionTextSize, root.isSelected ? Font.Medium : Font.Normal)
        }

        LucideIcon {
            objectName: "recurring-option-check"
            Layout.alignment: Qt.AlignVCenter
            visible: root.isSelected
            name: "check"
            size: RecurringPanelMetrics.optionIconSize
            color: root.ink
        }
    }
}
