pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts.Detail

// A status card: the tinted icon badge, a title and a detail, and a chevron when it is clickable.
// A clickable card is one button over its whole shape.
AccountDetailCard {
    id: card

    required property accountStatusCard status
    property bool clickable: false

    signal clicked()

    readonly property color tint: AccountDetailPalette.tint(card.status.tint)

    Accessible.role: card.clickable ? Accessible.Button : Accessible.StaticText
    Accessible.name: card.status.title
    Accessible.description: card.status.detail

    Row {
        width: parent.width
        spacing: AccountDetailMetrics.headerRowSpacing

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: AccountDetailMetrics.badgeSize
            height: width
            radius: width / 2
            color: AccountDetailPalette.faded(card.tint, AccountDetailMetrics.badgeFillOpacity)

            LucideIcon {
                anchors.centerIn: parent
                name: card.status.icon
                size: AccountDetailMetrics.badgeIconSize
                color: card.tint
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - AccountDetailMetrics.badgeSize - 2 * parent.spacing
                   - (card.clickable ? AccountDetailMetrics.chevronSize + AccountDetailMetrics.minimumGap : 0)
            spacing: AccountDetailMetrics.statusTextSpacing

            Text {
                objectName: "accounts-detail-status-title"
                width: parent.width
                text: card.status.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                color: AccountDetailPalette.ink
            }

            Text {
                width: parent.width
                text: card.status.detail
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Caption)
                color: AccountDetailPalette.inkSecondary
            }
        }

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: card.clickable
            name: "chevron-right"
            size: AccountDetailMetrics.chevronSize
            color: AccountDetailPalette.inkSecondary
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: card.clickable
        cursorShape: card.clickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.clicked()
    }
}
