pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// The screen's error alert: a title, the failure's text and "OK". Any way of dismissing it (OK,
// a click beside it) reports dismissed().
Item {
    id: alert

    required property string message

    signal dismissed()

    objectName: "accounts-detail-alert"
    visible: alert.message !== ""

    Rectangle {
        anchors.fill: parent
        color: Theme.heroShadow

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: alert.dismissed()
            onWheel: wheel => wheel.accepted = true
        }
    }

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(Kit.confirmSheetWidth, alert.width - 2 * Kit.cardPadding)
        height: stack.implicitHeight + 2 * Kit.cardPadding
        radius: Kit.cardRadiusLarge
        color: AccountDetailPalette.cardSurface
        border.width: 1
        border.color: AccountDetailPalette.hairline

        Column {
            id: stack

            x: Kit.cardPadding
            y: Kit.cardPadding
            width: parent.width - 2 * Kit.cardPadding
            spacing: AccountDetailMetrics.headerRowSpacing

            Text {
                width: parent.width
                text: qsTr("Unable to update account")
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.textFont(Theme.Headline, Font.DemiBold)
                color: AccountDetailPalette.ink
            }

            Text {
                objectName: "accounts-detail-alert-message"
                width: parent.width
                text: alert.message
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Theme.textFont(Theme.Subheadline)
                color: AccountDetailPalette.inkSecondary
            }

            PremiumFormButton {
                objectName: "accounts-detail-alert-ok"
                width: parent.width
                primary: true
                text: qsTr("OK")
                onClicked: alert.dismissed()
            }
        }
    }
}
