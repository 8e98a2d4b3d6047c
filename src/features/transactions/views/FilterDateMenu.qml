pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Transactions

// The date submenu: six quick ranges with their days, "Custom range…" (which closes the
// dropdown and opens the date panel) and, while a range is set, "Clear date range".
Column {
    id: root

    required property FilterMenuModel menu

    width: LedgerMetrics.filterDateWidth
    padding: LedgerMetrics.filterInset

    Repeater {
        model: root.menu.datePresets

        delegate: PickerMenuRow {
            id: preset

            required property var modelData

            width: root.width - 2 * LedgerMetrics.filterInset
            rowHeight: LedgerMetrics.filterPresetHeight
            isSelected: preset.modelData.isSelected
            Accessible.name: preset.modelData.title
            onAction: root.menu.choosePreset(preset.modelData.key)

            Column {
                anchors.verticalCenter: parent.verticalCenter
                spacing: LedgerMetrics.presetLineSpacing

                Text {
                    text: preset.modelData.title
                    textFormat: Text.PlainText
                    color: preset.modelData.isSelected ? Theme.accent : Theme.textPrimary
                    font: Theme.manrope(LedgerMetrics.summarySize, preset.modelData.isSelected ? Font.Medium : Font.Normal)
                }

                Text {
                    text: preset.modelData.rangeLabel
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.manrope(LedgerMetrics.chipNameSize, Font.Normal)
                }
            }
        }
    }

    FilterSeparator {
        width: root.width - 2 * LedgerMetrics.filterInset
    }

    PickerMenuRow {
        objectName: "filterCustomRange"
        width: root.width - 2 * LedgerMetrics.filterInset
        rowHeight: LedgerMetrics.filterRowHeight
        Accessible.name: qsTr("Custom range…")
        onAction: {
            DropdownPresenter.dismiss();
            root.menu.showDateSheet();
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Custom range…")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
        }
    }

    PickerMenuRow {
        visible: root.menu.hasDateRange
        width: root.width - 2 * LedgerMetrics.filterInset
        rowHeight: LedgerMetrics.filterRowHeight
        Accessible.name: qsTr("Clear date range")
        onAction: root.menu.clearDateRange()

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Clear date range")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.manrope(LedgerMetrics.summarySize, Font.Normal)
        }
    }
}
