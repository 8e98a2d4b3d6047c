pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Household.Questions

// The answer panel: who asked what about a transaction, and the answer to send. It is sent only
// by the footer's primary button, which stays disabled while the answer is blank.
FormPanelFrame {
    id: panel

    required property TransactionQuestionAnswerPanelModel model

    signal closeRequested()

    implicitWidth: 520
    implicitHeight: 640
    backgroundColor: Theme.background
    sectionSpacing: Kit.spacingBlock
    footerBar.objectName: "answerPanelFooter"
    primaryTitle: qsTr("Send answer")
    isSaving: panel.model.isSending
    isPrimaryDisabled: !panel.model.canSubmit
    onPrimary: panel.model.submit()
    onCancel: panel.closeRequested()
    header: PremiumFormHeader {
        width: parent.width
        objectName: "answerPanelHeader"
        title: panel.model.title
        subtitle: panel.model.subtitle
        isDisabled: panel.model.isSending
        onClose: panel.closeRequested()
    }

    Component.onCompleted: answerField.focusField()

    Column {
        width: parent.width
        spacing: Kit.spacingInline

        PremiumSectionLabel {
            text: panel.model.questionLabel
        }

        Rectangle {
            width: parent.width
            implicitHeight: questionText.implicitHeight + 24
            radius: Kit.editChipRadius
            color: Theme.brand.card
            border.width: Kit.hairlineWidth
            border.color: Theme.hairline

            Text {
                id: questionText

                objectName: "answerPanelQuestion"
                x: 12
                y: 12
                width: parent.width - 24
                text: panel.model.questionText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline)
            }
        }
    }

    Column {
        width: parent.width
        spacing: Kit.spacingInline

        PremiumSectionLabel {
            text: qsTr("Your answer")
        }

        QuestionTextField {
            id: answerField

            objectName: "answerPanelAnswer"
            width: parent.width
            text: panel.model.text
            placeholder: qsTr("Add the details")
            counterText: panel.model.counterText
            counterLabel: panel.model.counterLabel
            counterWarns: panel.model.counterWarns
            isDisabled: panel.model.isSending
            onEdited: typed => panel.model.text = typed
        }
    }

    PremiumErrorLabel {
        objectName: "answerPanelError"
        width: parent.width
        visible: panel.model.hasError
        message: panel.model.errorMessage
    }
}
