pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox
import Fenlark.LedgerKit

// One line of the split editor: its category button (opening the grouped picker of the
// categories the line may take), its amount field and its remove button. The field reports each
// change of its text and follows the line's amount when that changes from elsewhere (a prefill).
Row {
    id: root

    required property InboxSplitEditorModel editor
    required property int index
    required property string lineId
    required property int lineNumber
    required property string categoryName
    required property bool hasCategory
    required property string categoryIcon
    required property string categoryColor
    required property string amount
    required property bool canRemove
    required property string amountAccessibleName
    required property string removeAccessibleName

    spacing: InboxQueueMetrics.lineSpacing
    objectName: "inbox-split-line"

    // The line's amount into the field when it differs; the field's own edits go the other way.
    onAmountChanged: {
        if (field.text !== root.amount)
            field.text = root.amount;
    }
    Component.onCompleted: field.text = root.amount

    CategoryChip {
        id: categoryButton

        objectName: "inbox-split-category"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - fieldBox.width - remove.width - 2 * root.spacing
        height: InboxQueueMetrics.lineHeight
        Accessible.name: root.categoryName
        text: root.categoryName
        hasCategory: root.hasCategory
        emoji: root.categoryIcon
        dotColor: PageKitRules.hexColor(root.categoryColor, Theme.page.toneColor(PageTone.Muted))
        markBox: InboxQueueMetrics.lineGlyphSize
        glyphSize: InboxQueueMetrics.lineGlyphSize
        paddingH: InboxQueueMetrics.linePaddingH
        markSpacing: InboxQueueMetrics.lineLabelSpacing
        textSize: InboxQueueMetrics.lineTextSize
        inkColor: InboxPalette.textPrimary
        emptyInkColor: InboxPalette.textSecondary
        cornerRadius: InboxQueueMetrics.lineRadius
        fillColor: InboxPalette.surface
        hoverFillColor: InboxPalette.chip
        borderWidth: Kit.hairlineWidth
        borderColor: InboxPalette.divider
        pickerContent: Component {
            TransactionCategoryPicker {
                model: _private.picker
            }
        }
        pickerGap: InboxQueueMetrics.pickerGap
        pickerPadding: InboxQueueMetrics.pickerPadding
        pickerRadius: InboxQueueMetrics.pickerRadius
        onPickerOpening: _private.picker = root.editor.makePicker(root.index)
    }

    Rectangle {
        id: fieldBox

        anchors.verticalCenter: parent.verticalCenter
        width: InboxQueueMetrics.amountFieldWidth
        height: InboxQueueMetrics.lineHeight
        radius: InboxQueueMetrics.lineRadius
        color: InboxPalette.surface
        border.width: Kit.hairlineWidth
        border.color: field.activeFocus ? InboxPalette.accent : InboxPalette.divider

        Text {
            anchors.fill: field
            visible: field.text === ""
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter
            text: root.editor.amountPrompt
            textFormat: Text.PlainText
            color: InboxPalette.textSecondary
            font: field.font
        }

        TextInput {
            id: field

            objectName: "inbox-split-amount"
            anchors.fill: parent
            anchors.leftMargin: InboxQueueMetrics.amountFieldPaddingH
            anchors.rightMargin: InboxQueueMetrics.amountFieldPaddingH
            horizontalAlignment: TextInput.AlignRight
            verticalAlignment: TextInput.AlignVCenter
            clip: true
            selectByMouse: true
            color: InboxPalette.textPrimary
            font: Theme.textFontSized(Theme.Body, InboxQueueMetrics.lineTextSize, Font.Normal, true)
            Accessible.name: root.amountAccessibleName
            onTextChanged: {
                if (field.text !== root.amount)
                    root.editor.setAmount(root.index, field.text);
            }
        }
    }

    T.AbstractButton {
        id: remove

        objectName: "inbox-split-remove"
        anchors.verticalCenter: parent.verticalCenter
        width: InboxQueueMetrics.removeSize
        height: InboxQueueMetrics.removeSize
        enabled: root.canRemove
        opacity: root.canRemove ? 1 : 0
        padding: 0
        Accessible.role: Accessible.Button
        Accessible.name: root.removeAccessibleName
        onClicked: root.editor.removeLine(root.index)

        contentItem: Item {
            LucideIcon {
                anchors.centerIn: parent
                name: "trash-2"
                size: InboxQueueMetrics.removeIconSize
                color: InboxPalette.textSecondary
                Accessible.ignored: true
            }
        }
    }

    QtObject {
        id: _private

        property CategoryPickerModel picker: null
    }
}
