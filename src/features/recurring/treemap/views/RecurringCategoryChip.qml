pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring
import Fenlark.LedgerKit

// A series row's category chip: the category's emoji or colour dot and name on a raised
// capsule, or the series' category name or "Set category" with the tag icon in a dashed one.
// Pressing it opens the grouped category picker below it (a second press closes it); a choice
// goes to the rows' model, which reports it with the series.
CategoryChip {
    id: root

    required property RecurringSeriesRowsModel rows
    required property int rowIndex
    required property string name
    required property string accessibleName

    property CategoryPickerModel picker: null

    // A read-only member sees the category but picks none.
    enabled: root.rows !== null && root.rows.canEdit
    implicitHeight: RecurringTreemapMetrics.chipHeight
    objectName: "recurring-category-chip"
    Accessible.name: root.accessibleName
    text: root.name
    placeholderIcon: "tag"
    glyphSize: RecurringTreemapMetrics.chipGlyphSize
    iconSize: RecurringTreemapMetrics.chipTagSize
    maxWidth: RecurringTreemapMetrics.chipMaxWidth
    paddingH: RecurringTreemapMetrics.chipPaddingH
    markSpacing: RecurringTreemapMetrics.chipSpacing
    textSize: RecurringTreemapMetrics.chipNameSize
    textWeight: Font.DemiBold
    hoverInksEmpty: true
    isCapsule: true
    dashesWhenEmpty: true
    dash: RecurringTreemapMetrics.chipDash
    pickerContent: Component {
        TransactionCategoryPicker {
            model: root.picker
        }
    }
    pickerGap: RecurringTreemapMetrics.pickerGap
    pickerPadding: RecurringTreemapMetrics.pickerPadding
    pickerRadius: RecurringTreemapMetrics.pickerRadius
    onPickerOpening: root.picker = root.rows.makePicker(root.rowIndex)
}
