pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// Thumbs up or down on a reply, and after a thumbs down an optional reason.
Column {
    id: feedback

    // The rating may go before this view, while the panel closes under an answer: each read
    // holds off a missing one.
    required property AssistantFeedbackModel feedback

    spacing: Kit.spacingLabel

    Row {
        spacing: Kit.spacingLine

        PanelIconButton {
            objectName: "intelligenceThumbsUp"
            symbol: "thumbs-up"
            label: qsTr("Good answer")
            opacity: feedback.feedback?.upSelected ? 1 : Kit.disabledOpacity
            onClicked: feedback.feedback.press("up")
        }

        PanelIconButton {
            objectName: "intelligenceThumbsDown"
            symbol: "thumbs-down"
            label: qsTr("Bad answer")
            opacity: feedback.feedback?.downSelected ? 1 : Kit.disabledOpacity
            onClicked: feedback.feedback.press("down")
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: feedback.feedback?.thanks ?? false
            leftPadding: Kit.spacingList
            text: qsTr("Thanks for the feedback.")
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
        }
    }

    // The reason takes the focus when it is asked for, not whenever a reply is made: replies
    // come in while the person types the next question.
    Row {
        visible: feedback.feedback?.asking ?? false
        spacing: Kit.spacingInline
        onVisibleChanged: {
            if (visible)
                reason.focusField();
        }

        WebTextField {
            id: reason

            width: AssistantMetrics.reasonWidth
            placeholder: qsTr("What went wrong? (optional)")
            text: feedback.feedback?.reason ?? ""
            autoFocus: feedback.feedback?.asking ?? false
            onTextChanged: {
                if (feedback.feedback)
                    feedback.feedback.reason = reason.text
            }
            onSubmit: feedback.feedback.submit()
        }

        TextAction {
            anchors.verticalCenter: parent.verticalCenter
            text: feedback.feedback?.sendLabel ?? ""
            onClicked: feedback.feedback.submit()
        }
    }
}
