pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The note or answer field of the question panels: plain text that grows from three to six
// lines, in the kit's field box, with its counter under it. The text is the panel model's,
// which keeps it within the limit; the field shows what the model kept.
Column {
    id: field

    required property string text
    required property string placeholder
    required property string counterText
    required property string counterLabel
    required property bool counterWarns
    property bool isDisabled: false

    signal edited(string text)

    function focusField(): void {
        editor.forceActiveFocus();
    }

    spacing: Kit.spacingLabel
    onTextChanged: _private.show(field.text)
    Component.onCompleted: _private.show(field.text)

    QtObject {
        id: _private

        readonly property real lineHeight: fontMetrics.lineSpacing
        readonly property real minLines: 3
        readonly property real maxLines: 6
        readonly property real paddingV: 10

        // The model's text in the editor, the cursor kept where it was as far as it can be.
        function show(value: string): void {
            if (editor.text === value)
                return;
            const position = editor.cursorPosition;
            editor.text = value;
            editor.cursorPosition = Math.min(position, value.length);
        }
    }

    FontMetrics {
        id: fontMetrics

        font: editor.font
    }

    PremiumFieldBox {
        width: field.width
        cornerRadius: Kit.editChipRadius
        opacity: field.isDisabled ? Kit.disabledOpacity : 1

        Flickable {
            id: scroller

            y: _private.paddingV
            width: parent.width
            height: Math.min(Math.max(editor.implicitHeight, _private.lineHeight * _private.minLines),
                             _private.lineHeight * _private.maxLines)
            contentHeight: editor.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            TextEdit {
                id: editor

                objectName: "questionTextEditor"
                width: scroller.width
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                enabled: !field.isDisabled
                selectByMouse: true
                color: Theme.textPrimary
                selectionColor: Theme.accentSoft
                font: Theme.textFont(Theme.Body)
                Accessible.name: field.placeholder
                onTextChanged: {
                    if (text === field.text)
                        return;
                    field.edited(text);
                    // The model kept less than was typed (or pasted): the field shows what it kept.
                    _private.show(field.text);
                }
                onCursorRectangleChanged: {
                    if (cursorRectangle.y < scroller.contentY)
                        scroller.contentY = cursorRectangle.y;
                    else if (cursorRectangle.y + cursorRectangle.height > scroller.contentY + scroller.height)
                        scroller.contentY = cursorRectangle.y + cursorRectangle.height - scroller.height;
                }
            }

            Text {
                width: scroller.width
                visible: editor.text.length === 0
                text: field.placeholder
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.editFieldLabel
                font: editor.font
            }
        }

        // The padding under the text, inside the box.
        Item {
            y: scroller.y + scroller.height
            width: 1
            height: _private.paddingV
        }
    }

    Text {
        objectName: "questionCounter"
        anchors.right: parent.right
        text: field.counterText
        textFormat: Text.PlainText
        color: field.counterWarns ? Theme.danger : Theme.editFieldLabel
        font: Theme.textFont(Theme.Caption2, -1, true)
        Accessible.name: field.counterLabel
    }
}
