pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// Past conversations: recent or archived, searched, grouped by day and month, paged backwards;
// a right click archives, restores or deletes one.
Item {
    id: view

    required property AssistantPanelModel panel
    readonly property AssistantHistoryModel history: view.panel.history

    objectName: "intelligenceHistory"

    Flickable {
        id: list

        anchors.fill: parent
        clip: true
        contentWidth: width
        contentHeight: page.implicitHeight + 2 * AssistantMetrics.transcriptInset

        Column {
            id: page

            y: AssistantMetrics.transcriptInset
            width: list.width

        Column {
            x: AssistantMetrics.transcriptInset
            width: list.width - 2 * AssistantMetrics.transcriptInset
            spacing: Kit.spacingGroup

            Text {
                text: qsTr("Conversations")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.displayFont(Theme.Headline, Font.DemiBold)
            }

            WebSearchField {
                objectName: "intelligenceHistorySearch"
                width: parent.width
                style: WebSearchFieldStyle.Pill
                prompt: view.history ? view.history.values.searchPrompt : ""
                onTextChanged: if (view.history) view.history.search = text
            }

            Row {
                spacing: Kit.spacingList

                ListFilterPill {
                    text: qsTr("Recent")
                    tint: Theme.textSecondary
                    isSelected: view.history ? !view.history.values.showsArchived : true
                    onClicked: view.history.showRecent()
                }

                ListFilterPill {
                    text: qsTr("Archived")
                    tint: Theme.textSecondary
                    isSelected: view.history ? view.history.values.showsArchived : false
                    onClicked: view.history.showArchived()
                }
            }

            Text {
                width: parent.width
                visible: view.history ? view.history.values.busyNote : false
                text: qsTr("Still finishing the last answer. You can switch conversations in a moment.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }

            AssistantLoading {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.history ? view.history.values.isLoading : true
            }

            Column {
                visible: view.history ? view.history.values.loadFailed : false
                spacing: Kit.spacingInline

                Text {
                    text: qsTr("Couldn\u2019t load your conversations. Please try again.")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Subheadline)
                }

                TextAction {
                    text: qsTr("Try again")
                    onClicked: view.history.reload()
                }
            }

            Text {
                width: parent.width
                visible: view.history ? !view.history.values.isLoading && !view.history.values.loadFailed && entries.count === 0 : false
                text: view.history ? view.history.values.emptyText : ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline)
            }
        }

        Repeater {
            id: entries

            model: view.history ? view.history.rows : null

        Item {
            id: entry

            required property string key
            required property bool isHeading
            required property string title
            required property string time
            required property string preview
            required property bool isCurrent
            required property bool isUnread
            required property bool isLast
            required property bool available

            x: AssistantMetrics.transcriptInset
            width: list.width - 2 * AssistantMetrics.transcriptInset
            height: entry.isHeading ? heading.implicitHeight : rowColumn.implicitHeight + 2 * Kit.spacingGroup
            enabled: entry.available
            opacity: entry.enabled ? 1 : AssistantMetrics.disabledChipOpacity
            Accessible.role: entry.isHeading ? Accessible.Heading : Accessible.Button
            Accessible.name: entry.title
            Accessible.description: entry.isUnread ? qsTr("New reply") : ""

            ListSectionHeader {
                id: heading

                visible: entry.isHeading
                width: entry.width
                title: entry.title
            }

            Column {
                id: rowColumn

                visible: !entry.isHeading
                y: Kit.spacingGroup
                width: entry.width
                spacing: Kit.spacingLine

                Row {
                    width: parent.width
                    spacing: Kit.spacingInline

                    AssistantUnreadDot {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: entry.isUnread
                    }

                    Text {
                        width: parent.width - timeText.width - parent.spacing - (entry.isUnread ? AssistantMetrics.dotSize + parent.spacing : 0)
                        text: entry.title
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    }

                    Text {
                        id: timeText

                        text: entry.time
                        textFormat: Text.PlainText
                        color: entry.isCurrent ? Theme.accent : Theme.textSecondary
                        font: Theme.textFont(Theme.Caption2, entry.isCurrent ? Font.DemiBold : Font.Normal)
                    }
                }

                Text {
                    width: parent.width
                    visible: entry.preview.length > 0
                    text: entry.preview
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption)
                }
            }

            Rectangle {
                visible: !entry.isHeading && !entry.isLast
                anchors.bottom: parent.bottom
                width: entry.width
                height: Kit.hairlineWidth
                color: Theme.hairline
            }

            MouseArea {
                anchors.fill: parent
                enabled: !entry.isHeading
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onClicked: mouse => {
                    if (mouse.button === Qt.RightButton)
                        menu.toggle()
                    else
                        view.history.open(entry.key)
                }
            }

            WebMenu {
                id: menu

                anchors.right: parent.right
                visible: false
                content: Component {
                    Column {
                        MenuItemRow {
                            text: view.history.values.showsArchived ? qsTr("Unarchive") : qsTr("Archive")
                            icon: view.history.values.showsArchived ? "archive-restore" : "archive"
                            enabled: view.history.values.showsArchived || !view.history.values.busyNote
                            onAction: view.history.setArchived(entry.key, !view.history.values.showsArchived)
                        }
                        MenuItemRow {
                            text: qsTr("Delete")
                            icon: "trash-2"
                            isDestructive: true
                            enabled: !view.history.values.busyNote
                            onAction: view.history.askToDelete(entry.key)
                        }
                    }
                }
            }
        }

        }

        Item {
            width: list.width
            height: more.visible ? more.height + AssistantMetrics.transcriptSpacing : 0

            TextAction {
                id: more

                anchors.horizontalCenter: parent.horizontalCenter
                y: AssistantMetrics.transcriptSpacing
                visible: view.history ? view.history.values.showsMore : false
                text: view.history ? view.history.values.moreLabel : ""
                onClicked: view.history.loadMore()
            }
        }
        }
    }

    OptionalChild {
        active: view.history && view.history.values.deletingTitle.length > 0

        Item {
            PremiumConfirmSheet {
                parent: view.Window.window ? view.Window.window.contentItem : view
                visible: true
                title: qsTr("Delete this conversation?")
                message: qsTr("Its messages and suggested changes are removed. Changes you already applied stay.")
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("Delete")
                        style: PremiumConfirmAction.Destructive
                        onTriggered: view.history.confirmDelete()
                    }
                ]
                onClosed: view.history.cancelDelete()
            }
        }
    }
}
