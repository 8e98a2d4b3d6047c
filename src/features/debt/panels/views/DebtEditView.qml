pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// One debt's form: its name and balance (read-only when its account supplies it) with where the
// balance comes from, the card of kind, APR and minimum, due day, original balance and notes,
// its payment history, the error and the footer; record a payment and mark it inactive from
// the header's menu.
FormPanelFrame {
    id: root

    required property DebtEditForm form
    property bool isConfirmingDeactivate: false

    objectName: "debt-edit"
    sideInset: DebtMetrics.formSideInset
    topInset: DebtMetrics.formTopInset
    bottomInset: DebtMetrics.formBottomInset
    primaryTitle: qsTr("Save Changes")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canSave
    onPrimary: root.form.save()
    onCancel: root.form.cancel()

    Item {
        width: parent.width
        height: header.implicitHeight

        Column {
            id: header

            width: parent.width
            spacing: DebtMetrics.heroFieldSpacing

            Text {
                x: DebtMetrics.menuInset
                width: parent.width - 2 * DebtMetrics.menuInset
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                text: root.form.name
                textFormat: Text.PlainText
                font: Theme.textFontSized(Theme.Body, DebtMetrics.formTitleSize, Font.Bold)
                color: Theme.textPrimary
            }

            DebtReadOnlyBalance {
                objectName: "debt-edit-read-only-balance"
                visible: root.form.isBalanceReadOnly
                width: parent.width
                amountText: root.form.storedBalanceText
            }

            DebtHeroAmountField {
                objectName: "debt-edit-balance"
                visible: !root.form.isBalanceReadOnly
                width: parent.width
                amount: root.form.currentBalance
                accessibilityLabel: qsTr("Current balance")
                isDisabled: root.form.isSaving
                onEdited: amount => root.form.setCurrentBalance(amount)
            }

            DebtBalanceSourceRow {
                anchors.horizontalCenter: parent.horizontalCenter
                icon: root.form.balanceSourceIcon
                line: root.form.balanceSource
            }

            PremiumErrorLabel {
                visible: root.form.showsBalanceHint
                anchors.horizontalCenter: parent.horizontalCenter
                message: qsTr("Enter the current balance.")
            }
        }

        WebMenu {
            id: menu

            objectName: "debt-edit-actions"
            anchors.right: parent.right
            anchors.top: parent.top
            enabled: !root.form.isSaving && root.form.canEdit
            Accessible.name: qsTr("Debt actions")
            content: Component {
                Column {
                    MenuItemRow {
                        objectName: "debt-edit-record-payment-item"
                        text: qsTr("Record payment")
                        icon: "plus-circle"
                        onAction: root.form.openRecordPayment()
                    }

                    MenuItemRow {
                        objectName: "debt-edit-inactive-item"
                        text: qsTr("Mark as Inactive")
                        icon: "archive"
                        isDestructive: true
                        onAction: root.isConfirmingDeactivate = true
                    }
                }
            }

            // The button takes the press itself, so it opens the menu.
            PanelIconButton {
                symbol: "ellipsis"
                label: qsTr("Debt actions")
                showsTooltip: !menu.isOpen
                onClicked: menu.toggle()
            }
        }
    }

    DebtTermsCard {
        form: root.form
        showsType: root.form.showsType
        onPickerToggling: root.endTextEditing()
    }

    Column {
        objectName: "debt-payment-history"
        width: parent.width
        spacing: DebtMetrics.historySpacing

        Item {
            x: DebtMetrics.historyCaptionInset
            width: parent.width - 2 * DebtMetrics.historyCaptionInset
            height: historyCaption.implicitHeight

            EditFieldLabel {
                id: historyCaption

                text: qsTr("Payment history")
            }

            Text {
                anchors.right: parent.right
                text: root.form.paymentCountText
                textFormat: Text.PlainText
                font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Medium)
                color: Qt.alpha(Theme.textSecondary, 0.72)
            }
        }

        FormCard {
            id: history

            width: parent.width

            Item {
                objectName: "debt-edit-loading"
                visible: !root.form.hasDetail
                width: parent.width
                height: DebtMetrics.formRowHeight

                Text {
                    x: DebtMetrics.cellPaddingH
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Loading payment history…")
                    font: Theme.textFontSized(Theme.Body, DebtMetrics.cellTextSize, Font.Normal)
                    color: Qt.alpha(Theme.textSecondary, 0.72)
                }

                KitSpinner {
                    anchors.right: parent.right
                    anchors.rightMargin: DebtMetrics.cellPaddingH
                    anchors.verticalCenter: parent.verticalCenter
                    size: Kit.spinnerMini
                }
            }

            Column {
                visible: root.form.hasDetail
                width: parent.width

                DebtCellPair {
                    width: parent.width
                    leading: DebtReadOnlyCell {
                        width: parent.width
                        caption: qsTr("Total paid")
                        value: root.form.totalPaidText
                    }
                    trailing: DebtReadOnlyCell {
                        width: parent.width
                        caption: qsTr("Recorded interest")
                        value: root.form.totalInterestText
                    }
                }

                Repeater {
                    model: root.form.payments

                    Column {
                        id: payment

                        required property string dateText
                        required property string amountText
                        required property string breakdown

                        width: history.width

                        PanelHairline {
                            width: parent.width
                        }

                        Column {
                            x: DebtMetrics.cellPaddingH
                            width: parent.width - 2 * DebtMetrics.cellPaddingH
                            topPadding: PageMetrics.rowPaddingV
                            bottomPadding: PageMetrics.rowPaddingV
                            spacing: DebtMetrics.historyRowSpacing

                            Item {
                                width: parent.width
                                height: dateLabel.implicitHeight

                                Text {
                                    id: dateLabel

                                    text: payment.dateText
                                    textFormat: Text.PlainText
                                    font: Theme.textFontSized(Theme.Body, DebtMetrics.historyTextSize, Font.DemiBold)
                                    color: Theme.textPrimary
                                }

                                Text {
                                    anchors.right: parent.right
                                    text: payment.amountText
                                    textFormat: Text.PlainText
                                    font: Theme.textFontSized(Theme.Body, DebtMetrics.historyTextSize, Font.DemiBold, true)
                                    color: Theme.textPrimary
                                }
                            }

                            Text {
                                width: parent.width
                                wrapMode: Text.WordWrap
                                text: payment.breakdown
                                textFormat: Text.PlainText
                                font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Normal)
                                color: Qt.alpha(Theme.textSecondary, 0.72)
                            }
                        }
                    }
                }

                PanelHairline {
                    width: parent.width
                }

                Item {
                    objectName: "debt-edit-record-payment"
                    width: parent.width
                    height: DebtMetrics.formRowHeight
                    enabled: !root.form.isSaving && root.form.canEdit
                    opacity: enabled ? 1 : Kit.disabledOpacity
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Record payment")

                    Row {
                        anchors.centerIn: parent
                        spacing: PageMetrics.buttonIconSpacing

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "plus"
                            size: PageMetrics.buttonIconSize
                            color: Theme.accentText
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Record payment")
                            font: Theme.textFontSized(Theme.Body, DebtMetrics.historyTextSize, Font.DemiBold)
                            color: Theme.accentText
                        }
                    }

                    TapHandler {
                        onTapped: root.form.openRecordPayment()
                    }
                }
            }
        }
    }

    PremiumErrorLabel {
        visible: root.form.errorMessage !== ""
        width: parent.width
        message: root.form.errorMessage
    }

    // The confirmation exists only while it is asked for.
    OptionalChild {
        active: root.isConfirmingDeactivate

        Item {
            PremiumConfirmSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: qsTr("Mark debt as inactive?")
                message: qsTr("The debt will be hidden from your active list. You can reactivate it later.")
                actions: [
                    PremiumConfirmAction {
                        title: root.form.deactivateTitle
                        style: PremiumConfirmAction.Destructive
                        // The sheet's closing ends the confirmation, after this.
                        onTriggered: root.form.deactivate()
                    }
                ]
                onClosed: root.isConfirmingDeactivate = false
            }
        }
    }
}
