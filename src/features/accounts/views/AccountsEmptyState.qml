pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The household has no account yet: what to do about it, and "Add account".
Item {
    id: empty

    property bool canEdit: true

    signal addAccount()

    implicitHeight: stack.implicitHeight + 2 * AccountsMetrics.emptyPaddingV

    Column {
        id: stack

        anchors.centerIn: parent
        width: Math.min(AccountsMetrics.emptyTextWidth, empty.width - 2 * AccountsMetrics.emptyPaddingH)
        spacing: AccountsMetrics.emptySpacing

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: AccountsMetrics.emptyIconFrame
            height: width
            radius: width / 2
            color: AccountsPalette.hoverFill

            LucideIcon {
                anchors.centerIn: parent
                name: "landmark"
                size: AccountsMetrics.emptyIconSize
                color: AccountsPalette.inkMuted
            }
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("No accounts yet")
            font: Theme.manrope(AccountsMetrics.accountsEmptyTitleSize, Font.DemiBold)
            color: AccountsPalette.ink
        }

        Text {
            width: stack.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: qsTr("Connect a bank, add Apple Wallet, or add an account you track yourself.")
            font: Theme.manrope(Kit.emptyTextSize, Font.Normal)
            color: AccountsPalette.inkMuted
        }

        Item {
            width: stack.width
            height: addButton.height + AccountsMetrics.emptyButtonTopPadding

            AccountsButton {
                id: addButton

                objectName: "accounts-empty-add"
                anchors.horizontalCenter: parent.horizontalCenter
                y: AccountsMetrics.emptyButtonTopPadding
                text: qsTr("Add account")
                isDisabled: !empty.canEdit
                onClicked: empty.addAccount()
            }
        }
    }
}
