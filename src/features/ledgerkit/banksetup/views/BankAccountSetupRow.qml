pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.BankSetup

// One incoming bank account of the setup sheet: its name with the mask, the bank's official
// name and the type, "Match found" when an existing account has its last four digits, and the
// picker of what it becomes.
Column {
    id: row

    required property BankAccountSetupSheetModel setupModel
    required property string externalAccountId
    required property string title
    required property string officialName
    required property string typeText
    required property bool showsMatch
    required property string triggerIcon
    required property string triggerTitle
    required property string triggerSubtitle
    required property bool isOpen

    spacing: BankSetupMetrics.bankSetupRowSpacing

    Item {
        width: row.width
        implicitHeight: Math.max(names.implicitHeight, badge.height)

        Column {
            id: names

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (badge.visible ? badge.width + BankSetupMetrics.badgeMinSpace : 0)
            spacing: BankSetupMetrics.lineSpacing

            Text {
                width: names.width
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                color: Theme.textPrimary
            }

            Text {
                width: names.width
                visible: row.officialName !== ""
                text: row.officialName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }

            Text {
                width: names.width
                text: row.typeText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.textFont(Theme.Caption)
                color: Theme.textSecondary
            }
        }

        Rectangle {
            id: badge

            objectName: "bankSetup.match"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: row.showsMatch
            width: badgeText.implicitWidth + 2 * BankSetupMetrics.badgePaddingH
            height: badgeText.implicitHeight + 2 * BankSetupMetrics.badgePaddingV
            radius: height / 2
            color: Qt.rgba(Theme.positive.r, Theme.positive.g, Theme.positive.b, BankSetupMetrics.badgeFillOpacity)

            Text {
                id: badgeText

                anchors.centerIn: parent
                text: qsTr("Match found")
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption2, Font.DemiBold)
                color: Theme.positive
            }
        }
    }

    BankAccountLinkPicker {
        objectName: "bankSetup.picker." + row.externalAccountId
        width: row.width
        enabled: !row.setupModel.isSubmitting
        triggerIcon: row.triggerIcon
        triggerTitle: row.triggerTitle
        triggerSubtitle: row.triggerSubtitle
        isOpen: row.isOpen
        model: row.isOpen ? row.setupModel.picker : null
        onToggled: row.setupModel.togglePicker(row.externalAccountId)
    }
}
