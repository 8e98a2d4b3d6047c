pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The account's details for every type but an asset: the institution with its chooser, the last
// four digits, and the loan type (a loan) or the tracking note; under a card's, what its amount
// means.
Column {
    id: root

    required property ManualAccountForm form
    // The institutions' logos; none draws their symbols.
    required property InstitutionLogoCatalog catalog

    objectName: "add-account-details"
    spacing: AddAccountMetrics.addAccountSectionSpacing

    PremiumSectionLabel { text: qsTr("Account Details") }

    AccountFormCard {
        width: parent.width

        Item {
            objectName: "add-account-institution"
            width: parent.width
            implicitHeight: institutionRow.implicitHeight + 2 * AddAccountMetrics.institutionPadding
            opacity: root.form.isDisabled ? Kit.disabledOpacity : 1
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Institution")
            Accessible.description: root.form.details.institutionText
            Accessible.onPressAction: root.form.toggleExpanded(ManualAccountForm.Institution)

            Row {
                id: institutionRow

                x: AddAccountMetrics.institutionPadding
                y: AddAccountMetrics.institutionPadding
                width: parent.width - 2 * AddAccountMetrics.institutionPadding
                spacing: AddAccountMetrics.institutionSpacing

                InstitutionIcon {
                    id: institutionIcon

                    anchors.verticalCenter: parent.verticalCenter
                    catalog: root.catalog
                    institution: root.form.details.institutionLogoName
                    accountType: root.form.accountType
                    style: InstitutionIconModel.Picker
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - institutionIcon.width - AddAccountMetrics.checkSize - 2 * parent.spacing
                    spacing: AddAccountMetrics.institutionTextSpacing

                    PremiumSectionLabel { text: qsTr("Institution") }

                    Text {
                        width: parent.width
                        text: root.form.details.institutionText
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        color: root.form.details.institutionChosen ? Theme.textPrimary : Theme.textSecondary
                        font: Theme.textFont(Theme.Subheadline, Font.Medium)
                    }
                }

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron-down"
                    size: AddAccountMetrics.checkSize
                    stroke: LucideIconImage.Heavy
                    color: Theme.textSecondary
                    rotation: root.form.expanded === ManualAccountForm.Institution ? 180 : 0
                }
            }

            HoverHandler {
                cursorShape: root.form.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
            }

            TapHandler {
                enabled: !root.form.isDisabled
                onTapped: root.form.toggleExpanded(ManualAccountForm.Institution)
            }
        }

        PanelHairline {
            visible: chooser.visible
            width: parent.width
        }

        Column {
            id: chooser

            visible: root.form.expanded === ManualAccountForm.Institution
            width: parent.width

            InstitutionInlineList {
                width: parent.width
                catalog: root.catalog
                chooser: root.form.institutionChooser
                accountType: root.form.accountType
                disabled: root.form.isDisabled
                onIssuerChosen: issuer => root.form.setIssuer(issuer)
                onSelected: root.form.collapseExpanded()
            }

            PanelHairline {
                visible: root.form.details.showsIssuerField
                width: parent.width
            }

            Item {
                visible: root.form.details.showsIssuerField
                width: parent.width
                implicitHeight: AddAccountMetrics.fieldHeight + 2 * AddAccountMetrics.pickerPadding

                WebTextField {
                    objectName: "add-account-issuer"
                    x: AddAccountMetrics.pickerPadding
                    y: AddAccountMetrics.pickerPadding
                    width: parent.width - 2 * AddAccountMetrics.pickerPadding
                    height: AddAccountMetrics.fieldHeight
                    placeholder: qsTr("Enter institution name")
                    accessibilityLabel: qsTr("Institution name")
                    text: root.form.details.issuer
                    isDisabled: root.form.isDisabled
                    onTextChanged: root.form.setIssuer(text)
                }
            }
        }

        PanelHairline { width: parent.width }

        Row {
            width: parent.width

            Column {
                width: (parent.width - Kit.hairlineWidth) / 2
                padding: AddAccountMetrics.rowPadding
                spacing: AddAccountMetrics.pillSpacing

                PremiumSectionLabel { text: qsTr("Last 4 Digits") }

                TextInput {
                    objectName: "add-account-last4"
                    width: parent.width - 2 * parent.padding
                    text: root.form.details.last4
                    enabled: !root.form.isDisabled
                    selectByMouse: true
                    color: Theme.textPrimary
                    selectionColor: Theme.accent
                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                    Accessible.name: qsTr("Last 4 digits")
                    onTextEdited: {
                        root.form.setLast4(text);
                        // The form keeps only numerals: show what it kept.
                        text = Qt.binding(() => root.form.details.last4);
                    }

                    Text {
                        visible: parent.text === ""
                        text: "1234"
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: parent.font
                    }
                }
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: Kit.hairlineWidth
                height: AddAccountMetrics.verticalRuleHeight
                color: Theme.hairline
            }

            AddAccountPill {
                objectName: "add-account-loan-type"
                visible: root.form.isLoan
                width: (parent.width - Kit.hairlineWidth) / 2
                caption: qsTr("Loan Type")
                icon: ""
                text: root.form.loanTypeText
                textColor: root.form.loanTypeChosen ? Theme.textPrimary : Theme.textSecondary
                isDisabled: root.form.isDisabled
                onClicked: root.form.toggleExpanded(ManualAccountForm.Subtype)
            }

            ManualTrackingCell {
                visible: !root.form.isLoan
                width: (parent.width - Kit.hairlineWidth) / 2
            }
        }

        PanelHairline {
            visible: loanList.visible
            width: parent.width
        }

        Column {
            id: loanList

            objectName: "add-account-loan-types"
            visible: root.form.isLoan && root.form.expanded === ManualAccountForm.Subtype
            width: parent.width

            Repeater {
                model: loanList.visible ? root.form.loanTypes : []

                AddAccountChoiceRow {
                    required property var modelData

                    objectName: "add-account-loan-" + modelData.value
                    width: parent.width
                    label: modelData.label
                    selected: modelData.selected
                    isDisabled: root.form.isDisabled
                    onChosen: root.form.chooseLoanType(modelData.value)
                }
            }
        }
    }

    Text {
        objectName: "add-account-card-note"
        visible: root.form.isCreditCard
        width: parent.width
        text: qsTr("Enter what you owe today; we'll record it using the card balance convention.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }
}
