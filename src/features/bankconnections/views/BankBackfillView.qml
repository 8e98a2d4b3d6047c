pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// The history import of a bank link over the whole window: where it stands, its steps, the note
// of a slow import and the button that leaves it running in the background.
BankProgressCard {
    id: view

    required property BankBackfillStore screen
    required property BankBackfillPresenter presenter

    objectName: "bankBackfill.view"
    iconName: view.screen.icon === BankBackfillStore.Checkmark ? "check"
            : view.screen.icon === BankBackfillStore.Warning ? "triangle-alert"
            : view.screen.icon === BankBackfillStore.Reconnect ? "refresh-cw" : "landmark"
    iconColor: view.screen.icon === BankBackfillStore.Checkmark ? Theme.brand.positive
             : view.screen.icon === BankBackfillStore.Warning ? Theme.brand.warning : Theme.brand.ink
    title: view.screen.title
    subtitle: view.screen.subtitle

    Item {
        width: 1
        height: BankConnectionsMetrics.listSpace
        visible: steps.count > 0
    }

    Column {
        id: stepColumn

        objectName: "bankBackfill.steps"
        width: parent.width
        spacing: BankConnectionsMetrics.bankConnectionsRowSpacing

        Repeater {
            id: steps

            model: view.screen.steps

            BankProgressStepRow {
                required property int state

                width: stepColumn.width
                done: state === BankBackfillStore.Done
                active: state === BankBackfillStore.Active
            }
        }
    }

    Item {
        width: 1
        height: BankConnectionsMetrics.noteSpace
        visible: note.visible
    }

    Text {
        id: note

        objectName: "bankBackfill.slowNote"
        width: parent.width
        visible: view.screen.slowNote !== ""
        wrapMode: Text.Wrap
        text: view.screen.slowNote
        textFormat: Text.PlainText
        font: Theme.textFont(Theme.Caption)
        color: Theme.brand.inkSecondary
    }

    Item {
        width: 1
        height: BankConnectionsMetrics.actionSpace
        visible: view.screen.showsAction
    }

    Item {
        width: parent.width
        height: action.implicitHeight
        visible: view.screen.showsAction

        BankProgressButton {
            id: action

            objectName: "bankBackfill.continue"
            anchors.right: parent.right
            text: view.screen.actionLabel
            tint: Theme.accent
            onClicked: view.presenter.dismiss()
        }
    }
}
