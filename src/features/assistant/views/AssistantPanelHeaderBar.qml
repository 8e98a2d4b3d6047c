pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The panel's header: its title, back while a sub-view shows, close, and the conversation
// controls while the assistant is ready.
PremiumFormHeader {
    id: bar

    required property AssistantPanelModel panel

    title: bar.panel.header.values.title
    showsBack: bar.panel.header.values.showsBack
    onBack: bar.panel.showSubview(AssistantPanel.NoSubview)
    onClose: bar.panel.close()

    Row {
        visible: bar.panel.header.values.showsControls
        spacing: Kit.spacingInline

        Item {
            width: historyButton.width
            height: historyButton.height

            PanelIconButton {
                id: historyButton

                objectName: "intelligenceHistoryButton"
                symbol: "history"
                label: bar.panel.header.values.historyTooltip
                Accessible.name: qsTr("Conversations")
                Accessible.description: bar.panel.header.values.otherUnread ? qsTr("New replies") : ""
                onClicked: bar.panel.toggleHistory()
            }

            AssistantUnreadDot {
                visible: bar.panel.header.values.otherUnread
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.topMargin: AssistantMetrics.dotOffset
                anchors.rightMargin: AssistantMetrics.dotOffset
            }
        }

        WebMenu {
            id: options

            objectName: "intelligenceOptions"
            Accessible.name: qsTr("Conversation options")
            content: Component {
                Column {
                    MenuItemRow {
                        objectName: "intelligenceMenuHistory"
                        text: qsTr("Conversations")
                        icon: "history"
                        onAction: bar.panel.showSubview(AssistantPanel.History)
                    }
                    MenuItemRow {
                        objectName: "intelligenceMenuReminders"
                        text: qsTr("Reminders")
                        icon: "bell"
                        onAction: bar.panel.showSubview(AssistantPanel.Reminders)
                    }
                    MenuItemRow {
                        objectName: "intelligenceMenuSettings"
                        text: qsTr("Settings")
                        icon: "settings"
                        onAction: bar.panel.showSubview(AssistantPanel.Settings)
                    }
                    MenuItemRow {
                        objectName: "intelligenceMenuNewChat"
                        text: qsTr("New chat")
                        icon: "square-pen"
                        enabled: bar.panel.header.values.threadActionsEnabled
                        onAction: bar.panel.startNewChat()
                    }
                    MenuItemRow {
                        objectName: "intelligenceMenuArchive"
                        text: qsTr("Archive")
                        icon: "archive"
                        enabled: bar.panel.header.values.threadActionsEnabled
                        onAction: bar.panel.archiveConversation()
                    }
                    MenuItemRow {
                        objectName: "intelligenceMenuDelete"
                        text: qsTr("Delete")
                        icon: "trash-2"
                        isDestructive: true
                        enabled: bar.panel.header.values.threadActionsEnabled
                        onAction: bar.panel.askToDelete()
                    }
                }
            }

            PanelIconButton {
                objectName: "intelligenceOptionsButton"
                symbol: "ellipsis"
                label: qsTr("Conversation options")
                showsTooltip: !options.isOpen
                onClicked: options.toggle()
            }
        }
    }
}
