pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The type submenu: one type at a time; choosing the chosen one again clears it.
Column {
    id: root

    required property FilterMenuModel menu

    width: LedgerMetrics.filterTypeWidth
    padding: LedgerMetrics.filterInset

    Repeater {
        model: root.menu.typeEntries

        delegate: FilterCheckRow {
            id: entry

            required property var modelData

            width: root.width - 2 * LedgerMetrics.filterInset
            isOn: entry.modelData.isOn
            Accessible.name: entry.modelData.label
            onAction: root.menu.chooseType(entry.modelData.raw)

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: entry.modelData.label
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
            }
        }
    }

    FilterSeparator {
        visible: root.menu.hasType
        width: root.width - 2 * LedgerMetrics.filterInset
    }

    PickerMenuRow {
        visible: root.menu.hasType
        width: root.width - 2 * LedgerMetrics.filterInset
        rowHeight: LedgerMetrics.filterRowHeight
        Accessible.name: qsTr("Clear selection")
        onAction: root.menu.clearType()

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Clear selection")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
        }
    }
}
