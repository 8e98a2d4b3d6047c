pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The goal form's details: the linked account (an inline list) and the target day (a calendar
// with "Clear deadline") in one card, then a new goal's balance-tracking switches or an existing
// goal's note that it follows its account, and the note under the card.
Column {
    id: root

    required property SavingsGoalFormModel form
    readonly property bool isLocked: root.form.isSaving || !root.form.canEdit
    readonly property bool isOpen: root.form.openArea === GoalFormArea.Account || root.form.openArea === GoalFormArea.Date
    readonly property color mutedText: Qt.alpha(Theme.textSecondary, SavingsMetrics.mutedOpacity)

    spacing: SavingsMetrics.goalDetailsGap

    EditFieldLabel {
        leftPadding: SavingsMetrics.goalBasicsTopInset
        text: qsTr("Details")
    }

    Rectangle {
        objectName: "savings-goal-details"
        width: root.width
        height: rows.height
        radius: Kit.cardRadius
        color: Theme.cardFill
        border.width: Kit.hairlineWidth
        border.color: root.isOpen ? Qt.alpha(Theme.accent, SavingsMetrics.goalCardOpenOpacity) : Theme.hairline
        clip: true

        Column {
            id: rows

            width: parent.width

            SavingsFieldHeaderRow {
                objectName: "savings-goal-account-row"
                width: rows.width
                label: qsTr("Linked account")
                value: root.form.linkedAccountText
                isPlaceholder: root.form.linkedAccountIsPlaceholder
                isPrivate: root.form.isLinkedAccountPrivate
                isOpen: root.form.openArea === GoalFormArea.Account
                isDisabled: root.isLocked
                onClicked: root.form.toggleArea(GoalFormArea.Account)
            }

            PanelHairline {
                visible: root.form.openArea === GoalFormArea.Account
                width: rows.width
            }

            GoalAccountInlineList {
                visible: root.form.openArea === GoalFormArea.Account
                width: rows.width
                form: root.form
            }

            PanelHairline {
                width: rows.width
            }

            SavingsFieldHeaderRow {
                objectName: "savings-goal-date-row"
                width: rows.width
                label: qsTr("Target date")
                value: root.form.targetDateText
                isPlaceholder: !root.form.hasTargetDate
                isOpen: root.form.openArea === GoalFormArea.Date
                isDisabled: root.isLocked
                onClicked: root.form.toggleArea(GoalFormArea.Date)
            }

            Column {
                objectName: "savings-goal-calendar"
                visible: root.form.openArea === GoalFormArea.Date
                width: rows.width
                enabled: !root.isLocked
                onVisibleChanged: {
                    if (visible)
                        targetPicker.showChosenMonth();
                }

                PanelHairline {
                    width: rows.width
                }

                DatePickerModel {
                    id: targetPicker

                    date: root.form.pickedDay
                    onChosen: (day) => root.form.pickDay(day)
                }

                Item {
                    width: rows.width
                    height: calendar.implicitHeight + 2 * SavingsMetrics.goalCalendarInset
                    Accessible.name: qsTr("Target date")

                    DatePickerCalendar {
                        id: calendar

                        anchors.horizontalCenter: parent.horizontalCenter
                        y: SavingsMetrics.goalCalendarInset
                        picker: targetPicker
                    }
                }

                PanelHairline {
                    visible: root.form.hasTargetDate
                    width: rows.width
                }

                Item {
                    objectName: "savings-goal-clear-deadline"
                    visible: root.form.hasTargetDate
                    width: rows.width
                    height: SavingsMetrics.goalRowMinHeight
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Clear deadline")

                    Row {
                        x: SavingsMetrics.goalRowInsetH
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: SavingsMetrics.goalDetailsGap

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "circle-x"
                            size: SavingsMetrics.goalClearSymbolSize
                            color: root.mutedText
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Clear deadline")
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.manrope(SavingsMetrics.goalRowValueSize, Font.Medium)
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.form.clearDeadline()
                    }
                }
            }

            Column {
                objectName: "savings-goal-tracking"
                visible: root.form.showsTrackingSwitch
                width: rows.width

                PanelHairline {
                    width: rows.width
                }

                SavingsSwitchRow {
                    width: rows.width
                    minimumHeight: SavingsMetrics.goalSwitchMinHeight
                    title: qsTr("Use the account balance as progress")
                    detail: qsTr("Deposits and withdrawals update the goal.")
                    isOn: root.form.trackAccountBalance
                    isDisabled: root.isLocked
                    onToggled: (isOn) => root.form.trackAccountBalance = isOn
                }

                PanelHairline {
                    visible: root.form.trackAccountBalance
                    width: rows.width
                }

                SavingsSwitchRow {
                    objectName: "savings-goal-include-balance"
                    visible: root.form.trackAccountBalance
                    width: rows.width
                    minimumHeight: SavingsMetrics.goalSecondSwitchMinHeight
                    title: root.form.includeBalanceLabel
                    titleWeight: Font.Medium
                    isOn: root.form.includeExistingBalance
                    isDisabled: root.isLocked
                    onToggled: (isOn) => root.form.includeExistingBalance = isOn
                }
            }

            Column {
                objectName: "savings-goal-balance-note"
                visible: root.form.showsBalanceNote
                width: rows.width

                PanelHairline {
                    width: rows.width
                }

                Item {
                    width: rows.width
                    height: SavingsMetrics.goalRowMinHeight

                    Row {
                        x: SavingsMetrics.goalRowInsetH
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: SavingsMetrics.goalDetailsGap

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "landmark"
                            size: SavingsMetrics.goalChevronSize
                            color: root.mutedText
                        }

                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTr("Progress follows the account balance.")
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.manrope(SavingsMetrics.goalDescriptionSize, Font.Normal)
                        }
                    }
                }
            }
        }
    }

    Text {
        objectName: "savings-goal-details-note"
        x: SavingsMetrics.goalBasicsTopInset
        width: root.width - 2 * SavingsMetrics.goalBasicsTopInset
        text: root.form.detailsNote
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: Theme.textSecondary
        font: Theme.manrope(SavingsMetrics.goalNoteSize, Font.Normal)
    }
}
