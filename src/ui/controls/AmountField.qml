pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A money amount field: the locale's currency text while it rests, plain digits while it is
// edited. What it reads is our own finite two-decimal parse; text that does not read leaves no
// amount. The amount is the caller's: bind `amount` and store it back from `edited`.
Item {
    id: root

    // A number, or undefined for none.
    property var amount
    property string placeholder: AmountFieldLogic.displayText(0)
    property bool isDisabled: false
    property string accessibilityLabel
    // A form's large figure: no box, the display face at `heroSize`, centred.
    property bool hero: false
    property real heroSize: 38
    // Takes the keyboard as its form opens.
    property bool autoFocus: false

    signal edited(var amount)
    signal submit()

    readonly property bool isFocused: input.activeFocus

    onAmountChanged: {
        if (!input.activeFocus)
            input.showAmount();
    }

    function focusField(): void {
        input.forceActiveFocus();
    }

    implicitWidth: 200
    implicitHeight: hero ? input.contentHeight + 8 : 36
    opacity: isDisabled ? 0.5 : 1

    Rectangle {
        visible: !root.hero
        anchors.fill: parent
        radius: 6
        color: Theme.control.inputFill
        border.width: 1
        border.color: root.isFocused ? Theme.accent : Theme.hairline
    }

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: input.horizontalAlignment
        visible: input.text === ""
        text: root.placeholder
        textFormat: Text.PlainText
        color: Theme.desktop.textMuted
        font: input.font
    }

    TextInput {
        id: input

        objectName: "amountInput"
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        verticalAlignment: TextInput.AlignVCenter
        horizontalAlignment: root.hero ? TextInput.AlignHCenter : TextInput.AlignLeft
        enabled: !root.isDisabled
        clip: true
        selectByMouse: true
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        color: Theme.desktop.textPrimary
        selectionColor: DesktopControls.withOpacity(Theme.accent, 0.3)
        selectedTextColor: Theme.desktop.textPrimary
        font: root.hero ? Theme.displayFontSized(Theme.Title2, root.heroSize, Font.Bold, true) : Theme.manrope(14, Font.Normal)
        Accessible.name: root.accessibilityLabel

        // Rewritten only when editing starts or ends, or when the amount changes at rest, so
        // typing is never reformatted under the cursor.
        function showAmount(): void {
            input.text = input.activeFocus ? AmountFieldLogic.textForEditing(root.amount)
                                           : AmountFieldLogic.displayText(root.amount);
        }

        Component.onCompleted: {
            if (root.autoFocus)
                input.forceActiveFocus();
            showAmount();
        }
        onActiveFocusChanged: showAmount()

        onTextEdited: root.edited(AmountFieldLogic.amountFromText(input.text))
        onAccepted: root.submit()
    }
}
