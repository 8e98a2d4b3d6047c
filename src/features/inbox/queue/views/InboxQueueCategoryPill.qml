pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox
import Fenlark.LedgerKit

// A queue row's category control. Unsplit it names the row's category with its glyph on the
// control fill, or reads "Choose category" inside a dashed outline, and opens the grouped picker
// under its trailing edge (a second press closes it). Split it sums the split and opens or closes
// the row's editor, its chevron turned while the editor is open.
CategoryChip {
    id: root

    required property InboxQueueSectionModel section
    required property string itemId
    required property bool isSplit
    required property bool splitOpen
    required property string pillText
    required property string categoryIcon
    required property string categoryColor
    required property string accessibleName
    required property real pillWidth

    property CategoryPickerModel picker: null

    implicitWidth: root.pillWidth
    implicitHeight: InboxQueueMetrics.pillHeight
    objectName: root.isSplit ? "inbox-queue-split-pill" : "inbox-queue-category-pill"
    Accessible.name: root.isSplit ? root.pillText : root.accessibleName
    text: root.pillText
    isFilled: root.isSplit || root.hasCategory
    emoji: root.isSplit ? "" : root.categoryIcon
    dotColor: PageKitRules.hexColor(root.categoryColor, Theme.page.toneColor(PageTone.Muted))
    placeholderIcon: root.isSplit ? "split" : "plus"
    showsPlaceholder: root.isSplit || !root.hasCategory
    placeholderIconColor: root.isSplit ? InboxPalette.textSecondary : root.ink
    markBox: InboxQueueMetrics.pillGlyphSize
    glyphSize: InboxQueueMetrics.pillGlyphSize
    iconSize: InboxQueueMetrics.pillIconSize
    paddingH: InboxQueueMetrics.inboxQueuePillPaddingH
    markSpacing: InboxQueueMetrics.pillSpacing
    textSize: InboxQueueMetrics.pillTextSize
    inkColor: InboxPalette.ink
    emptyInkColor: InboxPalette.textSecondary
    hoverInksEmpty: true
    cornerRadius: InboxQueueMetrics.pillRadius
    fillColor: InboxPalette.surface
    hoverFillColor: InboxPalette.chip
    borderWidth: Kit.hairlineWidth
    borderColor: InboxPalette.track
    dashesWhenEmpty: true
    dash: InboxQueueMetrics.pillDash
    dashColor: Qt.alpha(InboxPalette.textSecondary, InboxQueueMetrics.pillDashedOpacity)
    dashHoverColor: InboxPalette.accent
    showsChevron: true
    chevronTurned: root.isSplit && root.splitOpen
    chevronColor: InboxPalette.textSecondary
    pickerContent: Component {
        TransactionCategoryPicker {
            model: root.picker
        }
    }
    opensPicker: !root.isSplit
    pickerAlignment: DropdownAlignment.Trailing
    pickerGap: InboxQueueMetrics.pickerGap
    pickerPadding: InboxQueueMetrics.pickerPadding
    pickerRadius: InboxQueueMetrics.pickerRadius
    onPickerOpening: root.picker = root.section.makePicker(root.itemId)
    onClicked: {
        if (root.isSplit)
            root.section.toggleSplit(root.itemId);
    }
}
