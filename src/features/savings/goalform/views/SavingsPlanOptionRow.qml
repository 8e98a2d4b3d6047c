pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// One choice of the savings plan's cadence or style list: its title over an optional detail, a
// check on the chosen one.
Rectangle {
    id: row

    required property string key
    required property string title
    required property string detail
    required property bool isSelected
    property bool isDisabled: false

    signal chosen(string key)

    implicitHeight: Math.max(SavingsMetrics.goalRowMinHeight, texts.implicitHeight + 2 * SavingsMetrics.planOptionInsetV)
    color: row.isSelected ? Theme.highlightFill : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.selected: row.isSelected

    Column {
        id: texts

        x: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - 2 * SavingsMetrics.goalRowInsetH - SavingsMetrics.planCheckSize - SavingsMetrics.goalRowGap
        spacing: SavingsMetrics.accountTextGap

        Text {
            width: parent.width
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.manrope(SavingsMetrics.planValueSize, row.isSelected ? Font.DemiBold : Font.Medium)
        }

        Text {
            visible: row.detail.length > 0
            width: parent.width
            text: row.detail
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.manrope(SavingsMetrics.planDetailSize, Font.Normal)
        }
    }

    LucideIcon {
        visible: row.isSelected
        anchors.right: parent.right
        anchors.rightMargin: SavingsMetrics.goalRowInsetH
        anchors.verticalCenter: parent.verticalCenter
        name: "check"
        size: SavingsMetrics.planCheckSize
        color: Theme.accent
    }

    MouseArea {
        anchors.fill: parent
        enabled: !row.isDisabled
        onClicked: row.chosen(row.key)
    }
}
