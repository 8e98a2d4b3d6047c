pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The open questions whether a cash-management account holds investments, each answered with
// one of two buttons; the failure of an answer under the rows. Nothing when none is open.
Column {
    id: card

    required property KeyedListModel rows
    property string errorText
    property bool canEdit: true

    signal answer(string accountId, bool isInvestment)

    visible: rows.count > 0
    spacing: AccountsMetrics.questionSpacing
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Account type questions")

    Repeater {
        model: card.rows

        Rectangle {
            id: question

            required property string accountId
            required property string title
            required property string body
            required property bool isBusy
            required property string yesTitle

            // Both buttons side by side.
            readonly property real buttonsWidth: noButton.implicitWidth + AccountsMetrics.questionButtonSpacing + yesButton.implicitWidth
            // On a narrow page (a side panel open) the buttons go under the texts.
            readonly property bool stacked: width - buttonsWidth - 3 * AccountsMetrics.questionInset
                                            - AccountsMetrics.cardIconTile - AccountsMetrics.cardLineSpacing
                                            < AccountsMetrics.questionMinTextWidth

            width: card.width
            implicitHeight: (stacked ? texts.implicitHeight + AccountsMetrics.questionSpacing + buttons.implicitHeight
                                     : Math.max(texts.implicitHeight, buttons.implicitHeight))
                            + 2 * AccountsMetrics.questionInset
            radius: Kit.cardRadius
            color: Qt.rgba(AccountsPalette.cardBase.r, AccountsPalette.cardBase.g, AccountsPalette.cardBase.b,
                           AccountsPalette.cardBase.a * AccountsMetrics.questionFillOpacity)
            border.width: Kit.hairlineWidth
            border.color: AccountsPalette.hairline

            Row {
                id: texts

                objectName: "investment-question-texts"
                x: AccountsMetrics.questionInset
                y: question.stacked ? AccountsMetrics.questionInset : (question.height - height) / 2
                width: question.stacked ? question.width - 2 * AccountsMetrics.questionInset
                                        : question.width - buttons.width - 3 * AccountsMetrics.questionInset
                spacing: AccountsMetrics.cardLineSpacing

                Rectangle {
                    id: icon

                    width: AccountsMetrics.cardIconTile
                    height: AccountsMetrics.cardIconTile
                    radius: width / 2
                    color: Qt.rgba(AccountsPalette.accent.r, AccountsPalette.accent.g, AccountsPalette.accent.b,
                                   AccountsMetrics.questionIconOpacity)

                    LucideIcon {
                        anchors.centerIn: parent
                        name: "line-chart"
                        size: AccountsMetrics.cardIconSize
                        color: AccountsPalette.accentText
                    }
                }

                Column {
                    width: texts.width - icon.width - texts.spacing
                    spacing: AccountsMetrics.cardTextSpacing

                    Text {
                        width: parent.width
                        text: question.title
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountsMetrics.cardTitleSize, Font.DemiBold)
                        color: AccountsPalette.ink
                        wrapMode: Text.WordWrap
                    }

                    Text {
                        width: parent.width
                        text: question.body
                        textFormat: Text.PlainText
                        font: Theme.manrope(AccountsMetrics.cardMessageSize, Font.Normal)
                        color: AccountsPalette.inkSecondary
                        wrapMode: Text.WordWrap
                    }
                }
            }

            // Under the texts, a button that no longer fits beside the other goes on below it.
            Flow {
                id: buttons

                objectName: "investment-question-buttons"
                x: question.stacked ? AccountsMetrics.questionInset : question.width - width - AccountsMetrics.questionInset
                y: question.stacked ? texts.y + texts.height + AccountsMetrics.questionSpacing : (question.height - height) / 2
                width: question.stacked ? Math.min(question.buttonsWidth, question.width - 2 * AccountsMetrics.questionInset)
                                        : question.buttonsWidth
                spacing: AccountsMetrics.questionButtonSpacing

                WebButton {
                    id: noButton

                    title: qsTr("No, it's a bank account")
                    variant: WebButtonStyle.Outline
                    size: WebButtonStyle.Sm
                    isDisabled: question.isBusy || !card.canEdit
                    onAction: card.answer(question.accountId, false)
                }

                WebButton {
                    id: yesButton

                    title: question.yesTitle
                    variant: WebButtonStyle.Primary
                    size: WebButtonStyle.Sm
                    isDisabled: question.isBusy || !card.canEdit
                    onAction: card.answer(question.accountId, true)
                }
            }
        }
    }

    Text {
        x: AccountsMetrics.questionErrorInset
        visible: card.errorText !== ""
        text: card.errorText
        textFormat: Text.PlainText
        font: Theme.manrope(AccountsMetrics.cardMessageSize, Font.Normal)
        color: AccountsPalette.errorText
    }
}
