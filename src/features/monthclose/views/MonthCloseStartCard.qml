pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.MonthClose

// A month without a reconciliation: the statement's ending balance asked for, or the bank's
// difference to review, and the button that starts the month.
MonthCloseCard {
    id: card

    required property MonthCloseModel model

    objectName: "monthclose-start"

    MonthCloseSectionTitle {
        text: card.model.start.values.title
    }
    Text {
        width: parent.width
        text: card.model.start.values.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.textFont(Theme.Subheadline)
        color: Theme.brand.inkSecondary
    }
    Rectangle {
        visible: card.model.start.values.needsStatement
        width: parent.width
        height: field.implicitHeight + 2 * MonthCloseMetrics.fieldPaddingV
        radius: Kit.cardRadiusSmall
        color: Theme.brand.raisedSurface
        border.width: Kit.hairlineWidth
        border.color: Theme.brand.hairline

        TextInput {
            id: field

            objectName: "monthclose-statement-input"
            x: MonthCloseMetrics.fieldPaddingH
            width: parent.width - 2 * MonthCloseMetrics.fieldPaddingH
            anchors.verticalCenter: parent.verticalCenter
            text: card.model.statementInput
            enabled: card.model.canEdit
            font: Theme.textFont(Theme.Subheadline)
            color: Theme.brand.ink
            selectByMouse: true
            clip: true
            Accessible.name: qsTr("Statement ending balance")
            onTextEdited: card.model.statementInput = field.text
            onAccepted: card.model.startReconciliation()

            Text {
                visible: field.text === ""
                text: qsTr("Statement ending balance")
                textFormat: Text.PlainText
                font: field.font
                color: Theme.brand.inkSecondary
            }
        }
    }
    MonthCloseAccentButton {
        objectName: "monthclose-start-button"
        width: parent.width
        title: card.model.start.values.title
        busy: card.model.start.values.isStarting
        active: card.model.start.values.startEnabled
        onClicked: card.model.startReconciliation()
    }
}
