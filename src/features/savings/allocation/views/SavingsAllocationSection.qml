pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// A deposit's split over savings goals in the transaction editor: its lines (goal, amount,
// remove), the add button and the totals, the note on what is available, Apply and its error; a
// failed read offers "Try again". It draws what its model decides.
Column {
    id: root

    required property SavingsAllocationModel model
    readonly property bool isLocked: !root.model.canEdit || root.model.isSaving

    objectName: "savings-allocation-section"
    spacing: SavingsMetrics.allocationGap
    Component.onCompleted: root.model.start()

    KitSpinner {
        visible: root.model.state === SavingsAllocationModel.Loading
    }

    Row {
        objectName: "savings-allocation-load-error"
        visible: root.model.state === SavingsAllocationModel.LoadFailed
        width: root.width
        spacing: SavingsMetrics.allocationGap

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - retry.width - SavingsMetrics.allocationGap
            wrapMode: Text.WordWrap
            text: qsTr("Your allocations couldn't load.")
            textFormat: Text.PlainText
            color: Theme.negative
            font: Theme.textFont(Theme.Caption)
        }

        TextAction {
            id: retry

            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Try again")
            onClicked: root.model.load()
        }
    }

    Text {
        objectName: "savings-allocation-no-goals"
        visible: root.model.state === SavingsAllocationModel.NoGoals
        width: root.width
        wrapMode: Text.WordWrap
        text: qsTr("No savings goals yet — create one on the Savings page.")
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Caption)
    }

    Column {
        visible: root.model.state === SavingsAllocationModel.Lines
        width: root.width
        spacing: SavingsMetrics.allocationGap

        Column {
            width: root.width
            spacing: SavingsMetrics.allocationLineGap

            Repeater {
                model: root.model.lines

                Row {
                    id: line

                    required property string key
                    required property string goalLabel
                    required property bool hasGoal
                    required property string amountText

                    objectName: "savings-allocation-line-" + line.key
                    width: root.width
                    spacing: SavingsMetrics.allocationLineGap

                    WebMenu {
                        id: goalMenu

                        objectName: "savings-allocation-goal-menu-" + line.key
                        anchors.verticalCenter: parent.verticalCenter
                        width: line.width - amountBox.width - remove.width - 2 * SavingsMetrics.allocationLineGap
                        height: goalText.implicitHeight
                        enabled: !root.isLocked
                        Accessible.name: line.goalLabel
                        onIsOpenChanged: if (goalMenu.isOpen) root.model.openGoalMenu(line.key)

                        content: Component {
                            // The panel is as wide as its rows, and the rows as wide as the
                            // menu: never their parent's width, which the panel sets from theirs
                            // and a row the repeater makes has none of yet.
                            Column {
                                Repeater {
                                    model: root.model.goalChoices

                                    MenuItemRow {
                                        id: choice

                                        required property string key
                                        required property string label
                                        required property bool isSelected

                                        objectName: "savings-allocation-choice-" + choice.key
                                        width: SavingsMetrics.allocationMenuWidth
                                        text: choice.label
                                        hasCheckColumn: true
                                        checked: choice.isSelected
                                        onAction: root.model.chooseGoal(line.key, choice.key)
                                    }
                                }
                            }
                        }

                        Row {
                            spacing: SavingsMetrics.allocationLineGap

                            Text {
                                id: goalText

                                width: Math.min(implicitWidth, goalMenu.width - SavingsMetrics.allocationChevronSize - SavingsMetrics.allocationLineGap)
                                elide: Text.ElideRight
                                text: line.goalLabel
                                textFormat: Text.PlainText
                                color: line.hasGoal ? Theme.textPrimary : Theme.textSecondary
                                font: Theme.textFont(Theme.Subheadline)
                            }

                            LucideIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "chevrons-up-down"
                                size: SavingsMetrics.allocationChevronSize
                                color: Theme.textSecondary
                            }
                        }
                    }

                    PremiumFieldBox {
                        id: amountBox

                        width: SavingsMetrics.allocationAmountWidth
                        anchors.verticalCenter: parent.verticalCenter

                        TextInput {
                            id: amountInput

                            width: parent.width
                            clip: true
                            enabled: !root.isLocked
                            selectByMouse: true
                            text: line.amountText
                            color: Theme.textPrimary
                            selectionColor: Theme.accentSoft
                            font: Theme.textFont(Theme.Subheadline, Font.Normal, true)
                            Accessible.role: Accessible.EditableText
                            Accessible.name: qsTr("Amount for %1").arg(line.goalLabel)
                            onTextEdited: root.model.setLineAmount(line.key, amountInput.text)
                        }

                        Text {
                            visible: amountInput.text.length === 0
                            text: qsTr("0.00")
                            textFormat: Text.PlainText
                            color: Theme.desktop.textMuted
                            font: amountInput.font
                            Accessible.ignored: true
                        }
                    }

                    PanelIconButton {
                        id: remove

                        anchors.verticalCenter: parent.verticalCenter
                        symbol: "x"
                        label: qsTr("Remove allocation")
                        enabled: !root.isLocked
                        onClicked: root.model.removeLine(line.key)
                    }
                }
            }
        }

        Item {
            width: root.width
            height: Math.max(add.implicitHeight, totals.implicitHeight)

            Row {
                id: add

                anchors.verticalCenter: parent.verticalCenter
                spacing: SavingsMetrics.allocationLineGap / 2
                opacity: root.model.canAdd ? 1 : Kit.disabledOpacity

                LucideIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "plus"
                    size: SavingsMetrics.allocationChevronSize
                    color: Theme.desktop.accentText
                }

                TextAction {
                    objectName: "savings-allocation-add"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.addTitle
                    size: SavingsMetrics.allocationAddSize
                    enabled: root.model.canAdd
                    onClicked: root.model.addLine()
                }
            }

            Text {
                id: totals

                objectName: "savings-allocation-totals"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.model.totalsText
                textFormat: Text.PlainText
                color: root.model.isOverAllocated ? Theme.negative : Theme.textSecondary
                font: Theme.textFont(Theme.Caption2, Font.Normal, true)
            }
        }

        Text {
            objectName: "savings-allocation-available"
            visible: root.model.availableNote.length > 0
            width: root.width
            wrapMode: Text.WordWrap
            text: root.model.availableNote
            textFormat: Text.PlainText
            color: Theme.textSecondary
            font: Theme.textFont(Theme.Caption2)
        }

        Rectangle {
            objectName: "savings-allocation-apply"
            visible: root.model.showsApply
            width: root.width
            height: applyText.implicitHeight + 2 * SavingsMetrics.allocationApplyPaddingV
            radius: SavingsMetrics.allocationApplyRadius
            color: root.model.canApply || root.model.isSaving ? Theme.accent : Theme.textSecondary
            Accessible.role: Accessible.Button
            Accessible.name: root.model.applyTitle

            Text {
                id: applyText

                anchors.centerIn: parent
                text: root.model.applyTitle
                textFormat: Text.PlainText
                color: Theme.onAccent
                font: Theme.textFont(Theme.Footnote, Font.DemiBold)
            }

            MouseArea {
                anchors.fill: parent
                enabled: root.model.canApply
                onClicked: root.model.apply()
            }
        }

        Text {
            objectName: "savings-allocation-error"
            visible: root.model.errorMessage.length > 0
            width: root.width
            wrapMode: Text.WordWrap
            text: root.model.errorMessage
            textFormat: Text.PlainText
            color: Theme.negative
            font: Theme.textFont(Theme.Caption2)
        }
    }
}
