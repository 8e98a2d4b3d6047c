pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The invisible one-character field behind a custom emoji choice: while `capturing` it holds the
// keyboard focus, so typed, pasted or input-method text arrives in it; the last character that
// arrives is handed on through `picked` when it may be an icon. Capturing ends with a character
// (taken or refused) or when the field loses focus; the owner then resets `capturing` on `ended`.
Item {
    id: root

    property bool capturing: false

    signal picked(string emoji)
    signal ended()

    width: 1
    height: 1
    opacity: 0.01
    Accessible.ignored: true

    onCapturingChanged: {
        if (root.capturing)
            input.forceActiveFocus();
        else if (input.activeFocus)
            input.focus = false;
    }

    TextInput {
        id: input

        objectName: "emojiCaptureInput"
        anchors.fill: parent
        font.family: EmojiCaptureLogic.emojiFamily

        onActiveFocusChanged: {
            if (!input.activeFocus && root.capturing)
                root.ended();
        }
        onTextChanged: {
            if (input.text === "")
                return;
            if (!root.capturing) {
                input.text = "";
                return;
            }
            const emoji = EmojiCaptureLogic.capture(input.text);
            input.text = "";
            if (emoji !== "")
                root.picked(emoji);
            root.ended();
        }
    }
}
