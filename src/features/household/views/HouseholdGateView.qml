pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui

// The gate's screens before the household opens: the household screen (opening, the pending
// invitations, a failure with "Try again") and the blocked-account screen. Both offer sign-out.
// It draws what the gate decided and hands the presses back.
Rectangle {
    id: view

    required property string title
    // A Lucide icon name.
    required property string symbol
    required property bool blocked
    required property bool isWorking
    property string errorMessage: ""
    // Rows of id, organizationName and actionTitle.
    property var invitations: []
    property url contactUrl

    signal retryRequested()
    signal acceptRequested(string invitationId)
    signal signOutRequested()

    objectName: view.blocked ? "household-gate-blocked" : "household-gate"
    color: Theme.pageBackground

    Flickable {
        id: scroller

        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        Controls.ScrollBar.vertical: Controls.ScrollBar { policy: Controls.ScrollBar.AsNeeded }

        Column {
            id: column

            width: Math.min(480, scroller.width - 48)
            x: (scroller.width - width) / 2
            y: Math.max(24, (scroller.contentHeight - implicitHeight) / 2)
            spacing: Kit.panelContentInset

            LucideIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: view.symbol
                size: 34
                color: Theme.accent
                Accessible.ignored: true
            }

            Text {
                width: parent.width
                text: view.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Title2, Font.Bold)
                color: Theme.textPrimary
                Accessible.role: Accessible.Heading
            }

            Text {
                width: parent.width
                visible: view.blocked
                text: qsTr("This account can no longer open Fenlark. If you think this is a mistake, contact support.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Body)
                color: Theme.textSecondary
            }

            WebButton {
                objectName: "household-gate-contact"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.blocked && view.contactUrl != ""
                title: qsTr("Contact support")
                onAction: Qt.openUrlExternally(view.contactUrl)
            }

            Text {
                width: parent.width
                visible: !view.blocked && view.invitations.length > 0
                text: qsTr("You've been invited to share a budget. Accept below to open that household.")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Body)
                color: Theme.textSecondary
            }

            Repeater {
                model: view.blocked ? [] : view.invitations

                HouseholdGateInvitationCard {
                    required property var modelData

                    width: column.width
                    invitationId: modelData.id
                    organizationName: modelData.organizationName
                    actionTitle: modelData.actionTitle
                    isDisabled: view.isWorking
                    onAccepted: (invitationId) => view.acceptRequested(invitationId)
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !view.blocked && view.isWorking
                spacing: Kit.spacingInline

                SpinnerIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: 16
                    color: Theme.textSecondary
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Loading your budget")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Callout)
                    color: Theme.textSecondary
                }
            }

            Text {
                objectName: "household-gate-error"
                width: parent.width
                visible: view.errorMessage !== ""
                text: view.errorMessage
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                font: Theme.textFont(Theme.Callout)
                color: Theme.negative
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }

            WebButton {
                objectName: "household-gate-retry"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: !view.blocked && view.errorMessage !== ""
                title: qsTr("Try again")
                isDisabled: view.isWorking
                onAction: {
                    if (!view.isWorking)
                        view.retryRequested();
                }
            }

            WebButton {
                objectName: "household-gate-sign-out"
                anchors.horizontalCenter: parent.horizontalCenter
                title: qsTr("Sign out")
                variant: WebButtonStyle.Outline
                // The blocked screen's sign-out is always there to use.
                isDisabled: !view.blocked && view.isWorking
                onAction: {
                    if (!isDisabled)
                        view.signOutRequested();
                }
            }
        }
    }
}
