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
    minHeight: editor.height + 2 * SupportMetrics.fieldPaddingV
    opacity: field.isDisabled ? Kit.disabledOpacity : 1
    Component.onCompleted: {
        if (field.autoFocus)
            editor.focusField();
    }

    // The box's padding around the text takes a click for the text too.
    MouseArea {
        parent: field
        anchors.fill: parent
        z: -1
        enabled: !field.isDisabled
        cursorShape: Qt.IBeamCursor
        onPressed: editor.focusAtEnd()
    }

    MultilineField {
        id: editor

        width: parent.width
        text: field.text
        placeholder: field.placeholder
        minLines: field.minLines
        maxLines: field.maxLines
        font: Theme.textFont(Theme.Subheadline)
        isDisabled: field.isDisabled
        onEdited: text => field.edited(text)
    }
}
