pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Household.Questions

// The question card of a transaction's editor: nothing, the Ask button alone, or the question
// card in its answered, waiting or answer-requested layout, as the model decides. Withdrawing
// asks first in the confirmation sheet. The panels it opens are the model's `askPanel` and
// `answerPanel`, which the editor shows in its side panel.
Item {
    id: card

    required property TransactionQuestionCardModel model

    readonly property int layout: card.model.layout

    implicitWidth: 420
    implicitHeight: card.layout === TransactionQuestionCardModel.Hidden ? 0
                  : card.layout === TransactionQuestionCardModel.AskButton ? askButton.implicitHeight
                  : frame.implicitHeight
    visible: card.layout !== TransactionQuestionCardModel.Hidden

    QtObject {
        id: _private

        readonly property real padding: 14
        readonly property real radius: 16
        readonly property real blockSpacing: 10
        readonly property real historySpacing: 8
        readonly property real titleSymbolSpacing: 6
        readonly property real headerSymbolSize: 12
        readonly property real chipSpacing: 8
    }

    EditChipLabel {
        id: askButton

        objectName: "questionAskButton"
        width: card.width
        visible: card.layout === TransactionQuestionCardModel.AskButton
        symbol: "message-circle-question"
        text: card.model.askTitle
        Accessible.description: qsTr("Sends a question about this transaction to your household")
        onClicked: card.model.ask()
    }

    Rectangle {
        id: frame

        objectName: "questionCard"
        width: card.width
        visible: card.layout >= TransactionQuestionCardModel.Answered
        implicitHeight: rows.implicitHeight + 2 * _private.padding
        radius: _private.radius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline

        ColumnLayout {
            id: rows

            x: _private.padding
            y: _private.padding
            width: frame.width - 2 * _private.padding
            spacing: _private.blockSpacing

            Row {
                spacing: _private.titleSymbolSpacing
                Accessible.ignored: true

                KitSymbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.model.headerSymbol
                    size: _private.headerSymbolSize
                    tint: Theme.accent
                    stroke: 2
                }

                EditFieldLabel {
                    objectName: "questionHeaderWord"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.model.headerWord
                }
            }

            // The answered layout: who asked, who answered.
            Column {
                id: history

                objectName: "questionHistory"
                Layout.fillWidth: true
                visible: card.layout === TransactionQuestionCardModel.Answered
                spacing: _private.historySpacing

                Repeater {
                    model: card.model.history

                    delegate: Column {
                        id: historyRow

                        required property var modelData
                        required property int index

                        objectName: "questionHistoryRow" + index
                        // The column's, not the parent's: a row the Repeater lets go loses its parent first.
                        width: history.width
                        spacing: Kit.spacingLine
                        Accessible.role: Accessible.StaticText
                        Accessible.name: [historyRow.modelData.title, historyRow.modelData.date, historyRow.modelData.body]
                                         .filter(part => part.length > 0).join(", ")

                        Row {
                            spacing: Kit.spacingList

                            Text {
                                objectName: "questionHistoryTitle"
                                text: historyRow.modelData.title
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Caption, Font.DemiBold)
                            }

                            Text {
                                visible: historyRow.modelData.date.length > 0
                                text: "· " + historyRow.modelData.date
                                textFormat: Text.PlainText
                                color: Theme.editFieldLabel
                                font: Theme.textFont(Theme.Caption)
                            }
                        }

                        Text {
                            width: parent.width
                            visible: historyRow.modelData.body.length > 0
                            text: historyRow.modelData.body
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Footnote)
                        }
                    }
                }
            }

            EditChipLabel {
                objectName: "questionAskAgain"
                Layout.fillWidth: true
                visible: card.model.showsAskAgain
                symbol: "message-circle-question"
                text: qsTr("Ask again")
                Accessible.description: qsTr("Sends a question about this transaction to your household")
                onClicked: card.model.ask()
            }

            // The waiting and answer-requested layouts.
            Text {
                objectName: "questionHeadline"
                Layout.fillWidth: true
                visible: text.length > 0
                text: card.model.headline
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            Text {
                objectName: "questionNote"
                Layout.fillWidth: true
                visible: text.length > 0
                text: card.model.noteLine
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            Text {
                objectName: "questionDate"
                Layout.fillWidth: true
                visible: text.length > 0
                text: card.model.dateLine
                textFormat: Text.PlainText
                color: Theme.editFieldLabel
                font: Theme.textFont(Theme.Caption)
            }

            RowLayout {
                Layout.fillWidth: true
                visible: card.model.showsOwnActions
                spacing: _private.chipSpacing

                EditChipLabel {
                    objectName: "questionEdit"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    symbol: "pencil"
                    text: qsTr("Edit question")
                    enabled: !card.model.isWithdrawing
                    onClicked: card.model.editQuestion()
                }

                EditChipLabel {
                    objectName: "questionWithdraw"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    symbol: "x"
                    text: qsTr("Withdraw")
                    busy: card.model.isWithdrawing
                    enabled: !card.model.isWithdrawing
                    onClicked: card.model.requestWithdrawal()
                }
            }

            EditChipLabel {
                objectName: "questionAnswer"
                Layout.fillWidth: true
                visible: card.model.showsAnswer
                symbol: "reply"
                text: qsTr("Answer")
                active: true
                onClicked: card.model.answer()
            }

            PremiumErrorLabel {
                objectName: "questionError"
                Layout.fillWidth: true
                visible: card.model.hasError
                message: card.model.errorMessage
            }
        }
    }

    PremiumConfirmSheet {
        id: confirmation

        // The question it was opened for, kept with the sheet: the card stops it pending as soon
        // as the sheet closes.
        property string questionId

        objectName: "questionWithdrawConfirmation"
        parent: card.Window.window ? card.Window.window.contentItem : card
        visible: card.model.isConfirmingWithdrawal
        title: card.model.isConfirmingWithdrawal ? qsTr("Withdraw your question?") : ""
        message: card.model.isConfirmingWithdrawal ? card.model.withdrawalMessage : ""
        actions: [
            PremiumConfirmAction {
                title: qsTr("Withdraw question")
                style: PremiumConfirmAction.Destructive
                onTriggered: card.model.confirmWithdrawal(confirmation.questionId)
            }
        ]
        onAboutToShow: confirmation.questionId = card.model.pendingWithdrawalId
        onClosed: card.model.cancelWithdrawal()
    }
}
