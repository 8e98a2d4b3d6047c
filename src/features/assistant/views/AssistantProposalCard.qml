pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// Changes the assistant proposes or made: the summary, its rows, and Apply and Dismiss, the
// view-only note, or the status with Undo while it may still be undone.
Rectangle {
    id: card

    // The card's model may go before this view, while the panel closes under an answer: each
    // read holds off a missing one.
    required property AssistantCardModel card

    objectName: "intelligenceCard"
    implicitHeight: column.implicitHeight + 2 * AssistantMetrics.cardInset
    radius: Kit.cardRadiusLarge
    color: Theme.surface
    border.color: Theme.hairline
    border.width: Kit.hairlineWidth

    Column {
        id: column

        x: AssistantMetrics.cardInset
        y: AssistantMetrics.cardInset
        width: card.width - 2 * AssistantMetrics.cardInset
        spacing: Kit.spacingBadge

        Text {
            width: parent.width
            text: card.card?.summary ?? ""
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        Column {
            width: parent.width

            Repeater {
                model: card.card?.rows ?? 0

                AssistantCardRowView {
                    width: column.width
                }
            }
        }

        Row {
            width: parent.width
            visible: card.card?.footer === AssistantPanel.Actions
            spacing: Kit.spacingBadge
            enabled: !(card.card?.isBusy ?? true)

            Rectangle {
                objectName: "intelligenceApply"
                width: parent.width - dismiss.width - parent.spacing
                height: applyLabel.implicitHeight + 2 * AssistantMetrics.applyInsetV
                radius: height / 2
                color: Theme.accent
                Accessible.role: Accessible.Button
                Accessible.name: applyLabel.text
                Accessible.onPressAction: card.card.apply()

                Text {
                    id: applyLabel

                    anchors.centerIn: parent
                    text: card.card?.applyLabel ?? ""
                    textFormat: Text.PlainText
                    color: Theme.onAccent
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.card.apply()
                }
            }

            Text {
                id: dismiss

                objectName: "intelligenceDismiss"
                anchors.verticalCenter: parent.verticalCenter
                leftPadding: AssistantMetrics.dismissInsetH
                rightPadding: AssistantMetrics.dismissInsetH
                text: qsTr("Dismiss")
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                Accessible.role: Accessible.Button
                Accessible.name: dismiss.text
                Accessible.onPressAction: card.card.dismiss()

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: card.card.dismiss()
                }
            }
        }

        Row {
            width: parent.width
            visible: card.card?.footer !== AssistantPanel.Actions
            spacing: Kit.spacingInline

            Text {
                objectName: "intelligenceCardStatus"
                width: parent.width - (undo.visible ? undo.width + parent.spacing : 0)
                anchors.verticalCenter: parent.verticalCenter
                text: card.card?.statusText ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }

            TextAction {
                id: undo

                objectName: "intelligenceUndo"
                visible: card.card?.showsUndo ?? false
                isBusy: card.card?.isBusy ?? false
                text: card.card?.undoLabel ?? ""
                onClicked: card.card.undo()
            }
        }
    }
}
