pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Assistant.Exports
import Fenlark.Settings

// What the assistant remembers: the list with a delete per fact, "Clear all" with its inline
// confirmation, an empty note, a failure row with "Try again", or a spinner while it loads.
ColumnLayout {
    id: root

    required property Assistant assistant
    required property SettingsToaster toaster

    objectName: "settings-intelligence-memory"
    spacing: 0

    AssistantMemoryModel {
        id: memory

        assistant: root.assistant
        toaster: root.toaster
    }

    Component.onCompleted: memory.load()

    // "Delete", "Clear all" and "Keep": the title in a tone on a capsule that takes the hover fill
    // under the pointer.
    component MemoryAction: PageButton {
        id: action

        property int tone: SettingsTone.Muted

        textSize: SettingsMetrics.memoryActionTextSize
        textWeight: Font.DemiBold
        leftPadding: SettingsMetrics.memoryActionPaddingH
        buttonHeight: action.implicitContentHeight + 2 * SettingsMetrics.memoryActionPaddingV
        cornerRadius: action.height / 2
        inkColor: SettingsTone.textColor(action.tone, Theme.dark, Theme.desktop.muted)
        fillColor: action.isHovered && !action.isDisabled ? Theme.hoverFill : "transparent"
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        SettingsSection {
            Layout.fillWidth: true
            title: qsTr("Memory")
        }

        Row {
            visible: memory.body === AssistantMemoryModel.Listed
            Layout.alignment: Qt.AlignBottom

            MemoryAction {
                objectName: "settings-memory-clear"
                title: memory.isClearing ? qsTr("Clearing…") : qsTr("Clear all")
                tone: memory.isConfirmingClear ? SettingsTone.Negative : SettingsTone.Muted
                isDisabled: memory.isClearing
                onClicked: memory.isConfirmingClear ? memory.clearAll() : memory.askClear()
            }

            MemoryAction {
                objectName: "settings-memory-keep"
                visible: memory.isConfirmingClear
                title: qsTr("Keep")
                onClicked: memory.keep()
            }
        }
    }

    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: SettingsMetrics.memoryDescriptionBottom
        text: qsTr("Things you asked Fenlark Intelligence to remember. Only you see these.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.desktop.textMuted
        font: Theme.manrope(13, Font.Normal)
    }

    SettingNote {
        objectName: "settings-memory-empty"
        Layout.fillWidth: true
        visible: memory.body === AssistantMemoryModel.Empty
        text: qsTr("Nothing yet. Try something like “Remember we’re saving for a house.”")
    }

    SettingsSection {
        visible: memory.body === AssistantMemoryModel.Listed
        Accessible.name: qsTr("What it remembers")

        Repeater {
            visible: false
            model: memory.memories

            SettingRow {
                id: fact

                required property string memoryId
                required property string text
                required property string deleteLabel
                required property bool isDeleting

                titleContent: Text {
                    Layout.fillWidth: true
                    text: fact.text
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.desktop.textPrimary
                    font: Theme.manrope(13.5, Font.Normal)
                }
                control: MemoryAction {
                    objectName: "settings-memory-delete-" + fact.memoryId
                    title: qsTr("Delete")
                    isDisabled: fact.isDeleting
                    Accessible.name: fact.deleteLabel
                    onClicked: memory.remove(fact.memoryId)
                }
            }
        }
    }

    SettingRow {
        objectName: "settings-memory-failed"
        visible: memory.body === AssistantMemoryModel.Failed
        titleContent: SettingsRowText {
            title: qsTr("Couldn’t load what it remembers.")
        }
        control: WebButton {
            title: qsTr("Try again")
            variant: WebButtonStyle.Outline
            size: WebButtonStyle.Sm
            onAction: memory.load()
        }
    }

    Item {
        visible: memory.body === AssistantMemoryModel.Loading
        Layout.fillWidth: true
        implicitHeight: SettingsMetrics.memoryLoadingHeight

        SpinnerIcon {
            anchors.centerIn: parent
            size: Kit.spinnerSmall
            color: Theme.desktop.textMuted
        }
    }
}
