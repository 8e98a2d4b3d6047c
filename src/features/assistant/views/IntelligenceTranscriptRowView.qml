pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// One item of the transcript, drawn by its kind.
Item {
    id: row

    required property IntelligencePanelModel panel
    required property string key
    required property int kind
    required property string text
    required property var reply
    required property bool reveals
    required property var steps
    required property string stepsLabel
    required property IntelligenceFeedbackModel feedback
    required property var suggestions
    required property bool suggestionsEnabled
    required property string detail
    required property string status
    required property bool cancellable
    required property string path
    required property IntelligenceCardModel card
    required property IntelligenceChartModel chart
    required property IntelligenceTableModel table

    implicitHeight: loader.item ? loader.item.implicitHeight : 0
    height: implicitHeight

    Loader {
        id: loader

        width: row.width
        sourceComponent: {
            switch (row.kind) {
            case IntelligencePanel.UserBubble:
                return userBubble
            case IntelligencePanel.Reply:
            case IntelligencePanel.FailedReply:
                return replyRow
            case IntelligencePanel.Card:
                return cardRow
            case IntelligencePanel.Reminder:
                return reminderRow
            case IntelligencePanel.Link:
                return linkRow
            case IntelligencePanel.Chart:
                return chartRow
            case IntelligencePanel.Table:
                return tableRow
            }
            return null
        }
    }

    Component {
        id: userBubble

        IntelligenceUserBubble {
            width: row.width
            text: row.text
        }
    }

    Component {
        id: replyRow

        Column {
            width: row.width
            spacing: IntelligenceMetrics.replySpacing

            IntelligenceDoneSteps {
                width: parent.width
                visible: row.kind === IntelligencePanel.Reply && row.steps.length > 0
                steps: row.steps
                label: row.stepsLabel
            }

            IntelligenceReplyText {
                width: parent.width
                objectName: "intelligenceReply-" + row.key
                content: row.reply
                reveals: row.reveals
                onRevealed: row.panel.markRevealed(row.key)
                onOpenChip: path => row.panel.openPath(path)
            }

            Loader {
                active: row.feedback !== null
                sourceComponent: IntelligenceReplyFeedback {
                    feedback: row.feedback
                }
            }

            IntelligenceSuggestedReplies {
                width: parent.width
                topPadding: IntelligenceMetrics.suggestionsTopGap
                visible: row.suggestions.length > 0
                suggestions: row.suggestions
                enabled: row.suggestionsEnabled
                onPicked: text => row.panel.send(text)
            }
        }
    }

    Component {
        id: cardRow

        IntelligenceProposalCard {
            width: row.width
            card: row.card
        }
    }

    Component {
        id: reminderRow

        IntelligenceReminderChip {
            text: row.text
            when: row.detail
            status: row.status
            cancellable: row.cancellable
            onCancel: row.panel.cancelReminder(row.key)
        }
    }

    Component {
        id: linkRow

        IntelligenceLinkButton {
            text: row.text
            onClicked: row.panel.openPath(row.path)
        }
    }

    Component {
        id: chartRow

        IntelligenceReplyChart {
            width: row.width
            chart: row.chart
        }
    }

    Component {
        id: tableRow

        IntelligenceReplyTable {
            width: row.width
            table: row.table
            onOpen: path => row.panel.openPath(path)
        }
    }
}
