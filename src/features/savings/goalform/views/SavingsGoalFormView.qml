pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.LedgerKit.Category
import Fenlark.Savings

// The goal form: basics (with an existing goal's actions menu), details, an existing goal's
// savings plan, icon and colour, the error line, and the footer; the archive and delete
// confirmations over the window. It draws what its form decides.
Item {
    id: root

    required property SavingsGoalFormModel form
    readonly property bool isLocked: root.form.isSaving || !root.form.canEdit

    objectName: "savings-goal-form"

    Connections {
        target: root.form

        function onClosing(): void {
            basics.endEditing();
            plan.endEditing();
        }
    }

    Flickable {
        id: scroller

        width: root.width
        height: root.height - footer.height
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Behavior on contentY {
            NumberAnimation {
                duration: SavingsMetrics.scrollDuration
                easing.type: Easing.InOutQuad
            }
        }

        Column {
            id: content

            x: SavingsMetrics.formInsetH
            width: scroller.width - 2 * SavingsMetrics.formInsetH
            topPadding: SavingsMetrics.goalFormInsetTop
            bottomPadding: SavingsMetrics.formInsetBottom
            spacing: SavingsMetrics.goalFormSectionGap

            SavingsGoalBasics {
                id: basics

                width: content.width
                form: root.form
            }

            SavingsGoalDetailsCard {
                width: content.width
                form: root.form
            }

            SavingsFundingPlanCard {
                id: plan

                visible: !root.form.isNew
                width: content.width
                editor: root.form.plan
                onAmountFocused: _private.scrollTo(plan)
            }

            Column {
                objectName: "savings-goal-appearance"
                width: content.width
                spacing: SavingsMetrics.goalAppearanceGap

                Column {
                    width: parent.width
                    spacing: SavingsMetrics.goalDetailsGap

                    EditFieldLabel {
                        leftPadding: SavingsMetrics.goalBasicsTopInset
                        text: qsTr("Icon")
                    }

                    CategoryIconPicker {
                        width: parent.width
                        selectedIcon: root.form.selectedIcon
                        isDisabled: root.isLocked
                        onChoose: (icon) => root.form.selectedIcon = icon
                    }
                }

                Column {
                    width: parent.width
                    spacing: SavingsMetrics.goalDetailsGap

                    EditFieldLabel {
                        leftPadding: SavingsMetrics.goalBasicsTopInset
                        text: qsTr("Color")
                    }

                    CategoryColorPicker {
                        width: parent.width
                        selectedColor: root.form.selectedColor
                        isDisabled: root.isLocked
                        onChoose: (color) => root.form.selectedColor = color
                    }
                }
            }

            PremiumErrorLabel {
                objectName: "savings-goal-error"
                visible: root.form.hasError
                width: content.width
                message: root.form.errorMessage
            }
        }
    }

    PremiumFormFooter {
        id: footer

        y: root.height - height
        width: root.width
        primaryTitle: root.form.primaryTitle
        cancelTitle: qsTr("Cancel")
        isSaving: root.form.isSaving
        isPrimaryDisabled: !root.form.isSaveEnabled
        isCancelDisabled: root.form.isSaving
        onPrimary: root.form.save()
        onCancel: root.form.closePanel()
    }

    OptionalChild {
        active: root.form.confirm !== SavingsGoalFormModel.NoConfirm

        Item {
            objectName: "savings-goal-confirm-host"

            PremiumConfirmSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: root.form.confirmTitle
                message: root.form.confirmMessage
                actions: [
                    PremiumConfirmAction {
                        title: root.form.confirmAction
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.form.confirmChosen()
                    }
                ]
                onClosed: root.form.confirmClosed()
            }
        }
    }

    QtObject {
        id: _private

        // Brings a focused block into view, a moment after focus moves.
        function scrollTo(block: Item): void {
            scrollTimer.block = block;
            scrollTimer.restart();
        }
    }

    Timer {
        id: scrollTimer

        property Item block: null

        interval: SavingsMetrics.scrollDelay
        onTriggered: {
            if (!scrollTimer.block)
                return;
            const centre = scrollTimer.block.mapToItem(content, 0, scrollTimer.block.height / 2).y;
            scroller.contentY = Math.max(0, Math.min(centre - scroller.height / 2, scroller.contentHeight - scroller.height));
        }
    }
}
