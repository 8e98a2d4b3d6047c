pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Household.Questions

// The ask panel: a question (or a new note for one's open question) about a transaction. It is
// sent only by the footer's primary button; an empty note may be sent.
FormPanelFrame {
    id: panel

    required property TransactionQuestionAskPanelModel model

    signal closeRequested()

    implicitWidth: 520
    implicitHeight: 640
    backgroundColor: Theme.background
    sectionSpacing: Kit.spacingBlock
    footerBar.objectName: "askPanelFooter"
    primaryTitle: panel.model.primaryTitle
    isSaving: panel.model.isSending
    onPrimary: panel.model.submit()
    onCancel: panel.closeRequested()
    header: PremiumFormHeader {
        width: parent.width
        objectName: "askPanelHeader"
        title: panel.model.title
        subtitle: panel.model.subtitle
        isDisabled: panel.model.isSending
        onClose: panel.closeRequested()
    }

    Component.onCompleted: {
        panel.model.appear();
        noteField.focusField();
    }

    Column {
        width: parent.width
        spacing: Kit.spacingInline

        PremiumSectionLabel {
            text: qsTr("Note (optional)")
        }

        QuestionTextField {
            id: noteField

            objectName: "askPanelNote"
            width: parent.width
            text: panel.model.text
            placeholder: qsTr("What would you like to know?")
            counterText: panel.model.counterText
            counterLabel: panel.model.counterLabel
            counterWarns: panel.model.counterWarns
            isDisabled: panel.model.isSending
            onEdited: typed => panel.model.text = typed
        }
    }

    Text {
        objectName: "askPanelFootnote"
        width: parent.width
        text: panel.model.footnote
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Footnote)
    }

    PremiumErrorLabel {
        objectName: "askPanelError"
        width: parent.width
        visible: panel.model.hasError
        message: panel.model.errorMessage
    }
}
