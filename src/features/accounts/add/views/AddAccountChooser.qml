pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The sheet's first step: link a bank or add an account by hand, the notice after a failed link,
// the error line and Cancel.
Item {
    id: root

    required property AddAccountModel model

    objectName: "add-account-chooser"

    Item {
        id: header

        width: parent.width
        height: headerColumn.implicitHeight + 2 * AddAccountMetrics.headerPaddingV

        Column {
            id: headerColumn

            x: AddAccountMetrics.headerPaddingH
            width: parent.width - 2 * AddAccountMetrics.headerPaddingH
            anchors.verticalCenter: parent.verticalCenter
            spacing: AddAccountMetrics.addAccountHeaderSpacing

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Add an Account")
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.displayFont(Theme.Title3, Font.Bold)
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("Choose how you'd like to add this account.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }
        }

        PanelHairline {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    Flickable {
        id: scroller

        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * AddAccountMetrics.bodyInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: AddAccountMetrics.bodyInset
            y: AddAccountMetrics.bodyInset
            width: scroller.width - 2 * AddAccountMetrics.bodyInset
            spacing: AddAccountMetrics.chooserSpacing

            AddAccountMethodCard {
                objectName: "add-account-link-bank"
                width: parent.width
                title: qsTr("Link a bank account")
                detail: qsTr("Securely connect your bank and sync transactions automatically.")
                icon: "landmark"
                iconColor: Theme.accent
                tileColor: Theme.accent
                tileOpacity: AddAccountMetrics.tileTintOpacity
                isBusy: root.model.isStartingLink
                isDisabled: !root.model.canStartBankLink
                opacity: root.model.isReadOnly ? AddAccountMetrics.readOnlyCardOpacity : 1
                onClicked: root.model.startBankLink()
            }

            AddAccountMethodCard {
                objectName: "add-account-manual"
                width: parent.width
                title: qsTr("Add a manual account")
                detail: qsTr("Track an account by entering balances and transactions yourself.")
                icon: "pencil-line"
                iconColor: Theme.textPrimary
                tileColor: Theme.cardFill
                onClicked: root.model.showManualStep()
            }

            AddAccountExitNotice {
                objectName: "add-account-exit-notice"
                visible: root.model.hasLinkExit
                width: parent.width
                title: root.model.linkExitTitle
                message: root.model.linkExitMessage
                offersManual: root.model.linkExitOffersManual
                onManualRequested: root.model.showManualStep()
            }

            AddAccountErrorLine {
                objectName: "add-account-chooser-error"
                visible: root.model.errorMessage !== ""
                width: parent.width
                message: root.model.errorMessage
            }

            Item {
                width: parent.width
                height: cancel.height + AddAccountMetrics.cancelExtraSpace

                Item {
                    id: cancel

                    objectName: "add-account-chooser-cancel"
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: cancelText.implicitHeight + 2 * AddAccountMetrics.cancelPaddingV
                    Accessible.role: Accessible.Button
                    Accessible.name: cancelText.text
                    Accessible.onPressAction: root.model.close()

                    Rectangle {
                        anchors.fill: parent
                        radius: AddAccountMetrics.cancelRadius
                        color: cancelHover.hovered ? Theme.hoverFill : Theme.cardFill
                        border.width: Kit.hairlineWidth
                        border.color: Theme.hairline
                    }

                    Text {
                        id: cancelText

                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Headline, Font.DemiBold)
                    }

                    HoverHandler {
                        id: cancelHover

                        cursorShape: Qt.PointingHandCursor
                    }

                    TapHandler {
                        onTapped: root.model.close()
                    }
                }
            }
        }
    }
}
