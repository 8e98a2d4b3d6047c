pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A one-line entry of the sign-in sheet: its label above, the entry, and the sentence about it
// below when there is one. A password entry has a button that shows or hides what was typed.
Column {
    id: field

    required property string label
    // What the sheet says about this entry; empty when nothing.
    property string error: ""
    property bool secret: false
    property int inputMethodHints: Qt.ImhNone
    property alias text: input.text
    property alias maximumLength: input.maximumLength
    readonly property alias length: input.length
    readonly property alias echoMode: input.echoMode

    signal accepted()

    function focusEntry(): void {
        input.forceActiveFocus();
    }

    spacing: WelcomeMetrics.fieldLabelSpacing

    QtObject {
        id: _private

        property bool revealed: false
    }

    Text {
        objectName: field.objectName.length > 0 ? field.objectName + "-label" : ""
        width: field.width
        text: field.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Footnote, Font.DemiBold)
    }

    T.TextField {
        id: input

        width: field.width
        implicitHeight: WelcomeMetrics.fieldHeight
        leftPadding: WelcomeMetrics.fieldPaddingH
        rightPadding: field.secret ? reveal.width + WelcomeMetrics.fieldPaddingH : WelcomeMetrics.fieldPaddingH
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.textPrimary
        selectionColor: Qt.alpha(Theme.accent, WelcomeMetrics.cardStrokeOpacity * 2)
        selectedTextColor: Theme.textPrimary
        font: Theme.textFont(Theme.Body)
        selectByMouse: true
        echoMode: field.secret && !_private.revealed ? TextInput.Password : TextInput.Normal
        inputMethodHints: field.inputMethodHints
        Accessible.name: field.label
        Accessible.description: field.error
        onAccepted: field.accepted()

        background: Rectangle {
            radius: WelcomeMetrics.fieldRadius
            color: Theme.surface
            border.width: field.error.length > 0 || input.activeFocus ? WelcomeMetrics.fieldFocusWidth : Kit.hairlineWidth
            border.color: field.error.length > 0 ? Theme.danger : input.activeFocus ? Theme.accent : Theme.hairline
        }

        T.AbstractButton {
            id: reveal

            objectName: field.objectName.length > 0 ? field.objectName + "-reveal" : ""
            visible: field.secret
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: WelcomeMetrics.fieldHeight
            height: WelcomeMetrics.fieldHeight
            focusPolicy: Qt.NoFocus
            checkable: true
            checked: _private.revealed
            Accessible.role: Accessible.CheckBox
            Accessible.name: _private.revealed ? qsTr("Hide password") : qsTr("Show password")
            onToggled: _private.revealed = reveal.checked

            contentItem: Item {
                KitSymbol {
                    anchors.centerIn: parent
                    name: _private.revealed ? "eye-off" : "eye"
                    size: WelcomeMetrics.noticeSymbolSize + 2
                    tint: reveal.hovered ? Theme.textPrimary : Theme.textSecondary
                }
            }
        }
    }

    Text {
        objectName: field.objectName.length > 0 ? field.objectName + "-error" : ""
        width: field.width
        visible: field.error.length > 0
        text: field.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.danger
        font: Theme.textFont(Theme.Footnote)
    }
}
