pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A frameless field of the series form with its placeholder. The owner keeps the text: it
// binds `text` and reads what is typed from `edited`.
Item {
    id: field

    property string text
    property string placeholder
    property font font: Theme.textFont(Theme.Body)
    property string accessibilityLabel

    signal edited(string text)

    implicitHeight: input.implicitHeight

    Text {
        anchors.fill: input
        visible: input.text.length === 0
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

        objectName: field.objectName + "-input"
        width: field.width
        clip: true
        selectByMouse: true
        text: field.text
        color: Theme.textPrimary
        selectionColor: Theme.accentSoft
        selectedTextColor: Theme.textPrimary
        font: field.font
        Accessible.role: Accessible.EditableText
        Accessible.name: field.accessibilityLabel
        onTextEdited: field.edited(input.text)
        // Done only ends editing.
        onAccepted: input.focus = false
    }
}
