pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit

// A row of the ledger's category picker and filter menus, in the ledger's sizes; its content is
// the caller's.
DropdownPickerRow {
    rowHeight: LedgerMetrics.pickerRowHeight
    cornerRadius: LedgerMetrics.pickerRowRadius
    inset: LedgerMetrics.pickerPadding
    selectedFill: Qt.alpha(Theme.accent, LedgerMetrics.pickerSelectedOpacity)
}
