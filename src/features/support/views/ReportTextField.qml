pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A multi-line plain-text field of the contact-support form that grows from `minLines` to
// `maxLines` and scrolls beyond. The text is the model's: edits go out through `edited`.
PremiumFieldBox {
    id: field

    required property string text
    required property string placeholder
    required property int minLines
    required property int maxLines
    property bool isDisabled: false
    // Takes the keyboard as its form opens.
    property bool autoFocus: false

    signal edited(string text)

    cornerRadius: SupportMetrics.fieldRadius
    minHeight: scroller.height + 2 * SupportMetrics.fieldPaddingV
    opacity: field.isDisabled ? Kit.disabledOpacity : 1
    onTextChanged: _private.show(field.text)
    Component.onCompleted: {
        _private.show(field.text);
        if (field.autoFocus)
            editor.forceActiveFocus();
    }

    // The box's padding around the text takes a click for the text too.
    MouseArea {
        parent: field
        anchors.fill: parent
        z: -1
        enabled: !field.isDisabled
        cursorShape: Qt.IBeamCursor
        onPressed: {
            editor.forceActiveFocus();
            editor.cursorPosition = editor.length;
        }
    }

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

    Flickable {
        id: scroller

        width: parent.width
        height: Math.min(Math.max(editor.implicitHeight, fontMetrics.lineSpacing * field.minLines),
                         fontMetrics.lineSpacing * field.maxLines)
        contentHeight: editor.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        TextEdit {
            id: editor

            width: scroller.width
            // Every line of the field takes a click, not only those that hold text yet.
            height: Math.max(implicitHeight, scroller.height)
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            enabled: !field.isDisabled
            selectByMouse: true
            color: Theme.textPrimary
            selectionColor: Theme.accentSoft
            font: Theme.textFont(Theme.Subheadline)
            Accessible.name: field.placeholder
            onTextChanged: {
                if (text !== field.text)
                    field.edited(text);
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
}
