pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
import Fenlark.LedgerKit

// The rule's category: the chosen one's glyph and name, or what to choose in the accent colour,
// and a chevron. Pressing it opens the grouped picker below it; a second press closes it.
CategoryChip {
    id: root

    required property InboxRulesModel model

    property CategoryPickerModel picker: null

    implicitHeight: InboxRulesMetrics.chooserHeight
    objectName: "inbox-rule-category"
    Accessible.name: root.model.categoryAccessibleName
    text: root.model.hasCategory ? root.model.categoryName : root.model.categoryPlaceholder
    hasCategory: root.model.hasCategory
    emoji: root.model.categoryIcon
    dotColor: PageKitRules.hexColor(root.model.categoryColor, Theme.page.toneColor(PageTone.Muted))
    showsMark: root.model.hasCategory
    markBox: InboxRulesMetrics.chooserGlyphSize
    glyphSize: InboxRulesMetrics.chooserGlyphSize
    paddingH: InboxRulesMetrics.fieldPaddingH
    markSpacing: InboxRulesMetrics.chooserSpacing
    textSize: InboxRulesMetrics.chooserTextSize
    textWeight: Font.DemiBold
    emptyInkColor: Theme.page.link
    cornerRadius: InboxRulesMetrics.fieldRadius
    borderWidth: InboxRulesMetrics.fieldBorder
    showsChevron: true
    chevronSize: InboxRulesMetrics.chooserChevronSize
    pickerContent: Component {
        TransactionCategoryPicker {
            model: root.picker
        }
    }
    pickerGap: InboxRulesMetrics.pickerGap
    pickerRadius: InboxRulesMetrics.pickerRadius
    onPickerOpening: root.picker = root.model.makePicker()
}
