pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts
import Fenlark.LedgerKit.BankSetup

// One bank account waiting for setup: its name and type, a badge when an existing account
// matches its last four digits, and the picker of what it becomes.
Rectangle {
    id: card

    required property AccountSetupPanelModel panel
    required property string externalAccountId
    required property string title
    required property string typeText
    required property bool showsMatch
    required property string triggerIcon
    required property string triggerTitle
    required property string triggerSubtitle
    required property bool isOpen

    objectName: "account-setup-card"
    implicitHeight: column.implicitHeight + 2 * SetupMetrics.setupCardPadding
    radius: Kit.cardRadiusSmall
    color: Qt.rgba(AccountsPalette.surface.r, AccountsPalette.surface.g, AccountsPalette.surface.b,
                   AccountsPalette.surface.a * SetupMetrics.cardFillOpacity)
    border.width: Kit.hairlineWidth
    border.color: AccountsPalette.hairline

    Column {
        id: column

        x: SetupMetrics.setupCardPadding
        y: SetupMetrics.setupCardPadding
        width: card.width - 2 * SetupMetrics.setupCardPadding
        spacing: SetupMetrics.cardSpacing

        Row {
            width: column.width
            spacing: SetupMetrics.cardSpacing

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: column.width - (badge.visible ? badge.width + SetupMetrics.cardSpacing : 0)

                Text {
                    width: parent.width
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: Theme.manrope(SetupMetrics.nameSize, Font.Medium)
                    color: AccountsPalette.ink
                }

                Text {
                    width: parent.width
                    text: card.typeText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Theme.manrope(SetupMetrics.typeSize, Font.Normal)
                    color: AccountsPalette.inkSecondary
                }
            }

            Rectangle {
                id: badge

                objectName: "account-setup-match"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.showsMatch
                width: badgeText.implicitWidth + 2 * SetupMetrics.badgePaddingH
                height: badgeText.implicitHeight + 2 * SetupMetrics.badgePaddingV
                radius: height / 2
                color: AccountsPalette.positiveFill

                Text {
                    id: badgeText

                    anchors.centerIn: parent
                    text: qsTr("Match found")
                    textFormat: Text.PlainText
                    font: Theme.manrope(SetupMetrics.badgeSize, Font.DemiBold)
                    color: AccountsPalette.positive
                }
            }
        }

        BankAccountLinkPicker {
            width: column.width
            triggerIcon: card.triggerIcon
            triggerTitle: card.triggerTitle
            triggerSubtitle: card.triggerSubtitle
            isOpen: card.isOpen
            model: card.isOpen ? card.panel.picker : null
            onToggled: card.panel.togglePicker(card.externalAccountId)
        }
    }
}
