pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Accounts

// The side panel that sets up a new bank link's accounts: one card per bank account waiting on
// the server, and the footer that sends every choice at once or leaves the setup for later.
Item {
    id: root

    required property AccountSetupPanelModel model

    objectName: "account-setup-panel"

    InvestmentsPanelHeader {
        id: header

        width: root.width
        title: root.model.title
        onClosePanel: root.model.close()
    }

    Flickable {
        id: body

        objectName: "account-setup-body"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: root.width
        clip: true
        contentWidth: width
        contentHeight: content.implicitHeight + 2 * SetupMetrics.bodyPadding
        boundsBehavior: Flickable.StopAtBounds

        T.ScrollBar.vertical: T.ScrollBar {
            policy: T.ScrollBar.AsNeeded
            contentItem: Rectangle {
                implicitWidth: SetupMetrics.scrollBarWidth
                radius: SetupMetrics.scrollBarWidth / 2
                color: AccountsPalette.hairline
            }
        }

        Column {
            id: content

            x: SetupMetrics.bodyPadding
            y: SetupMetrics.bodyPadding
            width: body.width - 2 * SetupMetrics.bodyPadding
            spacing: SetupMetrics.bodySpacing

            Text {
                width: content.width
                wrapMode: Text.Wrap
                text: qsTr("Some of these bank accounts look like accounts you already track. Link them to keep your existing history — syncing picks up from today. Creating a new account imports the bank's transaction history instead.")
                textFormat: Text.PlainText
                font: Theme.manrope(SetupMetrics.introSize, Font.Normal)
                color: AccountsPalette.inkSecondary
            }

            Item {
                objectName: "account-setup-loading"
                visible: root.model.state === AccountSetupPanelModel.Loading
                width: content.width
                height: SetupMetrics.spinnerSize + 2 * SetupMetrics.spinnerSpace

                AccountsSpinningIcon {
                    anchors.centerIn: parent
                    name: "loader-2"
                    size: SetupMetrics.spinnerSize
                    color: AccountsPalette.inkSecondary
                    spins: parent.visible
                }
            }

            Repeater {
                model: root.model.cards

                AccountSetupCard {
                    width: content.width
                    panel: root.model
                }
            }
        }
    }

    Rectangle {
        id: footer

        anchors.bottom: parent.bottom
        width: root.width
        height: buttons.implicitHeight + 2 * SetupMetrics.footerPaddingV
        color: "transparent"

        Rectangle {
            width: parent.width
            height: Kit.hairlineWidth
            color: AccountsPalette.hairline
        }

        Column {
            id: buttons

            x: SetupMetrics.footerPaddingH
            y: SetupMetrics.footerPaddingV
            width: footer.width - 2 * SetupMetrics.footerPaddingH
            spacing: SetupMetrics.footerSpacing

            Text {
                objectName: "account-setup-refusal"
                width: buttons.width
                visible: root.model.refusal !== ""
                wrapMode: Text.Wrap
                text: root.model.refusal
                textFormat: Text.PlainText
                font: Theme.manrope(SetupMetrics.refusalSize, Font.Normal)
                color: AccountsPalette.negative
            }

            AccountsButton {
                id: finishButton

                objectName: "account-setup-finish"
                visible: root.model.canEdit
                width: buttons.width
                text: qsTr("Finish setup")
                variant: AccountsButton.Primary
                buttonHeight: SetupMetrics.finishHeight
                // Full width, the title centred.
                labelPadding: Math.max(SetupMetrics.buttonPaddingH, (buttons.width - finishButton.implicitContentWidth) / 2)
                fontSize: SetupMetrics.buttonFontSize
                weight: Font.DemiBold
                cornerRadius: SetupMetrics.buttonRadius
                isBusy: root.model.isSubmitting
                isDisabled: !root.model.canFinish
                onClicked: root.model.finish()
            }

            AccountsButton {
                id: laterButton

                objectName: "account-setup-later"
                width: buttons.width
                text: qsTr("Finish later")
                variant: AccountsButton.Outline
                buttonHeight: SetupMetrics.laterHeight
                labelPadding: Math.max(SetupMetrics.buttonPaddingH, (buttons.width - laterButton.implicitContentWidth) / 2)
                fontSize: SetupMetrics.buttonFontSize
                weight: Font.Normal
                cornerRadius: SetupMetrics.buttonRadius
                isDisabled: root.model.isSubmitting
                onClicked: root.model.close()
            }
        }
    }
}
