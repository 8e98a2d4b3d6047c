pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// What the assistant remembers for the user: each fact with Delete, and Clear all.
Column {
    id: section

    required property AssistantSettingsModel settings

    spacing: Kit.spacingInline

    Item {
        width: section.width
        height: Math.max(title.height, clear.height)

        Text {
            id: title

            text: qsTr("Memory")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        TextAction {
            id: clear

            anchors.right: parent.right
            visible: section.settings ? !section.settings.memoriesEmpty && !section.settings.memoriesLoading && !section.settings.memoriesFailed : false
            text: section.settings ? section.settings.clearLabel : ""
            onClicked: section.settings.askToClear()
        }
    }

    Text {
        width: section.width
        text: qsTr("Things you asked Fenlark Intelligence to remember. Only you see these.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    KitSpinner {
        visible: section.settings ? section.settings.memoriesLoading : false
    }

    Text {
        width: section.width
        visible: section.settings ? section.settings.memoriesEmpty : false
        text: qsTr("Nothing yet. Try something like \u201CRemember we\u2019re saving for a house.\u201D")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Subheadline)
    }

    Column {
        visible: section.settings ? section.settings.memoriesFailed : false
        spacing: Kit.spacingInline

        Text {
            text: qsTr("Couldn\u2019t load what it remembers.")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
        }

        TextAction {
            text: qsTr("Try again")
            onClicked: section.settings.loadMemories()
        }
    }

    Repeater {
        model: section.settings ? section.settings.memories : null

        Item {
            id: memory

            required property string key
            required property string text
            required property string deleteLabel
            required property bool deletable
            required property bool dividerAbove

            width: section.width
            height: memoryText.implicitHeight + 2 * AssistantMetrics.cardRowInsetV

            Rectangle {
                visible: memory.dividerAbove
                width: memory.width
                height: Kit.hairlineWidth
                color: Theme.hairline
            }

            Text {
                id: memoryText

                y: AssistantMetrics.cardRowInsetV
                width: memory.width - remove.width - Kit.spacingGroup
                text: memory.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline)
            }

            TextAction {
                id: remove

                anchors.right: parent.right
                y: AssistantMetrics.cardRowInsetV
                enabled: memory.deletable
                text: qsTr("Delete")
                Accessible.name: memory.deleteLabel
                onClicked: section.settings.deleteMemory(memory.key)
            }
        }
    }

    OptionalChild {
        active: section.settings && section.settings.confirmingClear

        Item {
            PremiumConfirmSheet {
                parent: section.Window.window ? section.Window.window.contentItem : section
                visible: true
                title: qsTr("Clear everything it remembers?")
                message: qsTr("Fenlark Intelligence forgets everything you asked it to remember. This can\u2019t be undone.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Clear all")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: section.settings.clearMemories()
                    }
                ]
                onClosed: section.settings.cancelClear()
            }
        }
    }
}
