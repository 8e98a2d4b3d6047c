pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.LedgerKit.Recurring

// A captioned value that reads as text until it is clicked and is then edited in place. Each
// keystroke goes to the owner at once (`edited`); Return or leaving the field commits, Escape
// puts back the text the edit began with. The owner keeps the text and decides how it reads.
Item {
    id: root

    required property string label
    // The raw text the owner keeps.
    required property string value
    // What the value reads as while not editing.
    required property string displayText
    required property EscapeStack escapeStack

    readonly property bool isEditing: _private.isEditing

    signal edited(string text)
    signal committed()
    signal cancelled(string before)

    function beginEditing(): void {
        _private.before = root.value;
        _private.isEditing = true;
        field.forceActiveFocus();
    }

    implicitHeight: column.implicitHeight + 2 * RecurringPanelMetrics.editorInset

    QtObject {
        id: _private

        property bool isEditing: false
        property string before: ""

        function commit(): void {
            if (!_private.isEditing)
                return;
            _private.isEditing = false;
            field.focus = false;
            root.committed();
        }

        function cancel(): void {
            if (!_private.isEditing)
                return;
            _private.isEditing = false;
            field.focus = false;
            root.cancelled(_private.before);
        }
    }

    Column {
        id: column

        x: RecurringPanelMetrics.editorInset
        y: RecurringPanelMetrics.editorInset
        width: root.width - 2 * RecurringPanelMetrics.editorInset
        spacing: RecurringPanelMetrics.editorSpacing

        Text {
            width: parent.width
            text: root.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textSecondary
            font: Theme.tracked(Theme.manrope(RecurringPanelMetrics.captionSize, Font.DemiBold),
                                RecurringPanelMetrics.captionTracking, true)
        }

        Item {
            width: parent.width
            implicitHeight: display.implicitHeight

            T.AbstractButton {
                id: display

                objectName: "recurring-editor-display"
                anchors.fill: parent
                visible: !root.isEditing
                hoverEnabled: true
                opacity: display.hovered ? RecurringPanelMetrics.editorHoverOpacity : 1
                implicitHeight: displayLabel.implicitHeight
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Edit %1").arg(root.label.toLowerCase())
                onClicked: root.beginEditing()

                Text {
                    id: displayLabel

                    anchors.fill: parent
                    text: root.displayText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textPrimary
                    font: Theme.textFontSized(Theme.Body, RecurringPanelMetrics.editorValueSize / RecurringPanelMetrics.drawnScale,
                                              Font.DemiBold, true)
                }
            }

            TextInput {
                id: field

                objectName: "recurring-editor-field"
                anchors.fill: parent
                visible: root.isEditing
                text: root.value
                clip: true
                selectByMouse: true
                color: Theme.textPrimary
                selectionColor: Theme.accentSoft
                selectedTextColor: Theme.textPrimary
                font: Theme.textFontSized(Theme.Body, RecurringPanelMetrics.editorValueSize / RecurringPanelMetrics.drawnScale,
                                          Font.DemiBold, true)
                Accessible.role: Accessible.EditableText
                Accessible.name: root.label
                onTextEdited: root.edited(field.text)
                onActiveFocusChanged: {
                    if (!field.activeFocus)
                        _private.commit();
                }
                Keys.onReturnPressed: _private.commit()
                Keys.onEnterPressed: _private.commit()
            }
        }
    }

    // Newer than the panel's, so Escape ends the edit before it closes the panel.
    EscapeHandler {
        stack: root.escapeStack
        active: root.isEditing
        onEscaped: _private.cancel()
    }
}
