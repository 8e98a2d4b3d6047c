pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// A frameless amount field of the category panel, in the font it is given: the amount as
// currency text at rest and as plain digits while it has focus. The owner reads what is typed
// from `textEdited` and keeps the amount.
Item {
    id: field

    property string restText
    property string editingText
    property string placeholder
    property font font: Theme.textFont(Theme.Body)
    property string accessibilityLabel
    property string accessibilityHint

    signal textEdited(string text)

    readonly property bool isFocused: input.activeFocus

    function focusField(): void {
        input.forceActiveFocus();
    }

    // Rewritten when focus comes or goes, and when the amount changes at rest or before a key is
    // typed, so typing is never reformatted under the cursor.
    onRestTextChanged: {
        if (!input.activeFocus)
            input.showText();
    }
    onEditingTextChanged: {
        if (input.activeFocus && !_private.typed)
            input.showText();
    }

    QtObject {
        id: _private

        property bool typed: false
    }

    implicitWidth: Math.max(input.implicitWidth, hint.implicitWidth)
    implicitHeight: input.implicitHeight
    baselineOffset: input.y + input.baselineOffset

    Text {
        id: hint

        anchors.fill: input
        visible: input.text === ""
        text: field.placeholder
        textFormat: Text.PlainText
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        color: Theme.desktop.textMuted
        font: field.font
        Accessible.ignored: true
    }

    TextInput {
        id: input

        objectName: "amountInput"
        width: field.width
        anchors.verticalCenter: field.verticalCenter
        clip: true
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        color: Theme.textPrimary
        selectionColor: DesktopControls.withOpacity(Theme.accent, CategoryDetailMetrics.fieldSelectionOpacity)
        selectedTextColor: Theme.textPrimary
        font: field.font
        Accessible.role: Accessible.EditableText
        Accessible.name: field.accessibilityLabel
        Accessible.description: field.accessibilityHint

        function showText(): void {
            input.text = input.activeFocus ? field.editingText : field.restText;
        }

        Component.onCompleted: showText()
        onActiveFocusChanged: {
            _private.typed = false;
            showText();
        }
        onTextEdited: {
            _private.typed = true;
            field.textEdited(input.text);
        }
    }
}
