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

    T.AbstractButton {
        id: categoryButton

        objectName: "inbox-split-category"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - fieldBox.width - remove.width - 2 * root.spacing
        height: InboxQueueMetrics.lineHeight
        hoverEnabled: true
        padding: 0
        Accessible.role: Accessible.Button
        Accessible.name: root.categoryName
        onClicked: _private.togglePicker()

        ScreenAnchor {
            id: anchor

            view: categoryButton
        }

        background: Rectangle {
            radius: InboxQueueMetrics.lineRadius
            color: categoryButton.hovered ? InboxPalette.chip : InboxPalette.surface
            border.width: Kit.hairlineWidth
            border.color: InboxPalette.divider
        }

        Item {
            anchors.fill: parent

            CategoryIconBadge {
                fills: true
                id: glyph

                x: InboxQueueMetrics.linePaddingH
                anchors.verticalCenter: parent.verticalCenter
                icon: root.categoryIcon
                color: PageKitRules.hexColor(root.categoryColor, Theme.page.toneColor(PageTone.Muted))
                size: InboxQueueMetrics.lineGlyphSize
            }

            Text {
                anchors.left: glyph.right
                anchors.leftMargin: InboxQueueMetrics.lineLabelSpacing
                anchors.right: parent.right
                anchors.rightMargin: InboxQueueMetrics.linePaddingH
                anchors.verticalCenter: parent.verticalCenter
                text: root.categoryName
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: root.hasCategory ? InboxPalette.textPrimary : InboxPalette.textSecondary
                font: Theme.manrope(InboxQueueMetrics.lineTextSize, Font.Normal)
                Accessible.ignored: true
            }
        }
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

    Component {
        id: pickerContent

        TransactionCategoryPicker {
            model: _private.picker
        }
    }

    QtObject {
        id: _private

        property CategoryPickerModel picker: null

        function togglePicker(): void {
            if (DropdownPresenter.openAnchor !== anchor)
                _private.picker = root.editor.makePicker(root.index);
            DropdownPresenter.present(pickerContent, anchor, false, DropdownAlignment.Leading, 0, 0,
                                      InboxQueueMetrics.pickerGap, InboxQueueMetrics.pickerPadding,
                                      InboxQueueMetrics.pickerRadius, true);
        }
    }
}
