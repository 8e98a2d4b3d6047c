pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The account edit form: the header, the fields card (name, balance, type with its date or kind,
// and their lists), the loan note and history importer, the details card (institution, last four
// digits, credit limit or tracking), visibility, the error of a failed save, and the footer. It
// draws the form's state; the opener takes it away on the form's `dismissed`.
FocusScope {
    id: root

    required property EditAccountForm form
    // The institutions' logos; none draws their symbols.
    required property InstitutionLogoCatalog catalog

    // Ends text editing: a field losing the focus commits what an input method was composing.
    function endTextEditing(): void {
        root.forceActiveFocus();
    }

    objectName: "edit-account-view"

    Rectangle {
        anchors.fill: parent
        color: Theme.pageBackground
    }

    Item {
        id: header

        width: parent.width
        height: headerTitle.implicitHeight + 2 * EditAccountMetrics.headerPaddingV

        Text {
            id: headerTitle

            x: EditAccountMetrics.headerPaddingH
            width: parent.width - 2 * EditAccountMetrics.headerPaddingH
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Edit account")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.displayFontSized(Theme.Title3, EditAccountMetrics.headerTitleSize, Font.Bold)
        }

        PanelHairline {
            anchors.bottom: parent.bottom
            width: parent.width
        }
    }

    component Rule: Rectangle {
        width: parent ? parent.width : 0
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    component VerticalRule: Rectangle {
        width: Kit.hairlineWidth
        height: EditAccountMetrics.verticalRuleHeight
        color: Theme.hairline
    }

    // A button cell of a row: its content, the whole of it clickable.
    component CellButton: Item {
        id: cell

        property bool isDisabled: false
        default property alias content: cellBody.data

        signal clicked()

        implicitHeight: cellBody.implicitHeight + 2 * EditAccountMetrics.rowPadding
        opacity: isDisabled ? Kit.disabledOpacity : 1
        Accessible.role: Accessible.Button
        Accessible.onPressAction: cell.clicked()

        Column {
            id: cellBody

            x: EditAccountMetrics.rowPadding
            y: EditAccountMetrics.rowPadding
            width: cell.width - 2 * EditAccountMetrics.rowPadding
            spacing: EditAccountMetrics.labelSpacing
        }

        HoverHandler {
            cursorShape: cell.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
        }

        TapHandler {
            enabled: !cell.isDisabled
            onTapped: cell.clicked()
        }
    }

    component IconText: Row {
        id: iconText

        property string icon
        property string text
        property color iconColor: Theme.textSecondary
        property color textColor: Theme.textPrimary

        spacing: EditAccountMetrics.inlineSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: iconText.icon
            size: EditAccountMetrics.iconSize
            color: iconText.iconColor
        }

        Text {
            width: Math.max(0, (iconText.parent ? iconText.parent.width : 0) - EditAccountMetrics.iconSize - iconText.spacing)
            text: iconText.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: iconText.textColor
            font: Theme.textFont(Theme.Subheadline, Font.Medium)
        }
    }

    Flickable {
        id: scroller

        objectName: "edit-account-scroller"
        anchors.top: header.bottom
        anchors.bottom: footer.top
        width: parent.width
        contentWidth: width
        contentHeight: body.implicitHeight + 2 * EditAccountMetrics.bodyInset
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body

            x: EditAccountMetrics.bodyInset
            y: EditAccountMetrics.bodyInset
            width: scroller.width - 2 * EditAccountMetrics.bodyInset
            spacing: EditAccountMetrics.bodySpacing

            AccountFormCard {
                objectName: "edit-account-fields"
                width: parent.width

                Column {
                    x: EditAccountMetrics.rowPadding
                    width: parent.width - 2 * EditAccountMetrics.rowPadding
                    topPadding: EditAccountMetrics.rowPadding
                    bottomPadding: EditAccountMetrics.rowPadding
                    spacing: EditAccountMetrics.editAccountRowSpacing

                    PremiumSectionLabel { text: qsTr("Account Name") }

                    TextInput {
                        objectName: "edit-account-name"
                        width: parent.width
                        text: root.form.name
                        enabled: !root.form.isSaving
                        clip: true
                        selectByMouse: true
                        color: Theme.textPrimary
                        selectionColor: Theme.accent
                        font: Theme.displayFontSized(Theme.Title2, EditAccountMetrics.nameSize, Font.DemiBold)
                        Accessible.name: qsTr("Account name")
                        onTextEdited: root.form.name = text

                        Text {
                            visible: parent.text === ""
                            text: qsTr("Account name")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: parent.font
                        }
                    }
                }

                Rule {}

                Column {
                    x: EditAccountMetrics.rowPadding
                    width: parent.width - 2 * EditAccountMetrics.rowPadding
                    topPadding: EditAccountMetrics.rowPadding
                    bottomPadding: EditAccountMetrics.rowPadding
                    spacing: EditAccountMetrics.editAccountRowSpacing

                    PremiumSectionLabel {
                        text: root.form.isAssetAccount ? qsTr("Current Value") : root.form.balanceLabel
                    }

                    Text {
                        objectName: "edit-account-current-value"
                        visible: root.form.isAssetAccount
                        width: parent.width
                        text: root.form.currentValueText
                        textFormat: Text.PlainText
                        fontSizeMode: Text.HorizontalFit
                        minimumPointSize: font.pointSize * EditAccountMetrics.amountMinimumScale
                        color: Theme.textPrimary
                        font: Theme.displayFontSized(Theme.Title2, EditAccountMetrics.amountSize, Font.DemiBold)
                    }

                    AmountField {
                        objectName: "edit-account-balance"
                        visible: !root.form.isAssetAccount
                        width: parent.width
                        height: EditAccountMetrics.amountHeight
                        amount: root.form.balanceAmount
                        isDisabled: root.form.isSaving || root.form.balanceLocked
                        accessibilityLabel: root.form.balanceLabel
                        onEdited: value => root.form.setBalanceAmount(value)
                    }
                }

                Rule {}

                Row {
                    width: parent.width

                    CellButton {
                        objectName: "edit-account-type"
                        width: (parent.width - Kit.hairlineWidth) / 2
                        isDisabled: root.form.isSaving || root.form.typeLocked
                        Accessible.name: qsTr("Type")
                        onClicked: root.form.toggleExpanded(EditAccountForm.Type)

                        PremiumSectionLabel { text: qsTr("Type") }

                        IconText {
                            icon: root.form.typeIcon
                            iconColor: Theme.accent
                            text: root.form.typeValue
                        }
                    }

                    VerticalRule {
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    CellButton {
                        objectName: root.form.isAssetAccount ? "edit-account-kind" : "edit-account-date"
                        width: (parent.width - Kit.hairlineWidth) / 2
                        isDisabled: root.form.isSaving || (!root.form.isAssetAccount && root.form.typeLocked)
                        Accessible.name: root.form.isAssetAccount ? qsTr("Kind") : root.form.dateLabel
                        onClicked: root.form.toggleExpanded(root.form.isAssetAccount ? EditAccountForm.AssetKind : EditAccountForm.Date)

                        PremiumSectionLabel {
                            text: root.form.isAssetAccount ? qsTr("Kind") : root.form.dateLabel
                        }

                        IconText {
                            icon: root.form.isAssetAccount ? root.form.assetKindIcon : "calendar"
                            text: root.form.isAssetAccount ? root.form.assetKindTitle : root.form.balanceDateText
                            textColor: root.form.isAssetAccount || root.form.hasBalanceDate ? Theme.textPrimary : Theme.textSecondary
                        }
                    }
                }

                Rule {
                    visible: root.form.expanded !== EditAccountForm.None && root.form.expanded !== EditAccountForm.Institution
                }

                Repeater {
                    model: root.form.expanded === EditAccountForm.Type ? root.form.typeOptions
                         : root.form.expanded === EditAccountForm.AssetKind ? root.form.assetKindOptions : []

                    EditAccountOptionRow {
                        required property int index
                        required property var modelData

                        objectName: "edit-account-option-" + index
                        width: parent.width
                        title: modelData.title
                        icon: modelData.icon
                        selected: modelData.selected
                        isDisabled: root.form.isSaving
                        onChosen: {
                            if (root.form.expanded === EditAccountForm.Type)
                                root.form.chooseType(modelData.type);
                            else
                                root.form.chooseAssetKind(index);
                        }
                    }
                }

                Column {
                    objectName: "edit-account-date-picker"
                    visible: root.form.expanded === EditAccountForm.Date
                    width: parent.width

                    Column {
                        x: EditAccountMetrics.pickerPadding
                        width: parent.width - 2 * EditAccountMetrics.pickerPadding
                        topPadding: EditAccountMetrics.pickerPadding
                        bottomPadding: EditAccountMetrics.pickerPadding
                        spacing: EditAccountMetrics.editAccountRowSpacing

                        PremiumSectionLabel { text: root.form.pickerLabel }

                        DatePickerField {
                            width: parent.width
                            date: root.form.balanceDate
                            maximumDate: root.form.maximumDate
                            isDisabled: root.form.isSaving
                            onOpened: root.endTextEditing()
                            onPicked: day => root.form.pickBalanceDate(day)
                        }
                    }

                    Rule {
                        visible: root.form.showsClearDate
                    }

                    EditAccountOptionRow {
                        objectName: "edit-account-clear-date"
                        visible: root.form.showsClearDate
                        width: parent.width
                        title: qsTr("Clear balance date")
                        icon: "calendar-minus"
                        selected: false
                        isDisabled: root.form.isSaving
                        onChosen: root.form.clearBalanceDate()
                    }
                }
            }

            Text {
                objectName: "edit-account-loan-note"
                visible: root.form.editsAsLoan
                width: parent.width
                text: root.form.loanNote
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            BalanceHistoryImportCard {
                visible: root.form.showsImporter
                width: parent.width
                importer: root.form.importer
            }

            Text {
                objectName: "edit-account-asset-note"
                visible: root.form.isAssetAccount
                width: parent.width
                text: qsTr("To change what it's worth, use Update value on the account.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }

            Column {
                visible: !root.form.isAssetAccount
                width: parent.width
                spacing: EditAccountMetrics.editAccountSectionSpacing

                PremiumSectionLabel { text: qsTr("Account Details") }

                AccountFormCard {
                    objectName: "edit-account-details"
                    width: parent.width

                    Item {
                        objectName: "edit-account-institution"
                        width: parent.width
                        implicitHeight: institutionRow.implicitHeight + 2 * EditAccountMetrics.institutionPadding
                        opacity: root.form.isSaving ? Kit.disabledOpacity : 1
                        Accessible.role: root.form.isSynced ? Accessible.StaticText : Accessible.Button
                        Accessible.name: root.form.details.institutionText
                        Accessible.onPressAction: root.form.toggleExpanded(EditAccountForm.Institution)

                        Row {
                            id: institutionRow

                            x: EditAccountMetrics.institutionPadding
                            y: EditAccountMetrics.institutionPadding
                            width: parent.width - 2 * EditAccountMetrics.institutionPadding
                            spacing: EditAccountMetrics.institutionSpacing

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
                                width: parent.width - institutionIcon.width - EditAccountMetrics.iconSize - 2 * parent.spacing
                                spacing: EditAccountMetrics.institutionTextSpacing

                                PremiumSectionLabel { text: qsTr("Institution") }

                                Text {
                                    width: parent.width
                                    text: root.form.details.institutionText
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: root.form.details.institutionChosen ? Theme.textPrimary : Theme.textSecondary
                                    font: Theme.textFont(Theme.Subheadline, Font.Medium)
                                }
                            }

                            LucideIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: root.form.isSynced ? "refresh-cw" : "chevron-down"
                                size: EditAccountMetrics.checkSize
                                color: Theme.textSecondary
                                rotation: root.form.expanded === EditAccountForm.Institution ? 180 : 0
                            }
                        }

                        HoverHandler {
                            cursorShape: root.form.isSynced || root.form.isSaving ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }

                        TapHandler {
                            enabled: !root.form.isSynced && !root.form.isSaving
                            onTapped: root.form.toggleExpanded(EditAccountForm.Institution)
                        }
                    }

                    Rule {
                        visible: chooser.visible
                    }

                    Column {
                        id: chooser

                        visible: !root.form.isSynced && root.form.expanded === EditAccountForm.Institution
                        width: parent.width

                        InstitutionInlineList {
                            width: parent.width
                            catalog: root.catalog
                            chooser: root.form.institutionChooser
                            accountType: root.form.accountType
                            disabled: root.form.isSaving
                            onIssuerChosen: issuer => root.form.setIssuer(issuer)
                            onSelected: root.form.collapseExpanded()
                        }

                        Rule {
                            visible: root.form.details.showsIssuerField
                        }

                        Item {
                            visible: root.form.details.showsIssuerField
                            width: parent.width
                            implicitHeight: EditAccountMetrics.fieldHeight + 2 * EditAccountMetrics.pickerPadding

                            WebTextField {
                                objectName: "edit-account-issuer"
                                x: EditAccountMetrics.pickerPadding
                                y: EditAccountMetrics.pickerPadding
                                width: parent.width - 2 * EditAccountMetrics.pickerPadding
                                height: EditAccountMetrics.fieldHeight
                                placeholder: qsTr("Enter institution name")
                                accessibilityLabel: qsTr("Institution name")
                                text: root.form.details.issuer
                                isDisabled: root.form.isSaving
                                onTextChanged: root.form.setIssuer(text)
                            }
                        }
                    }

                    Rule {}

                    Row {
                        width: parent.width

                        Column {
                            width: (parent.width - Kit.hairlineWidth) / 2
                            padding: EditAccountMetrics.rowPadding
                            spacing: EditAccountMetrics.labelSpacing

                            PremiumSectionLabel { text: qsTr("Last 4 Digits") }

                            TextInput {
                                id: last4Input

                                objectName: "edit-account-last4"
                                width: parent.width - 2 * parent.padding
                                text: root.form.details.last4
                                enabled: !root.form.isSaving
                                selectByMouse: true
                                color: Theme.textPrimary
                                selectionColor: Theme.accent
                                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                                Accessible.name: qsTr("Last 4 digits")
                                onTextEdited: root.form.setLast4(text)

                                Text {
                                    visible: parent.text === ""
                                    text: "1234"
                                    textFormat: Text.PlainText
                                    color: Theme.textSecondary
                                    font: parent.font
                                }
                            }
                        }

                        VerticalRule {
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Column {
                            width: (parent.width - Kit.hairlineWidth) / 2
                            padding: EditAccountMetrics.rowPadding
                            spacing: EditAccountMetrics.labelSpacing

                            PremiumSectionLabel {
                                text: root.form.isCreditType ? qsTr("Credit Limit") : qsTr("Tracking")
                            }

                            AmountField {
                                objectName: "edit-account-credit-limit"
                                visible: root.form.isCreditType
                                width: parent.width - 2 * parent.padding
                                amount: root.form.creditLimitAmount
                                placeholder: qsTr("No limit")
                                isDisabled: root.form.isSaving
                                accessibilityLabel: qsTr("Credit limit")
                                onEdited: value => root.form.setCreditLimitAmount(value)
                            }

                            Text {
                                objectName: "edit-account-tracking"
                                visible: !root.form.isCreditType
                                text: root.form.trackingText
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                            }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: EditAccountMetrics.editAccountSectionSpacing

                PremiumSectionLabel { text: qsTr("Visibility") }

                AccountVisibilityPicker {
                    objectName: "edit-account-visibility"
                    width: parent.width
                    selection: root.form.details.visibility
                    isPrivate: root.form.details.isPrivate
                    options: root.form.visibilityOptions
                    isDisabled: root.form.isSaving
                    onChoose: value => root.form.setVisibility(value)
                }
            }

            PremiumErrorLabel {
                objectName: "edit-account-error"
                visible: root.form.errorMessage !== ""
                width: parent.width
                message: root.form.errorMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        anchors.bottom: parent.bottom
        width: parent.width
        primaryTitle: qsTr("Save changes")
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.canSave
        isCancelDisabled: root.form.isSaving
        onPrimary: {
            root.endTextEditing();
            root.form.save();
        }
        onCancel: {
            root.endTextEditing();
            root.form.cancel();
        }
    }
}
