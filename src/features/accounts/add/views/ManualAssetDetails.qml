pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// An asset's details in place of the account details: its kind, since when it is owned and what
// it cost, the tracking note, and the line under the card (an error, or the hint).
Column {
    id: root

    required property ManualAccountForm form

    objectName: "add-account-asset-details"
    spacing: AddAccountMetrics.addAccountSectionSpacing

    PremiumSectionLabel { text: qsTr("Asset Details") }

    AccountFormCard {
        width: parent.width

        Column {
            x: AddAccountMetrics.rowPadding
            width: parent.width - 2 * AddAccountMetrics.rowPadding
            topPadding: AddAccountMetrics.rowPadding
            bottomPadding: AddAccountMetrics.rowPadding
            spacing: AddAccountMetrics.kindSpacing

            PremiumSectionLabel { text: qsTr("Kind") }

            Row {
                id: chips

                width: parent.width
                spacing: AddAccountMetrics.chipSpacing

                Repeater {
                    id: kinds

                    model: root.form.assetKinds

                    Item {
                        id: chip

                        required property int index
                        required property var modelData

                        objectName: "add-account-kind-" + index
                        width: (chips.width - (kinds.count - 1) * chips.spacing) / Math.max(1, kinds.count)
                        height: chipBody.implicitHeight + 2 * AddAccountMetrics.chipPaddingV
                        opacity: root.form.isDisabled ? Kit.disabledOpacity : 1
                        Accessible.role: Accessible.Button
                        Accessible.name: chip.modelData.title
                        Accessible.selected: chip.modelData.selected
                        Accessible.onPressAction: root.form.chooseAssetKind(chip.index)

                        Rectangle {
                            anchors.fill: parent
                            radius: AddAccountMetrics.chipRadius
                            color: chip.modelData.selected ? Theme.highlightFill : Theme.background
                            border.width: Kit.hairlineWidth
                            border.color: chip.modelData.selected ? Theme.accent : Theme.hairline
                        }

                        Column {
                            id: chipBody

                            anchors.centerIn: parent
                            spacing: AddAccountMetrics.chipTextSpacing

                            LucideIcon {
                                anchors.horizontalCenter: parent.horizontalCenter
                                name: chip.modelData.icon
                                size: AddAccountMetrics.chipIconSize
                                stroke: LucideIconImage.Heavy
                                color: chip.modelData.selected ? Theme.accent : Theme.textPrimary
                            }

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: chip.modelData.title
                                textFormat: Text.PlainText
                                color: chip.modelData.selected ? Theme.accent : Theme.textPrimary
                                font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                            }
                        }

                        HoverHandler {
                            cursorShape: root.form.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }

                        TapHandler {
                            enabled: !root.form.isDisabled
                            onTapped: root.form.chooseAssetKind(chip.index)
                        }
                    }
                }
            }
        }

        PanelHairline { width: parent.width }

        Row {
            width: parent.width

            AddAccountPill {
                objectName: "add-account-owned-since"
                width: (parent.width - Kit.hairlineWidth) / 2
                caption: qsTr("Owned Since")
                icon: "calendar"
                text: root.form.ownedSinceText
                textColor: root.form.hasOwnedSince ? Theme.textPrimary : Theme.textSecondary
                isDisabled: root.form.isDisabled
                onClicked: root.form.toggleOwnedSince()
            }

            Rectangle {
                anchors.top: parent.top
                width: Kit.hairlineWidth
                height: AddAccountMetrics.verticalRuleHeight
                color: Theme.hairline
            }

            Column {
                width: (parent.width - Kit.hairlineWidth) / 2
                padding: AddAccountMetrics.rowPadding
                spacing: AddAccountMetrics.nameSpacing

                PremiumSectionLabel {
                    anchors.right: parent.right
                    anchors.rightMargin: parent.padding
                    text: qsTr("Purchase Price")
                }

                AmountField {
                    objectName: "add-account-purchase-price"
                    width: parent.width - 2 * parent.padding
                    height: AddAccountMetrics.amountHeight
                    amount: root.form.purchasePrice
                    placeholder: qsTr("Optional")
                    isDisabled: root.form.isDisabled
                    accessibilityLabel: qsTr("Purchase Price")
                    onEdited: value => root.form.setPurchasePrice(value)
                }
            }
        }

        PanelHairline {
            visible: root.form.expanded === ManualAccountForm.OwnedSince
            width: parent.width
        }

        Column {
            objectName: "add-account-owned-since-picker"
            visible: root.form.expanded === ManualAccountForm.OwnedSince
            width: parent.width
            enabled: !root.form.isDisabled
            // It opens on the chosen day's month.
            onVisibleChanged: {
                if (visible)
                    ownedPicker.showChosenMonth();
            }

            DatePickerModel {
                id: ownedPicker

                date: root.form.ownedSincePickerDate
                maximumDate: root.form.ownedSinceMaximum
                onChosen: day => root.form.pickOwnedSince(day)
            }

            Item {
                width: parent.width
                height: ownedCalendar.implicitHeight + 2 * AddAccountMetrics.pickerPadding
                Accessible.name: qsTr("Owned since")

                DatePickerCalendar {
                    id: ownedCalendar

                    anchors.horizontalCenter: parent.horizontalCenter
                    y: AddAccountMetrics.pickerPadding
                    picker: ownedPicker
                }
            }

            Item {
                width: parent.width
                height: clearText.implicitHeight + AddAccountMetrics.clearBottomPadding

                Text {
                    id: clearText

                    objectName: "add-account-clear-owned-since"
                    anchors.right: parent.right
                    anchors.rightMargin: AddAccountMetrics.rowPadding
                    text: qsTr("Clear date")
                    textFormat: Text.PlainText
                    color: Theme.accentText
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    Accessible.onPressAction: root.form.clearOwnedSince()

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }

                    TapHandler {
                        onTapped: root.form.clearOwnedSince()
                    }
                }
            }
        }

        PanelHairline { width: parent.width }

        ManualTrackingCell {
            width: parent.width
        }
    }

    PremiumErrorLabel {
        objectName: "add-account-asset-error"
        visible: root.form.assetFooterIsError
        width: parent.width
        message: root.form.assetFooterText
    }

    Text {
        objectName: "add-account-asset-hint"
        visible: !root.form.assetFooterIsError
        width: parent.width
        text: root.form.assetFooterText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }
}
