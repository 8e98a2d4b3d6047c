pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A frameless field of the contribution forms with its placeholder. The owner keeps the text: it
// binds `text` and reads what is typed from `edited`.
Item {
    id: field

    property string text
    property string placeholder
    property font font: Theme.textFont(Theme.Body)
    property string accessibilityLabel
    property bool isDisabled: false
    property bool multiline: false
    property int horizontalAlignment: Text.AlignLeft
    property color textColor: Theme.textPrimary
    // A multi-line field grows to this many lines, then scrolls; 0: no limit.
    property int maximumLines: 0
    // Takes the keyboard as its form opens.
    property bool autoFocus: false
    // What a single-line field lets be typed; none: anything.
    property alias validator: singleLine.validator
    readonly property bool hasFocus: singleLine.activeFocus || multiLine.activeFocus

    signal edited(string text)

    function endEditing(): void {
        singleLine.focus = false;
        multiLine.focus = false;
    }

    function focusField(): void {
        if (field.multiline)
            multiLine.forceActiveFocus();
        else
            singleLine.forceActiveFocus();
    }

    Component.onCompleted: {
        if (field.autoFocus)
            field.focusField();
    }

    implicitHeight: field.multiline ? (field.maximumLines > 0 ? Math.min(multiLine.implicitHeight, field.maximumLines * lineMetrics.height) : multiLine.implicitHeight) : singleLine.implicitHeight
    clip: field.multiline && field.maximumLines > 0

    FontMetrics {
        id: lineMetrics

        font: field.font
    }

    Text {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        visible: field.text.length === 0
        horizontalAlignment: field.horizontalAlignment
        text: field.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.desktop.textMuted
        font: field.font
        Accessible.ignored: true
    }

    TextInput {
        id: singleLine

        visible: !field.multiline
        width: field.width
        clip: true
        enabled: !field.isDisabled
        selectByMouse: true
        text: field.text
        horizontalAlignment: field.horizontalAlignment
        color: field.textColor
        selectionColor: Theme.accentSoft
        selectedTextColor: Theme.textPrimary
        font: field.font
        Accessible.role: Accessible.EditableText
        Accessible.name: field.accessibilityLabel
        onTextEdited: field.edited(singleLine.text)
        onAccepted: singleLine.focus = false
    }

    TextEdit {
        id: multiLine

        visible: field.multiline
        width: field.width
        enabled: !field.isDisabled
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        textFormat: TextEdit.PlainText
        text: field.text
        horizontalAlignment: field.horizontalAlignment
        color: field.textColor
        selectionColor: Theme.accentSoft
        selectedTextColor: Theme.textPrimary
        font: field.font
        Accessible.role: Accessible.EditableText
        Accessible.name: field.accessibilityLabel
        onTextChanged: if (multiLine.text !== field.text) field.edited(multiLine.text)
    }
}
