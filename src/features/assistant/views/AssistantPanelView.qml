pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Assistant

// The assistant's side panel: the header with the conversation controls over what the status
// allows (a wait, the turn-on pages, a notice, or the conversation and its sub-views).
Item {
    id: root

    required property AuthenticatedShell shell
    required property SlideOverPresenter presenter
    // Provided services its registration takes.
    required property AssistantPanels assistantPanels

    readonly property AssistantPanelModel panel: root.assistantPanels.panel(root.presenter, root.shell, root)

    objectName: "intelligencePanel"

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    AssistantPanelHeaderBar {
        id: header

        width: root.width
        panel: root.panel
    }

    Item {
        id: bodyArea

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: root.width

        AssistantLoading {
            anchors.centerIn: parent
            visible: root.panel.body.values.content === AssistantPanel.Loading
        }

        AssistantNoticeView {
            anchors.fill: parent
            visible: root.panel.body.values.content === AssistantPanel.Unavailable
            title: root.panel.body.values.noticeTitle
            message: root.panel.body.values.noticeMessage
        }

        AssistantOnboardingView {
            anchors.fill: parent
            visible: root.panel.body.values.content === AssistantPanel.Onboarding
            panel: root.panel
        }

        // It fades out under a sub-view and back in after it, on the sub-views' spring.
        AssistantConversationView {
            readonly property bool shown: root.panel.body.values.content === AssistantPanel.Conversation
                                          && root.panel.body.values.subview === AssistantPanel.NoSubview

            anchors.fill: parent
            visible: root.panel.body.values.content === AssistantPanel.Conversation && opacity > 0
            enabled: shown
            opacity: Math.max(0, Math.min(1, shown ? conversationFade.progress : 1 - conversationFade.progress))
            panel: root.panel
            onShownChanged: conversationFade.restart()
        }

        SpringProgress {
            id: conversationFade

            response: AssistantMetrics.subviewResponse
            dampingFraction: AssistantMetrics.subviewDampingFraction
        }

        // Each sub-view's model exists only while it shows and fades out.
        AssistantSubviewSlot {
            anchors.fill: parent
            shown: root.panel.body.values.subview === AssistantPanel.History
            onFaded: root.panel.subviewLeft(AssistantPanel.History)

            AssistantHistoryView {
                anchors.fill: parent
                visible: root.panel.history !== null
                panel: root.panel
            }
        }

        AssistantSubviewSlot {
            anchors.fill: parent
            shown: root.panel.body.values.subview === AssistantPanel.Reminders
            onFaded: root.panel.subviewLeft(AssistantPanel.Reminders)

            AssistantRemindersView {
                anchors.fill: parent
                visible: root.panel.reminders !== null
                panel: root.panel
            }
        }

        AssistantSubviewSlot {
            anchors.fill: parent
            shown: root.panel.body.values.subview === AssistantPanel.Settings
                   || root.panel.body.values.subview === AssistantPanel.About
            onFaded: root.panel.subviewLeft(AssistantPanel.Settings)

            AssistantSettingsView {
                anchors.fill: parent
                visible: root.panel.settings !== null
                panel: root.panel
            }
        }
    }

    // The confirmation and the alert exist only while they are asked for.
    OptionalChild {
        active: root.panel.header.values.confirmingDelete

        Item {
            PremiumConfirmSheet {
                objectName: "intelligenceDeleteConfirmation"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Delete this conversation?")
                message: qsTr("Its messages and suggested changes are removed. Changes you already applied stay.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.panel.deleteConversation()
                    }
                ]
                onClosed: root.panel.cancelDelete()
            }
        }
    }

    OptionalChild {
        active: root.panel.header.values.errorMessage.length > 0

        Item {
            PremiumConfirmSheet {
                objectName: "intelligenceErrorAlert"
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Fenlark Intelligence")
                message: root.panel.header.values.errorMessage
                showsCancel: false
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("OK")
                        onTriggered: root.panel.dismissError()
                    }
                ]
                onClosed: root.panel.dismissError()
            }
        }
    }
}
