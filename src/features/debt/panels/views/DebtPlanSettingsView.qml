pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// The plan settings sheet: the payoff method, the extra monthly payment, the target month and
// what it costs, and the plan's assumptions, between the header and the footer.
FormPanelFrame {
    id: root

    required property DebtPlanSettingsForm form

    objectName: "debt-plan-settings"
    sideInset: DebtMetrics.sheetInset
    topInset: DebtMetrics.sheetInset
    bottomInset: DebtMetrics.sheetInset
    sectionSpacing: DebtMetrics.sheetSectionSpacing
    primaryTitle: qsTr("Save plan settings")
    isSaving: root.form.isSaving
    isPrimaryDisabled: !root.form.canEdit || root.form.extraMessage !== ""
    onPrimary: root.form.save()
    onCancel: root.form.close()
    header: PremiumFormHeader {
        width: parent.width
        title: qsTr("Plan settings")
        subtitle: qsTr("Strategy, extra payment, target date, and plan assumptions.")
        isDisabled: root.form.isSaving
        onClose: {
            root.endTextEditing();
            root.form.close();
        }
    }

    Column {
        id: strategies

        width: parent.width
        spacing: DebtMetrics.strategySpacing

        PremiumSectionLabel { text: qsTr("PAYOFF STRATEGY") }

        Repeater {
            model: [
                {strategy: DebtPlanSettingsForm.Avalanche, key: "avalanche", title: qsTr("Avalanche"),
                 detail: qsTr("Highest interest rate first. Usually saves the most money.")},
                {strategy: DebtPlanSettingsForm.Snowball, key: "snowball", title: qsTr("Snowball"),
                 detail: qsTr("Smallest balance first for faster payoff wins.")}
            ]

            Rectangle {
                id: card

                required property var modelData
                readonly property bool selected: root.form.strategy === card.modelData.strategy

                objectName: "debt.plan.strategy." + card.modelData.key
                width: strategies.width
                height: cardRow.implicitHeight + 2 * DebtMetrics.strategyPadding
                radius: DebtMetrics.strategyRadius
                color: card.selected ? Theme.accentSoft : Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: card.selected ? Qt.alpha(Theme.accent, 0.5) : Theme.hairline
                Accessible.role: Accessible.RadioButton
                Accessible.name: card.modelData.title
                Accessible.description: card.modelData.detail
                Accessible.checked: card.selected

                Row {
                    id: cardRow

                    x: DebtMetrics.strategyPadding
                    y: DebtMetrics.strategyPadding
                    width: card.width - 2 * DebtMetrics.strategyPadding
                    spacing: DebtMetrics.strategyRowSpacing

                    LucideIcon {
                        name: card.selected ? "circle-dot" : "circle"
                        size: DebtMetrics.strategyRadioSize
                        color: card.selected ? Theme.accent : Theme.textSecondary
                    }

                    Column {
                        width: cardRow.width - DebtMetrics.strategyRadioSize - DebtMetrics.strategyRowSpacing
                        spacing: DebtMetrics.strategyTextSpacing

                        Text {
                            text: card.modelData.title
                            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                            color: Theme.textPrimary
                        }

                        Text {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: card.modelData.detail
                            font: Theme.textFont(Theme.Caption)
                            color: Theme.textSecondary
                        }
                    }
                }

                TapHandler {
                    enabled: !root.form.isSaving
                    onTapped: {
                        root.endTextEditing();
                        root.form.selectStrategy(card.modelData.strategy);
                    }
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: DebtMetrics.fieldSpacing

        PremiumSectionLabel { text: qsTr("EXTRA MONTHLY PAYMENT") }

        Rectangle {
            width: parent.width
            height: DebtMetrics.extraFieldHeight
            radius: DebtMetrics.extraFieldRadius
            color: Theme.cardFill
            border.width: Kit.hairlineWidth
            border.color: extra.isFocused ? Qt.alpha(Theme.accent, 0.55) : Theme.hairline

            Text {
                id: dollar

                x: DebtMetrics.extraFieldPaddingH
                anchors.verticalCenter: parent.verticalCenter
                text: "$"
                font: Theme.textFont(Theme.Body, Font.DemiBold)
                color: Theme.accentText
            }

            WebTextField {
                id: extra

                objectName: "debt.plan.monthlyExtra"
                anchors.left: dollar.right
                anchors.leftMargin: DebtMetrics.extraFieldSpacing
                anchors.right: perMonth.left
                anchors.rightMargin: DebtMetrics.extraFieldSpacing
                anchors.verticalCenter: parent.verticalCenter
                placeholder: "0.00"
                monospaced: true
                accessibilityLabel: qsTr("Extra monthly payment")
                text: root.form.monthlyExtraText
                isDisabled: root.form.isSaving
                onTextChanged: root.form.monthlyExtraText = text
                onIsFocusedChanged: if (!extra.isFocused) root.form.commitMonthlyExtra()
            }

            Text {
                id: perMonth

                anchors.right: parent.right
                anchors.rightMargin: DebtMetrics.extraFieldPaddingH
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("per month")
                font: Theme.textFont(Theme.Caption, Font.Medium)
                color: Theme.textSecondary
            }
        }

        PremiumErrorLabel {
            objectName: "debt.plan.monthlyExtra.message"
            visible: root.form.extraMessage !== ""
            width: parent.width
            message: root.form.extraMessage
        }

        Text {
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("What you can pay beyond the minimums; it cascades into your current target debt.")
            font: Theme.textFont(Theme.Caption2)
            color: Theme.textSecondary
        }
    }

    Column {
        width: parent.width
        spacing: DebtMetrics.fieldSpacing

        PremiumSectionLabel { text: qsTr("TARGET DEBT-FREE DATE") }

        DebtTargetMonthField {
            width: parent.width
            field: root.form.targetMonth
            isDisabled: root.form.isSaving
            onOpening: root.endTextEditing()
        }

        Row {
            width: parent.width
            spacing: DebtMetrics.statusSpacing

            KitSpinner {
                visible: root.form.isPricingTarget
                size: Kit.spinnerMini
            }

            Text {
                width: parent.width - (root.form.isPricingTarget ? Kit.spinnerMini + DebtMetrics.statusSpacing : 0)
                wrapMode: Text.WordWrap
                text: root.form.targetStatus
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Caption2)
                color: root.form.targetStatusWarns ? Theme.warning : Theme.textSecondary
            }
        }
    }

    PremiumErrorLabel {
        visible: root.form.errorMessage !== ""
        width: parent.width
        message: root.form.errorMessage
    }

    DebtPlanAssumptions {
        width: parent.width
        form: root.form
    }
}
