pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// An existing goal's savings plan: the switch, the amount each period with its cadence, when it
// repeats and starts, and its style, each list opening under its row; the line under the card
// says what the plan will do. It edits the form's draft; the goal's save sends it.
Column {
    id: root

    required property SavingsFundingPlanEditor editor
    readonly property bool isLocked: !root.editor || !root.editor.controlsEnabled
    readonly property bool isOpen: root.editor && root.editor.openPicker !== GoalFormArea.None

    signal amountFocused()

    function endEditing(): void {
        amountInput.focus = false;
    }

    spacing: SavingsMetrics.goalDetailsGap

    EditFieldLabel {
        leftPadding: SavingsMetrics.goalBasicsTopInset
        text: qsTr("Savings plan")
    }

    Rectangle {
        objectName: "savings-goal-plan"
        width: root.width
        height: body.height
        radius: Kit.cardRadius
        color: Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: root.isOpen ? Qt.alpha(Theme.accent, SavingsMetrics.goalCardOpenOpacity) : Theme.hairline
        clip: true

        Column {
            id: body

            width: parent.width

            Text {
                objectName: "savings-goal-plan-error"
                visible: root.editor && root.editor.state === SavingsFundingPlanEditor.Failed
                width: body.width
                padding: SavingsMetrics.goalRowInsetH
                wrapMode: Text.WordWrap
                text: root.editor ? root.editor.loadError : ""
                textFormat: Text.PlainText
                color: Theme.negative
                font: Theme.manrope(SavingsMetrics.goalDescriptionSize, Font.Normal)
            }

            Item {
                visible: root.editor && root.editor.state === SavingsFundingPlanEditor.Loading
                width: body.width
                height: spinner.height + 2 * SavingsMetrics.planLoadingInsetV

                KitSpinner {
                    id: spinner

                    anchors.centerIn: parent
                }
            }

            Column {
                visible: root.editor && root.editor.state === SavingsFundingPlanEditor.Loaded
                width: body.width

                SavingsSwitchRow {
                    objectName: "savings-goal-plan-switch"
                    width: body.width
                    minimumHeight: SavingsMetrics.planSwitchMinHeight
                    titleSize: SavingsMetrics.planTitleSize
                    title: qsTr("Save on a schedule")
                    detail: qsTr("A recurring amount to put toward this goal.")
                    isOn: root.editor ? root.editor.isEnabled : false
                    isDisabled: root.isLocked
                    onToggled: (isOn) => root.editor.isEnabled = isOn
                }

                Column {
                    visible: root.editor && root.editor.isEnabled
                    width: body.width

                    PanelHairline {
                        width: body.width
                    }

                    Item {
                        id: amountRow

                        objectName: "savings-goal-plan-amount"
                        width: body.width
                        height: Math.max(SavingsMetrics.planAmountMinHeight, amountColumn.implicitHeight + 2 * SavingsMetrics.planAmountInsetV)

                        readonly property bool showsOverlay: !amountInput.activeFocus && root.editor && root.editor.amountOverlay.length > 0
                        readonly property font amountFont: Theme.manrope(SavingsMetrics.planAmountSize, Font.Bold)

                        Column {
                            id: amountColumn

                            x: SavingsMetrics.goalRowInsetH
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 2 * SavingsMetrics.goalRowInsetH - phrase.width - SavingsMetrics.goalRowGap
                            spacing: SavingsMetrics.accountTextGap

                            EditFieldLabel {
                                text: qsTr("Save each period")
                            }

                            Item {
                                width: parent.width
                                height: amountInput.implicitHeight

                                Text {
                                    visible: amountInput.text.length === 0
                                    text: qsTr("$0.00")
                                    textFormat: Text.PlainText
                                    color: Qt.alpha(Theme.textSecondary, SavingsMetrics.mutedOpacity)
                                    font: amountRow.amountFont
                                    Accessible.ignored: true
                                }

                                TextInput {
                                    id: amountInput

                                    width: parent.width
                                    clip: true
                                    enabled: !root.isLocked
                                    selectByMouse: true
                                    text: root.editor ? root.editor.amountText : ""
                                    color: amountRow.showsOverlay ? "transparent" : Theme.textPrimary
                                    selectionColor: Theme.accentSoft
                                    selectedTextColor: Theme.textPrimary
                                    font: amountRow.amountFont
                                    Accessible.role: Accessible.EditableText
                                    Accessible.name: qsTr("Amount to save each period")
                                    onTextEdited: root.editor.amountText = amountInput.text
                                    onActiveFocusChanged: if (amountInput.activeFocus) root.amountFocused()
                                    onAccepted: amountInput.focus = false
                                }

                                Text {
                                    visible: amountRow.showsOverlay
                                    text: root.editor ? root.editor.amountOverlay : ""
                                    textFormat: Text.PlainText
                                    color: Theme.textPrimary
                                    font: amountRow.amountFont
                                    Accessible.ignored: true
                                }
                            }
                        }

                        Text {
                            id: phrase

                            anchors.right: parent.right
                            anchors.rightMargin: SavingsMetrics.goalRowInsetH
                            anchors.verticalCenter: parent.verticalCenter
                            text: root.editor ? root.editor.cadencePhrase : ""
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.manrope(SavingsMetrics.planPhraseSize, Font.Medium)
                        }
                    }

                    PanelHairline {
                        width: body.width
                    }

                    Row {
                        width: body.width

                        SavingsFieldHeaderRow {
                            objectName: "savings-goal-plan-cadence"
                            width: (body.width - Kit.hairlineWidth) / 2
                            label: qsTr("Repeats")
                            value: root.editor ? root.editor.cadenceLabel : ""
                            isOpen: root.editor && root.editor.openPicker === GoalFormArea.Cadence
                            isDisabled: root.isLocked
                            onClicked: root.editor.togglePicker(GoalFormArea.Cadence)
                        }

                        Rectangle {
                            width: Kit.hairlineWidth
                            height: parent.height
                            color: Theme.hairline
                        }

                        SavingsFieldHeaderRow {
                            objectName: "savings-goal-plan-start"
                            width: (body.width - Kit.hairlineWidth) / 2
                            label: qsTr("First period starts")
                            value: root.editor ? root.editor.startDateText : ""
                            isOpen: root.editor && root.editor.openPicker === GoalFormArea.StartDate
                            isDisabled: root.isLocked
                            onClicked: root.editor.togglePicker(GoalFormArea.StartDate)
                        }
                    }

                    Column {
                        objectName: "savings-goal-plan-cadences"
                        visible: root.editor && root.editor.openPicker === GoalFormArea.Cadence
                        width: body.width

                        PanelHairline {
                            width: body.width
                        }

                        Repeater {
                            model: root.editor ? root.editor.cadenceOptions : null

                            SavingsPlanOptionRow {
                                width: body.width
                                isDisabled: root.isLocked
                                onChosen: (key) => root.editor.choose(key)
                            }
                        }
                    }

                    Column {
                        objectName: "savings-goal-plan-calendar"
                        visible: root.editor && root.editor.openPicker === GoalFormArea.StartDate
                        width: body.width
                        enabled: !root.isLocked
                        onVisibleChanged: {
                            if (visible)
                                startPicker.showChosenMonth();
                        }

                        PanelHairline {
                            width: body.width
                        }

                        DatePickerModel {
                            id: startPicker

                            date: root.editor ? root.editor.startDay : ""
                            onChosen: (day) => root.editor.pickStartDay(day)
                        }

                        Item {
                            width: body.width
                            height: startCalendar.implicitHeight + 2 * SavingsMetrics.goalCalendarInset
                            Accessible.name: qsTr("First period starts")

                            DatePickerCalendar {
                                id: startCalendar

                                anchors.horizontalCenter: parent.horizontalCenter
                                y: SavingsMetrics.goalCalendarInset
                                picker: startPicker
                            }
                        }
                    }

                    PanelHairline {
                        width: body.width
                    }

                    Item {
                        objectName: "savings-goal-plan-style"
                        width: body.width
                        height: Math.max(SavingsMetrics.planAmountMinHeight, styleTexts.implicitHeight + 2 * SavingsMetrics.planAmountInsetV)
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Style")

                        Column {
                            id: styleTexts

                            x: SavingsMetrics.goalRowInsetH
                            anchors.verticalCenter: parent.verticalCenter
                            width: parent.width - 2 * SavingsMetrics.goalRowInsetH - styleChevron.width - SavingsMetrics.goalRowGap
                            spacing: SavingsMetrics.accountTextGap

                            EditFieldLabel {
                                text: qsTr("Style")
                            }

                            Text {
                                width: parent.width
                                text: root.editor ? root.editor.styleTitle : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textPrimary
                                font: Theme.manrope(SavingsMetrics.planValueSize, Font.DemiBold)
                            }

                            Text {
                                width: parent.width
                                text: root.editor ? root.editor.styleDetail : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: Theme.textSecondary
                                font: Theme.manrope(SavingsMetrics.planDetailSize, Font.Normal)
                            }
                        }

                        LucideIcon {
                            id: styleChevron

                            anchors.right: parent.right
                            anchors.rightMargin: SavingsMetrics.goalRowInsetH
                            anchors.verticalCenter: parent.verticalCenter
                            name: "chevron-down"
                            size: SavingsMetrics.goalChevronSize
                            color: Theme.accent
                            rotation: root.editor && root.editor.openPicker === GoalFormArea.Style ? 180 : 0
                        }

                        MouseArea {
                            anchors.fill: parent
                            enabled: !root.isLocked
                            onClicked: root.editor.togglePicker(GoalFormArea.Style)
                        }
                    }

                    Column {
                        objectName: "savings-goal-plan-styles"
                        visible: root.editor && root.editor.openPicker === GoalFormArea.Style
                        width: body.width

                        PanelHairline {
                            width: body.width
                        }

                        Repeater {
                            model: root.editor ? root.editor.styleOptions : null

                            SavingsPlanOptionRow {
                                width: body.width
                                isDisabled: root.isLocked
                                onChosen: (key) => root.editor.choose(key)
                            }
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "savings-goal-plan-summary"
        visible: root.editor && root.editor.hasSummary
        x: SavingsMetrics.goalBasicsTopInset
        width: root.width - 2 * SavingsMetrics.goalBasicsTopInset
        wrapMode: Text.WordWrap
        text: root.editor ? root.editor.summary : ""
        textFormat: Text.PlainText
        color: Theme.textPrimary
        font: Theme.manrope(SavingsMetrics.goalNoteSize, Font.Normal)
    }
}
