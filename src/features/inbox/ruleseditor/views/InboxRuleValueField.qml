pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// The rule's value field: a tall rounded field whose border and ring take the focus colour while
// it has focus. Return submits.
FocusScope {
    id: root

    required property string text
    required property string placeholder
    required property string accessibleName
    required property string accessibleDescription

    signal edited(string text)
    signal submitted()

    implicitHeight: InboxRulesMetrics.fieldHeight

    readonly property bool isFocused: input.activeFocus

    Rectangle {
        x: -InboxRulesMetrics.focusRingGap - InboxRulesMetrics.focusRingWidth / 2
        y: x
        width: root.width - 2 * x
        height: root.height - 2 * x
        radius: InboxRulesMetrics.fieldRadius - x
        color: "transparent"
        border.width: InboxRulesMetrics.focusRingWidth
        border.color: Qt.alpha(Theme.page.accent, root.isFocused ? InboxRulesMetrics.focusRingOpacity : 0)
    }

    Rectangle {
        anchors.fill: parent
        radius: InboxRulesMetrics.fieldRadius
        color: Theme.page.panel
        border.width: InboxRulesMetrics.fieldBorder
        border.color: root.isFocused ? Theme.page.accent : Theme.page.divider
    }

    TextInput {
        id: input

        objectName: "inbox-rule-value"
        x: InboxRulesMetrics.fieldPaddingH
        width: root.width - 2 * InboxRulesMetrics.fieldPaddingH
        anchors.verticalCenter: parent.verticalCenter
        focus: true
        clip: true
        text: root.text
        font: Theme.manrope(InboxRulesMetrics.fieldTextSize, Font.DemiBold)
        color: Theme.page.ink
        selectByMouse: true
        selectionColor: Theme.page.wash
        selectedTextColor: Theme.page.ink
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessibleName
        Accessible.description: root.accessibleDescription
        onTextEdited: root.edited(input.text)
        onAccepted: root.submitted()

        Text {
            anchors.fill: parent
            verticalAlignment: Text.AlignVCenter
            visible: input.text === ""
            text: root.placeholder
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font: Theme.manrope(InboxRulesMetrics.fieldTextSize, Font.Medium)
            color: Theme.page.tertiaryText
            Accessible.ignored: true
        }
    }
}
