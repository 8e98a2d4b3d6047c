pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// A phone wallet's import over the whole window: where it stands, its steps with the accounts
// under the history step, the note of a slow import and its buttons.
BankProgressCard {
    id: view

    required property AppleWalletImportScreen screen

    objectName: "appleWalletImport.view"
    iconName: view.screen.icon === AppleWalletImportScreen.Checkmark ? "check"
            : view.screen.icon === AppleWalletImportScreen.Warning ? "triangle-alert" : "wallet-cards"
    iconColor: view.screen.icon === AppleWalletImportScreen.Checkmark ? Theme.brand.positive
             : view.screen.icon === AppleWalletImportScreen.Warning ? Theme.brand.warning : Theme.brand.ink
    title: view.screen.title
    subtitle: view.screen.message

    Item {
        width: 1
        height: BankConnectionsMetrics.listSpace
        visible: steps.count > 0
    }

    Column {
        id: stepColumn

        objectName: "appleWalletImport.steps"
        width: parent.width
        spacing: BankConnectionsMetrics.bankConnectionsRowSpacing

        Repeater {
            id: steps

            model: view.screen.steps

            Column {
                id: step

                required property string title
                required property string detail
                required property int state
                required property string accessibleValue
                required property bool showsAccounts

                width: stepColumn.width
                spacing: BankConnectionsMetrics.bankConnectionsRowSpacing

                BankProgressStepRow {
                    width: step.width
                    title: step.title
                    detail: step.detail
                    done: step.state === AppleWalletImportScreen.Done
                    active: step.state === AppleWalletImportScreen.Active
                    accessibleValue: step.accessibleValue
                }

                Column {
                    id: accountColumn

                    objectName: "appleWalletImport.accounts"
                    x: BankConnectionsMetrics.accountInset
                    width: step.width - BankConnectionsMetrics.accountInset
                    visible: step.showsAccounts && accounts.count > 0
                    spacing: BankConnectionsMetrics.accountSpacing

                    Repeater {
                        id: accounts

                        model: step.showsAccounts ? view.screen.accounts : null

                        Item {
                            id: account

                            required property string name
                            required property string countText
                            required property int state
                            required property string accessibleValue

                            width: accountColumn.width
                            height: Math.max(marker.height, accountName.implicitHeight)
                            Accessible.role: Accessible.StaticText
                            Accessible.name: account.name
                            Accessible.description: account.accessibleValue

                            BankProgressMarker {
                                id: marker

                                anchors.verticalCenter: parent.verticalCenter
                                size: BankConnectionsMetrics.accountMarkerSize
                                done: account.state === AppleWalletImportScreen.Done
                                active: account.state === AppleWalletImportScreen.Active
                            }

                            Text {
                                id: accountName

                                anchors.verticalCenter: parent.verticalCenter
                                x: marker.width + BankConnectionsMetrics.accountSpacing
                                width: account.width - x - count.width - BankConnectionsMetrics.accountCountGap
                                elide: Text.ElideRight
                                text: account.name
                                textFormat: Text.PlainText
                                font: Theme.textFont(Theme.Caption)
                                color: account.state === AppleWalletImportScreen.Done ? Theme.brand.ink : Theme.brand.inkSecondary
                            }

                            Text {
                                id: count

                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: account.countText
                                textFormat: Text.PlainText
                                font: Theme.textFont(Theme.Caption, -1, true)
                                color: Theme.brand.inkSecondary
                            }
                        }
                    }
                }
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

        objectName: "appleWalletImport.slowNote"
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
        visible: view.screen.showsButtons
    }

    Row {
        anchors.right: parent.right
        visible: view.screen.showsButtons
        spacing: BankConnectionsMetrics.buttonSpacing

        BankProgressButton {
            objectName: "appleWalletImport.retry"
            visible: view.screen.showsRetry
            text: qsTr("Try again")
            tint: Theme.accentText
            onClicked: view.screen.retry()
        }

        BankProgressButton {
            objectName: "appleWalletImport.continue"
            text: view.screen.dismissLabel
            tint: view.screen.showsRetry ? Theme.brand.inkSecondary : Theme.accent
            onClicked: view.screen.dismiss()
        }
    }
}
