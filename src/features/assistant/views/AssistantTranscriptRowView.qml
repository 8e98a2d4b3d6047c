pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// One item of the transcript, drawn by its kind.
Item {
    id: row

    required property AssistantPanelModel panel
    required property string key
    required property int kind
    required property string text
    required property var reply
    required property bool reveals
    required property var steps
    required property string stepsLabel
    required property AssistantFeedbackModel feedback
    required property var suggestions
    required property bool suggestionsEnabled
    required property string detail
    required property bool muted
    required property bool cancellable
    required property bool cancelling
    required property string path
    required property AssistantCardModel card
    required property AssistantChartModel chart
    required property AssistantTableModel table

    // How far the row is on its way in and on its way out: 0 in place, 1 gone (faded out, a
    // little below). Kept apart so that a row moved aside while it comes in can be put in place
    // without bringing back a row that goes.
    property real entering: 0
    property real leaving: 0
    readonly property real away: Math.max(row.entering, row.leaving)

    objectName: "intelligenceRow-" + row.key
    implicitHeight: column.implicitHeight
    height: implicitHeight
    opacity: 1 - row.away
    transform: Translate {
        y: row.away * AssistantMetrics.rowShift
    }

    // One of these is made, by the row's kind; a loader here could not build a bound component.
    Column {
        id: column

        width: row.width

        OptionalChild {
            active: row.kind === AssistantPanel.UserBubble

            AssistantUserBubble {
                width: row.width
                text: row.text
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Reply || row.kind === AssistantPanel.FailedReply

            Column {
                width: row.width
                spacing: AssistantMetrics.replySpacing

                AssistantDoneSteps {
                    width: parent.width
                    visible: row.kind === AssistantPanel.Reply && row.steps.length > 0
                    steps: row.steps
                    label: row.stepsLabel
                }

                AssistantReplyText {
                    width: parent.width
                    objectName: "intelligenceReply-" + row.key
                    content: row.reply
                    reveals: row.reveals
                    onRevealed: row.panel.markRevealed(row.key)
                    onOpenChip: path => row.panel.openPath(path)
                }

                OptionalChild {
                    active: row.feedback !== null

                    AssistantReplyFeedback {
                        feedback: row.feedback
                    }
                }

                AssistantSuggestedReplies {
                    width: parent.width
                    topPadding: AssistantMetrics.suggestionsTopGap
                    visible: row.suggestions.length > 0
                    suggestions: row.suggestions
                    enabled: row.suggestionsEnabled
                    onPicked: text => row.panel.send(text)
                }
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Card && row.card !== null

            AssistantProposalCard {
                width: row.width
                card: row.card
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Reminder

            AssistantReminderChip {
                text: row.text
                detail: row.detail
                muted: row.muted
                cancellable: row.cancellable
                cancelling: row.cancelling
                onCancel: row.panel.cancelReminder(row.key)
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Link

            AssistantLinkButton {
                text: row.text
                onClicked: row.panel.openPath(row.path)
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Chart && row.chart !== null

            AssistantReplyChart {
                width: row.width
                chart: row.chart
            }
        }

        OptionalChild {
            active: row.kind === AssistantPanel.Table && row.table !== null

            AssistantReplyTable {
                width: row.width
                table: row.table
                onOpen: path => row.panel.openPath(path)
            }
        }
    }
}
