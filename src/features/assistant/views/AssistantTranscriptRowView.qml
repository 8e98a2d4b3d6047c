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
    required property bool muted
    required property bool cancellable
    required property bool cancelling
    required property string path
    required property IntelligenceCardModel card
    required property IntelligenceChartModel chart
    required property IntelligenceTableModel table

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
        y: row.away * IntelligenceMetrics.rowShift
    }

    // One of these is made, by the row's kind; a loader here could not build a bound component.
    Column {
        id: column

        width: row.width

        OptionalChild {
            active: row.kind === IntelligencePanel.UserBubble

            IntelligenceUserBubble {
                width: row.width
                text: row.text
            }
        }

        OptionalChild {
            active: row.kind === IntelligencePanel.Reply || row.kind === IntelligencePanel.FailedReply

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

                OptionalChild {
                    active: row.feedback !== null

                    IntelligenceReplyFeedback {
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

        OptionalChild {
            active: row.kind === IntelligencePanel.Card && row.card !== null

            IntelligenceProposalCard {
                width: row.width
                card: row.card
            }
        }

        OptionalChild {
            active: row.kind === IntelligencePanel.Reminder

            IntelligenceReminderChip {
                text: row.text
                detail: row.detail
                muted: row.muted
                cancellable: row.cancellable
                cancelling: row.cancelling
                onCancel: row.panel.cancelReminder(row.key)
            }
        }

        OptionalChild {
            active: row.kind === IntelligencePanel.Link

            IntelligenceLinkButton {
                text: row.text
                onClicked: row.panel.openPath(row.path)
            }
        }

        OptionalChild {
            active: row.kind === IntelligencePanel.Chart && row.chart !== null

            IntelligenceReplyChart {
                width: row.width
                chart: row.chart
            }
        }

        OptionalChild {
            active: row.kind === IntelligencePanel.Table && row.table !== null

            IntelligenceReplyTable {
                width: row.width
                table: row.table
                onOpen: path => row.panel.openPath(path)
            }
        }
    }
}
