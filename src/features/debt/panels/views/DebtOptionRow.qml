pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// One choice of an open inline list: its label and a check while chosen.
Item {
    id: row

    // Set from the picker's list, whose rows have these roles.
    required property string label
    required property bool isSelected
    property bool isDisabled: false

    signal clicked()

    implicitHeight: DebtMetrics.optionRowHeight
    Accessible.role: Accessible.RadioButton
    Accessible.name: row.label
    Accessible.checked: row.isSelected

    Text {
        x: DebtMetrics.optionInset
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - DebtMetrics.optionInset - DebtMetrics.cellPaddingH - DebtMetrics.monthIconSize
        elide: Text.ElideRight
        text: row.label
        textFormat: Text.PlainText
        font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, row.isSelected ? Font.DemiBold : Font.Normal)
        color: Theme.textPrimary
    }

    LucideIcon {
        anchors.right: parent.right
        anchors.rightMargin: DebtMetrics.cellPaddingH
        anchors.verticalCenter: parent.verticalCenter
        visible: row.isSelected
        name: "check"
        size: DebtMetrics.monthIconSize
        color: Theme.accent
    }

    TapHandler {
        enabled: !row.isDisabled
        onTapped: row.clicked()
    }
}
