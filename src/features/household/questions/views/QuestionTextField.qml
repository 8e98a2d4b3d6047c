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
        editor.focusField();
    }

    spacing: Kit.spacingLabel

    QtObject {
        id: _private

        readonly property real paddingV: 10
    }

    PremiumFieldBox {
        width: field.width
        cornerRadius: Kit.editChipRadius
        opacity: field.isDisabled ? Kit.disabledOpacity : 1

        MultilineField {
            id: editor

            y: _private.paddingV
            width: parent.width
            editorName: "questionTextEditor"
            text: field.text
            placeholder: field.placeholder
            minLines: 3
            maxLines: 6
            isDisabled: field.isDisabled
            onEdited: text => field.edited(text)
        }

        // The padding under the text, inside the box.
        Item {
            y: editor.y + editor.height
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
