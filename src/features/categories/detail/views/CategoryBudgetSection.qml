pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Categories

// The budget card's content: the month's budget as one large amount that opens an inline editor
// (with the carry-over settings for categories that take a budget), its caption, and the
// month's carry-over figures, the month it starts, or its failed load.
Column {
    id: root

    required property CategoryDetailModel model

    readonly property font amountFont: Theme.tracked(Theme.displayFontSized(Theme.Title2, CategoryDetailMetrics.budgetAmountSize,
                                                                            Font.Bold, true),
                                                     CategoryDetailMetrics.budgetAmountTracking)
    readonly property bool showsRolloverSettings: model.isEditingBudget && model.supportsBudget
    readonly property int rolloverState: model.rolloverState

    spacing: CategoryDetailMetrics.budgetCardSpacing

    Text {
        objectName: "category-budget-title"
        width: root.width
        text: root.model.budgetTitle
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
    }

    Column {
        width: root.width
        spacing: CategoryDetailMetrics.budgetEditorSpacing

        IdleRow {
            width: parent.width
            visible: !root.model.isEditingBudget
        }

        EditingRow {
            width: parent.width
            visible: root.model.isEditingBudget
        }

        Text {
            objectName: "category-budget-caption"
            width: parent.width
            text: root.model.budgetCaption
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption)
        }
    }

    // The carry-over settings, while the editor is open.
    PanelHairline {
        width: root.width
        visible: root.showsRolloverSettings
    }

    Item {
        width: root.width
        visible: root.showsRolloverSettings
        implicitHeight: Math.max(toggleLabel.implicitHeight, rolloverSwitch.implicitHeight)

        Column {
            id: toggleLabel

            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - rolloverSwitch.width - CategoryDetailMetrics.rolloverControlSpacing
            spacing: CategoryDetailMetrics.rolloverToggleLineSpacing

            Text {
                width: parent.width
                text: qsTr("Carry balance forward")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.Medium)
                Accessible.ignored: true
            }

            Text {
                width: parent.width
                text: qsTr("Positive and negative balances carry into the next month.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
                Accessible.ignored: true
            }
        }

        WebSwitch {
            id: rolloverSwitch

            objectName: "category-rollover-switch"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            isOn: root.model.rolloverEnabledDraft
            label: qsTr("Carry balance forward")
            Accessible.description: qsTr("Enable to add unused funds or overspending to the next month")
            onToggled: isOn => root.model.rolloverEnabledDraft = isOn
        }
    }

    Item {
        width: root.width
        visible: root.showsRolloverSettings && root.model.rolloverEnabledDraft
        implicitHeight: monthSelect.implicitHeight

        Text {
            id: monthLabel

            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Effective month")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.Medium)
            Accessible.ignored: true
        }

        WebSelect {
            id: monthSelect

            objectName: "category-rollover-month"
            // Both rows' fields start after the wider of their labels.
            x: Math.max(monthLabel.implicitWidth, balanceLabel.implicitWidth) + CategoryDetailMetrics.rolloverControlSpacing
            width: parent.width - x
            options: root.model.effectiveMonthOptions
            selection: root.model.rolloverEffectiveMonthDraft
            accessibilityLabel: qsTr("Effective month")
            Accessible.description: qsTr("The first month whose balance will carry forward")
            onSelect: value => root.model.rolloverEffectiveMonthDraft = value
        }
    }

    // Labelled beside the field, as the month is: a balance in the field hides its placeholder.
    Item {
        width: root.width
        visible: root.showsRolloverSettings && root.model.rolloverEnabledDraft
        implicitHeight: balanceBox.implicitHeight

        Text {
            id: balanceLabel

            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Opening balance")
            textFormat: Text.PlainText
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.Medium)
            Accessible.ignored: true
        }

        PremiumFieldBox {
            id: balanceBox

            x: monthSelect.x
            width: parent.width - x

            CategoryAmountInputField {
                objectName: "category-rollover-opening-balance"
                width: parent.width
                placeholder: qsTr("Opening balance")
                font: Theme.textFont(Theme.Body, Font.Medium)
                restText: AmountFieldLogic.displayText(root.model.rolloverOpeningBalanceDraft)
                editingText: AmountFieldLogic.textForEditing(root.model.rolloverOpeningBalanceDraft)
                accessibilityLabel: qsTr("Opening rollover balance")
                accessibilityHint: qsTr("Enter a positive or negative balance for the effective month")
                onTextEdited: text => root.model.setRolloverOpeningBalanceText(text)
            }
        }
    }

    // The month's carry-over: its figures, the month it starts, or its failed load.
    PanelHairline {
        width: root.width
        visible: root.rolloverState === CategoryDetailModel.Effective
    }

    Column {
        objectName: "category-rollover-summary"
        width: root.width
        visible: root.rolloverState === CategoryDetailModel.Effective
        spacing: CategoryDetailMetrics.rolloverRowSpacing
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Rollover budget summary")

        Repeater {
            model: root.model.rolloverRows

            Item {
                id: figure

                required property var modelData

                width: root.width
                implicitHeight: Math.max(figureLabel.implicitHeight, figureAmount.implicitHeight)
                Accessible.role: Accessible.StaticText
                Accessible.name: figure.modelData.label
                Accessible.description: figure.modelData.amount

                Text {
                    id: figureLabel

                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - figureAmount.width - CategoryDetailMetrics.rolloverRowGap
                    text: figure.modelData.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: figure.modelData.emphasized ? Theme.textPrimary : Theme.textSecondary
                    font: Theme.textFont(Theme.Caption, figure.modelData.emphasized ? Font.DemiBold : Font.Normal)
                    Accessible.ignored: true
                }

                Text {
                    id: figureAmount

                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    text: figure.modelData.amount
                    textFormat: Text.PlainText
                    color: Theme.textPrimary
                    font: Theme.textFont(Theme.Caption, Font.DemiBold, true)
                    Accessible.ignored: true
                }
            }
        }
    }

    Text {
        objectName: "category-rollover-starts"
        width: root.width
        visible: root.rolloverState === CategoryDetailModel.Starts
        text: root.model.rolloverStartsText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    LoadErrorRow {
        objectName: "category-rollover-error"
        width: root.width
        visible: root.rolloverState === CategoryDetailModel.Error
        message: root.model.rolloverSummaryError
        onRetry: root.model.retryRolloverSummary()
    }

    // Idle: the amount, underlined in dashes, opens the editor.
    component IdleRow: Item {
        implicitHeight: amountButton.implicitHeight

        T.AbstractButton {
            id: amountButton

            objectName: "category-budget-editor"
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            width: Math.min(implicitWidth, parent.width)
            enabled: root.model.canBeginBudgetEdit
            opacity: enabled ? 1 : Kit.disabledOpacity
            padding: 0
            bottomPadding: CategoryDetailMetrics.budgetUnderlineGap
            Accessible.role: Accessible.Button
            Accessible.name: root.model.budgetAmountAccessibleName
            Accessible.description: root.model.budgetAmountAccessibleHint
            onClicked: root.model.beginBudgetEdit()

            contentItem: Text {
                text: root.model.budgetAmountText
                textFormat: Text.PlainText
                maximumLineCount: 1
                fontSizeMode: Text.HorizontalFit
                // The font is sized in points, so the floor is too.
                minimumPointSize: font.pointSize * CategoryDetailMetrics.budgetAmountMinimumScale
                color: root.model.hasBudget ? Theme.textPrimary : Theme.textSecondary
                font: root.amountFont
            }

            background: Item {
                BudgetAmountUnderline {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    lineWidth: CategoryDetailMetrics.budgetUnderlineWidth
                    strokeColor: DesktopControls.withOpacity(Theme.textSecondary, CategoryDetailMetrics.budgetUnderlineOpacity)
                }
            }
        }
    }

    // Editing: the field takes the focus as soon as it shows; Return does not save, only the
    // button does.
    component EditingRow: Item {
        id: row

        // The items stand on one text baseline.
        readonly property real textBaseline: Math.max(amountField.baselineOffset, cancelButton.baselineOffset,
                                                      saveButton.baselineOffset)

        implicitHeight: Math.max(amountBox.y + amountBox.height, cancelButton.y + cancelButton.height,
                                 saveButton.y + saveButton.height)

        onVisibleChanged: {
            if (visible)
                amountField.focusField();
        }
        Component.onCompleted: {
            if (visible)
                amountField.focusField();
        }

        Item {
            id: amountBox

            y: row.textBaseline - amountField.baselineOffset
            // A spacer of no width stands between the field and Cancel, a row spacing each side.
            width: Math.max(0, cancelButton.x - 2 * Kit.rowSpacing)
            height: amountField.implicitHeight + CategoryDetailMetrics.budgetUnderlineGap

            CategoryAmountInputField {
                id: amountField

                objectName: "category-budget-field"
                width: parent.width
                placeholder: qsTr("$0.00")
                font: root.amountFont
                restText: AmountFieldLogic.displayText(root.model.budgetDraft)
                editingText: AmountFieldLogic.textForEditing(root.model.budgetDraft)
                accessibilityLabel: qsTr("Budget amount")
                onTextEdited: text => root.model.budgetDraft = AmountFieldLogic.amountFromText(text)
            }

            BudgetAmountUnderline {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                lineWidth: CategoryDetailMetrics.budgetFieldUnderlineWidth
                strokeColor: DesktopControls.withOpacity(Theme.accent, amountField.isFocused
                                                         ? CategoryDetailMetrics.budgetFieldUnderlineFocusedOpacity
                                                         : CategoryDetailMetrics.budgetFieldUnderlineOpacity)
            }
        }

        T.AbstractButton {
            id: cancelButton

            objectName: "category-budget-cancel"
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            x: saveButton.x - Kit.rowSpacing - width
            y: row.textBaseline - baselineOffset
            padding: 0
            text: qsTr("Cancel")
            Accessible.role: Accessible.Button
            Accessible.name: text
            onClicked: root.model.cancelBudgetEdit()

            contentItem: Text {
                text: cancelButton.text
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }
        }

        T.AbstractButton {
            id: saveButton

            objectName: "category-budget-save"
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            x: row.width - width
            y: row.textBaseline - baselineOffset
            leftPadding: CategoryDetailMetrics.budgetSavePaddingH
            rightPadding: CategoryDetailMetrics.budgetSavePaddingH
            topPadding: CategoryDetailMetrics.budgetSavePaddingV
            bottomPadding: CategoryDetailMetrics.budgetSavePaddingV
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Save budget")
            onClicked: root.model.saveBudget()

            contentItem: Text {
                text: qsTr("Save")
                textFormat: Text.PlainText
                color: Theme.onAccent
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }

            background: Rectangle {
                radius: height / 2
                color: Theme.accent
            }
        }
    }
}
