pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The web-styled single-line text field: a quiet fill, an accent border and an outer halo while
// focused, Return submits, Escape runs `escaped` (and goes no further, unless `passesEscape`:
// then it reaches the window, where a panel's Escape closes it). The text is the caller's: bind
// `text` and store it back from `onTextChanged`.
Item {
    id: root

    property string placeholder
    property alias text: input.text
    property bool isDisabled: false
    // For codes, keys and hex values.
    property bool monospaced: false
    property bool autoFocus: false
    // A form's field in a panel: Escape closes the panel as it would from anywhere in it.
    property bool passesEscape: false
    // For passwords: the text shows as dots, is not copied out and is not learnt by input methods.
    property bool secret: false
    property string accessibilityLabel

    signal submit()
    signal escaped()

    readonly property bool isFocused: input.activeFocus

    function focusField(): void {
        input.forceActiveFocus();
    }

    implicitWidth: 240
    implicitHeight: 36
    opacity: isDisabled ? 0.5 : 1

    Component.onCompleted: {
        if (root.autoFocus)
            input.forceActiveFocus();
    }

    // The halo: a 3-point band just outside the field.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: 9
        color: "transparent"
        border.width: 3
        border.color: DesktopControls.withOpacity(Theme.control.primary, root.isFocused ? 0.5 : 0)

        Behavior on border.color {
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Theme.control.inputFill
        border.width: 1
        border.color: root.isFocused ? Theme.accent : Theme.hairline

        Behavior on border.color {
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        visible: input.text === ""
        text: root.placeholder
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.desktop.textMuted
        font: input.font
    }

    TextInput {
        id: input

        objectName: "textInput"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: TextInput.AlignVCenter
        enabled: !root.isDisabled
        clip: true
        selectByMouse: true
        echoMode: root.secret ? TextInput.Password : TextInput.Normal
        inputMethodHints: root.secret ? Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText : Qt.ImhNone
        color: Theme.desktop.textPrimary
        selectionColor: DesktopControls.withOpacity(Theme.accent, 0.3)
        selectedTextColor: Theme.desktop.textPrimary
        font: root.monospaced ? TextFont.monospaced(14 / 0.82) : Theme.manrope(14, Font.Normal)
        Accessible.name: root.accessibilityLabel

        // The field keeps Escape from window shortcuts; with no escape handler nothing happens.
        Keys.onShortcutOverride: (event) => {
            if (event.key === Qt.Key_Escape && !root.passesEscape)
                event.accepted = true;
        }
        Keys.onEscapePressed: (event) => {
            event.accepted = !root.passesEscape;
            root.escaped();
        }
        onAccepted: root.submit()
    }
}
