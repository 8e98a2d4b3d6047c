pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts.Detail

// The first card: institution icon, name and subtitle, the ask-about button, the account menu
// and the close button; the privacy pill; the balance label, figure and the lines under it.
AccountDetailCard {
    id: card

    required property AccountDetailScreenModel model
    required property InstitutionLogoCatalog catalog
    property Component askAboutButton: null
    property bool closable: false

    signal closeClicked()

    objectName: "accounts-detail-header"

    Column {
        width: parent.width
        spacing: AccountDetailMetrics.accountDetailHeaderSpacing

        Row {
            id: headerRow

            width: parent.width
            spacing: AccountDetailMetrics.headerRowSpacing

            InstitutionIcon {
                id: icon

                anchors.verticalCenter: parent.verticalCenter
                catalog: card.catalog
                institution: card.model.institution
                accountType: card.model.accountType
                accountSubtype: card.model.accountSubtype
                style: InstitutionIconModel.Detail
            }

            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: headerRow.width - icon.width - actions.width - 2 * headerRow.spacing
                spacing: AccountDetailMetrics.titleSpacing

                Text {
                    objectName: "accounts-detail-title"
                    width: parent.width
                    text: card.model.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    fontSizeMode: Text.HorizontalFit
                    minimumPointSize: font.pointSize * AccountDetailMetrics.titleMinimumScale
                    font: Theme.displayFont(Theme.Title3, Font.DemiBold)
                    color: AccountDetailPalette.ink
                }

                Text {
                    objectName: "accounts-detail-subtitle"
                    width: parent.width
                    text: card.model.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                    font: Theme.textFont(Theme.Caption)
                    color: AccountDetailPalette.inkSecondary
                }
            }

            Row {
                id: actions

                anchors.verticalCenter: parent.verticalCenter
                spacing: AccountDetailMetrics.titleSpacing

                ComponentSlot {
                    objectName: "accounts-detail-ask-about"
                    anchors.verticalCenter: parent.verticalCenter
                    component: card.askAboutButton
                    onItemChanged: {
                        if (item)
                            item.model = card.model;
                    }
                }

                WebMenu {
                    objectName: "accounts-detail-menu"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.model.canEdit
                    Accessible.name: qsTr("Account menu")

                    content: Component {
                        Column {
                            MenuItemRow {
                                objectName: "accounts-detail-edit"
                                text: qsTr("Edit account")
                                icon: "pencil"
                                onAction: card.model.editAccount()
                            }

                            MenuItemRow {
                                objectName: "accounts-detail-delete"
                                text: qsTr("Delete account")
                                icon: "trash-2"
                                isDestructive: true
                                onAction: card.model.confirmDelete()
                            }
                        }
                    }

                    PremiumSheetActionMenuLabel {
                    }
                }

                SidePanelCloseButton {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.closable
                    onClicked: card.closeClicked()
                }
            }
        }

        Rectangle {
            objectName: "accounts-detail-private"
            visible: card.model.isPrivate
            width: privacy.implicitWidth + 2 * Kit.pillPaddingH
            height: privacy.implicitHeight + 2 * AccountDetailMetrics.accountDetailPillPaddingV
            radius: height / 2
            color: AccountDetailPalette.pillFill
            border.width: 1
            border.color: AccountDetailPalette.hairline

            Row {
                id: privacy

                anchors.centerIn: parent
                spacing: AccountDetailMetrics.pillSpacing

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "lock"
                    size: AccountDetailMetrics.pillIconSize
                    color: AccountDetailPalette.inkSecondary
                }

                Text {
                    text: qsTr("Private · Only you can see this account")
                    textFormat: Text.PlainText
                    font: Theme.textFont(Theme.Caption, Font.DemiBold)
                    color: AccountDetailPalette.inkSecondary
                }
            }
        }

        Column {
            width: parent.width
            spacing: AccountDetailMetrics.summarySpacing

            Text {
                objectName: "accounts-detail-balance-label"
                text: card.model.balanceLabel
                textFormat: Text.PlainText
                font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), AccountDetailMetrics.labelTracking, true)
                color: AccountDetailPalette.inkSecondary
            }

            Text {
                objectName: "accounts-detail-figure"
                width: parent.width
                text: card.model.figure
                textFormat: Text.PlainText
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * AccountDetailMetrics.figureMinimumScale
                font: Theme.textFontSized(Theme.Body, AccountDetailMetrics.figureSize, Font.Bold, true)
                color: card.model.figureIsCredit ? AccountDetailPalette.positive : AccountDetailPalette.ink
            }

            Repeater {
                model: [card.model.loanSourceLine, card.model.valueDateLine, card.model.trailingLine]

                Text {
                    required property string modelData
                    required property int index

                    visible: modelData !== ""
                    width: parent.width
                    text: modelData
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font: Theme.textFont(Theme.Caption, index === 0 ? -1 : Font.Medium)
                    color: AccountDetailPalette.inkSecondary
                }
            }
        }
    }
}
