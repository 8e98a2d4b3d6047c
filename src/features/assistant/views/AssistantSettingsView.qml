pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The assistant's settings: turn it off, its usage, low-risk changes applied by themselves, the
// Monday note and what it remembers; and the about page it leads to.
Flickable {
    id: view

    required property AssistantPanelModel panel
    readonly property AssistantSettingsModel settings: view.panel.settings
    readonly property bool showsAbout: view.panel.body.values.subview === AssistantPanel.About

    objectName: view.showsAbout ? "intelligenceAbout" : "intelligenceSettings"
    clip: true
    contentHeight: (view.showsAbout ? about.implicitHeight : column.implicitHeight) + 2 * AssistantMetrics.transcriptInset

    Column {
        id: about

        visible: view.showsAbout
        x: AssistantMetrics.transcriptInset
        y: AssistantMetrics.transcriptInset
        width: view.width - 2 * AssistantMetrics.transcriptInset
        spacing: Kit.spacingBlock

        Text {
            text: qsTr("About Fenlark Intelligence")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        Repeater {
            model: view.panel.onboarding.aboutSections

            Column {
                id: section

                required property string symbol
                required property string title
                required property var lines

                width: about.width
                spacing: Kit.spacingInline

                Row {
                    spacing: Kit.spacingInline

                    KitSymbol {
                        name: section.symbol
                        tint: Theme.accent
                    }

                    Text {
                        text: section.title
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    }
                }

                AssistantIntroLines {
                    width: section.width
                    lines: section.lines
                }
            }
        }
    }

    Column {
        id: column

        visible: !view.showsAbout && view.settings !== null
        x: AssistantMetrics.transcriptInset
        y: AssistantMetrics.transcriptInset
        width: view.width - 2 * AssistantMetrics.transcriptInset
        spacing: Kit.spacingBlock

        Text {
            text: qsTr("Settings")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        AssistantToggleCard {
            objectName: "intelligenceOnSwitch"
            width: parent.width
            label: qsTr("Fenlark Intelligence")
            isOn: view.settings ? view.settings.isOn : false
            onToggled: on => { if (!on) view.settings.askToTurnOff() }
        }

        Column {
            x: AssistantMetrics.toggleCardInset
            width: parent.width - 2 * AssistantMetrics.toggleCardInset
            spacing: Kit.spacingLabel

            Text {
                width: parent.width
                text: view.settings ? view.settings.usageText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            TextAction {
                text: qsTr("About Fenlark Intelligence")
                onClicked: view.panel.showSubview(AssistantPanel.About)
            }
        }

        KitSpinner {
            visible: view.settings ? view.settings.isLoading : false
        }

        Column {
            visible: view.settings ? view.settings.loadFailed : false
            spacing: Kit.spacingInline

            Text {
                text: qsTr("Couldn't load your settings.")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }

            TextAction {
                text: qsTr("Try again")
                onClicked: view.settings.retry()
            }
        }

        Column {
            width: parent.width
            visible: view.settings ? !view.settings.isLoading && !view.settings.loadFailed : false
            spacing: Kit.spacingBlock

            AssistantToggleCard {
                objectName: "intelligenceAutoApply"
                width: parent.width
                label: qsTr("Apply low-risk changes automatically")
                isOn: view.settings ? view.settings.autoApply : false
                isDisabled: view.settings ? !view.settings.autoApplyEnabled : true
                description: view.settings ? view.settings.autoApplyText : ""
                failed: view.settings ? view.settings.autoApplyFailed : false
                onToggled: on => view.settings.setAutoApply(on)
            }

            AssistantToggleCard {
                objectName: "intelligenceWeeklyNote"
                width: parent.width
                label: qsTr("Weekly note")
                isOn: view.settings ? view.settings.weeklyNote : false
                description: qsTr("A few lines on Monday mornings about how your week and budgets look, in your notifications.")
                failed: view.settings ? view.settings.weeklyNoteFailed : false
                onToggled: on => view.settings.setWeeklyNote(on)
            }

            AssistantMemorySection {
                width: parent.width
                settings: view.settings
            }
        }
    }

    OptionalChild {
        active: view.settings && view.settings.confirmingTurnOff

        Item {
            PremiumConfirmSheet {
                parent: view.Window.window ? view.Window.window.contentItem : view
                visible: true
                title: qsTr("Turn off Fenlark Intelligence?")
                message: qsTr("It forgets what it remembers and cancels your reminders. Your conversations stay until you delete them.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Turn off")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: view.settings.turnOff()
                    }
                ]
                onClosed: view.settings.cancelTurnOff()
            }
        }
    }
}
