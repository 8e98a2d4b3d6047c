pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// Plain text over several lines, without a frame: it grows from `minLines` to `maxLines`, then
// scrolls and keeps the cursor in view, with the placeholder while empty. The text is the
// owner's: it binds `text`, hears what is typed through `edited`, and the field shows what the
// owner kept of it, the cursor where it was as far as it can be.
Flickable {
    id: field

    required property string text
    property string placeholder
    property int minLines: 1
    property int maxLines: 1
    property font font: Theme.textFont(Theme.Body)
    property bool isDisabled: false
    property alias editorName: editor.objectName

    signal edited(string text)

    function focusField(): void {
        editor.forceActiveFocus();
    }

    function focusAtEnd(): void {
        editor.forceActiveFocus();
        editor.cursorPosition = editor.length;
    }

    height: Math.min(Math.max(editor.implicitHeight, fontMetrics.lineSpacing * field.minLines),
                     fontMetrics.lineSpacing * field.maxLines)
    contentHeight: editor.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    onTextChanged: _private.show(field.text)
    Component.onCompleted: _private.show(field.text)

    QtObject {
        id: _private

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

    TextEdit {
        id: editor

        width: field.width
        // Every line of the field takes a click, not only those that hold text yet.
        height: Math.max(implicitHeight, field.height)
        textFormat: TextEdit.PlainText
        wrapMode: TextEdit.Wrap
        enabled: !field.isDisabled
        selectByMouse: true
        color: Theme.textPrimary
        selectionColor: Theme.accentSoft
        font: field.font
        Accessible.name: field.placeholder
        onTextChanged: {
            if (text === field.text)
                return;
            field.edited(text);
            // The owner may keep less than was typed (or pasted).
            _private.show(field.text);
        }
        onCursorRectangleChanged: {
            if (cursorRectangle.y < field.contentY)
                field.contentY = cursorRectangle.y;
            else if (cursorRectangle.y + cursorRectangle.height > field.contentY + field.height)
                field.contentY = cursorRectangle.y + cursorRectangle.height - field.height;
        }
    }

    Text {
        width: field.width
        visible: editor.text.length === 0
        text: field.placeholder
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.editFieldLabel
        font: editor.font
    }
}
