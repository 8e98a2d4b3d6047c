pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// The user's pending reminders, each with Cancel.
Flickable {
    id: view

    required property AssistantPanelModel panel
    readonly property AssistantRemindersModel reminders: view.panel.reminders

    objectName: "intelligenceReminders"
    clip: true
    contentHeight: column.implicitHeight + 2 * AssistantMetrics.transcriptInset

    Column {
        id: column

        x: AssistantMetrics.transcriptInset
        y: AssistantMetrics.transcriptInset
        width: view.width - 2 * AssistantMetrics.transcriptInset
        spacing: AssistantMetrics.cardInset

        Text {
            text: qsTr("Reminders")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFont(Theme.Headline, Font.DemiBold)
        }

        KitSpinner {
            visible: view.reminders ? view.reminders.isLoading : true
        }

        Text {
            width: parent.width
            visible: view.reminders ? view.reminders.isEmpty : false
            text: view.reminders ? view.reminders.emptyText : ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Subheadline)
        }

        Rectangle {
            width: parent.width
            visible: view.reminders ? !view.reminders.isLoading && !view.reminders.isEmpty : false
            height: rows.implicitHeight
            radius: Kit.cardRadiusLarge
            color: Theme.surface
            border.color: Theme.hairline
            border.width: Kit.hairlineWidth

            Column {
                id: rows

                x: AssistantMetrics.cardInset
                width: parent.width - 2 * AssistantMetrics.cardInset

                Repeater {
                    model: view.reminders ? view.reminders.rows : null

                    Item {
                        id: entry

                        required property string key
                        required property string when
                        required property string text
                        required property bool dividerAbove

                        width: rows.width
                        height: texts.implicitHeight + 2 * AssistantMetrics.bubbleInsetV

                        Rectangle {
                            visible: entry.dividerAbove
                            width: entry.width
                            height: Kit.hairlineWidth
                            color: Theme.hairline
                        }

                        Column {
                            id: texts

                            y: AssistantMetrics.bubbleInsetV
                            width: entry.width - cancel.width - Kit.spacingGroup
                            spacing: Kit.spacingLine

                            Text {
                                width: parent.width
                                text: entry.when
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                            }

                            Text {
                                width: parent.width
                                text: entry.text
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Subheadline)
                            }
                        }

                        TextAction {
                            id: cancel

                            anchors.right: parent.right
                            y: AssistantMetrics.bubbleInsetV
                            text: qsTr("Cancel")
                            onClicked: view.reminders.cancel(entry.key)
                        }
                    }
                }
            }
        }
    }
}
