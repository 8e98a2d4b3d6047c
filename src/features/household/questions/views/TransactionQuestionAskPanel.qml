pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Household.Questions

// The ask panel: a question (or a new note for one's open question) about a transaction. It is
// sent only by the footer's primary button; an empty note may be sent.
Rectangle {
    id: panel

    required property TransactionQuestionAskPanelModel model

    signal closeRequested()

    color: Theme.background
    implicitWidth: 520
    implicitHeight: 640

    Component.onCompleted: {
        panel.model.appear();
        noteField.focusField();
    }

    PremiumFormHeader {
        id: header

        objectName: "askPanelHeader"
        width: parent.width
        title: panel.model.title
        subtitle: panel.model.subtitle
        isDisabled: panel.model.isSending
        onClose: panel.closeRequested()
    }

    Flickable {
        id: body

        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentHeight: column.implicitHeight + 2 * column.y
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column

            x: 20
            y: 20
            width: body.width - 2 * x
            spacing: Kit.spacingBlock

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
    }

    PremiumFormFooter {
        id: footer

        objectName: "askPanelFooter"
        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: panel.model.primaryTitle
        cancelTitle: qsTr("Cancel")
        isSaving: panel.model.isSending
        isCancelDisabled: panel.model.isSending
        onPrimary: panel.model.submit()
        onCancel: panel.closeRequested()
    }
}
