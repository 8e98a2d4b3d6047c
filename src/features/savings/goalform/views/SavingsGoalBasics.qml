pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The goal form's basics: the title, the name and description, the large goal amount (shown as
// money while it reads and the field is not focused) and, for an existing goal, its progress and
// the actions menu in the corner.
Item {
    id: root

    required property SavingsGoalFormModel form
    readonly property bool isLocked: root.form.isSaving || !root.form.canEdit
    readonly property color mutedText: Qt.alpha(Theme.textSecondary, SavingsMetrics.mutedOpacity)

    function endEditing(): void {
        nameInput.endEditing();
        descriptionInput.endEditing();
        amountInput.focus = false;
    }

    implicitHeight: column.implicitHeight

    Column {
        id: column

        width: root.width
        topPadding: SavingsMetrics.goalBasicsTopInset
        spacing: SavingsMetrics.goalBasicsGap

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            bottomPadding: SavingsMetrics.goalProgressGap / 3
            text: root.form.title
            textFormat: Text.PlainText
            color: root.mutedText
            font: Theme.tracked(Theme.manrope(SavingsMetrics.goalTitleSize, Font.Medium), SavingsMetrics.goalTitleTracking, true)
        }

        SavingsFieldInput {
            id: nameInput

            objectName: "savings-goal-name"
            x: SavingsMetrics.goalNameInsetH
            width: column.width - 2 * SavingsMetrics.goalNameInsetH
            text: root.form.name
            placeholder: qsTr("Goal name")
            accessibilityLabel: qsTr("Goal name")
            horizontalAlignment: Text.AlignHCenter
            isDisabled: root.isLocked
            // A new goal starts with its name.
            autoFocus: root.form.isNew && !root.isLocked
            font: Theme.manrope(SavingsMetrics.goalFormNameSize, Font.Bold)
            onEdited: (text) => root.form.name = text
        }

        SavingsFieldInput {
            id: descriptionInput

            objectName: "savings-goal-description"
            x: SavingsMetrics.goalDescriptionInsetH
            width: column.width - 2 * SavingsMetrics.goalDescriptionInsetH
            multiline: true
            maximumLines: 3
            text: root.form.description
            placeholder: qsTr("Add a description")
            accessibilityLabel: qsTr("Description")
            horizontalAlignment: Text.AlignHCenter
            textColor: Theme.textSecondary
            isDisabled: root.isLocked
            font: Theme.manrope(SavingsMetrics.goalDescriptionSize, Font.Normal)
            onEdited: (text) => root.form.description = text
        }

        Item {
            objectName: "savings-goal-amount-block"
            width: column.width
            height: amountInput.implicitHeight + SavingsMetrics.goalAmountTopInset

            readonly property bool showsOverlay: !amountInput.activeFocus && root.form.targetAmountOverlay.length > 0
            readonly property font amountFont: Theme.tracked(Theme.displayFontSized(Theme.Title2, SavingsMetrics.goalAmountSize, Font.Bold),
                                                             SavingsMetrics.goalAmountTracking)

            Text {
                y: SavingsMetrics.goalAmountTopInset
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                visible: root.form.targetAmountText.length === 0
                text: qsTr("$0.00")
                textFormat: Text.PlainText
                color: root.mutedText
                font: parent.amountFont
                Accessible.ignored: true
            }

            TextInput {
                id: amountInput

                objectName: "savings-goal-amount"
                y: SavingsMetrics.goalAmountTopInset
                width: parent.width
                horizontalAlignment: TextInput.AlignHCenter
                clip: true
                enabled: !root.isLocked
                selectByMouse: true
                text: root.form.targetAmountText
                color: parent.showsOverlay ? "transparent" : Theme.textPrimary
                selectionColor: Theme.accentSoft
                selectedTextColor: Theme.textPrimary
                font: parent.amountFont
                Accessible.role: Accessible.EditableText
                Accessible.name: qsTr("Goal amount")
                onTextEdited: root.form.targetAmountText = amountInput.text
                onAccepted: amountInput.focus = false
            }

            Text {
                objectName: "savings-goal-amount-overlay"
                y: SavingsMetrics.goalAmountTopInset
                width: parent.width
                height: amountInput.height
                visible: parent.showsOverlay
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: parent.amountFont.pointSize * SavingsMetrics.goalAmountMinScale
                text: root.form.targetAmountOverlay
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: parent.amountFont
                Accessible.ignored: true
            }
        }

        EditFieldLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Goal amount")
        }

        Column {
            objectName: "savings-goal-progress"
            visible: !root.form.isNew
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: SavingsMetrics.goalProgressTopInset
            spacing: SavingsMetrics.goalProgressGap
            Accessible.role: Accessible.StaticText
            Accessible.name: root.form.progressText

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: SavingsMetrics.goalProgressWidth
                height: SavingsMetrics.goalProgressHeight
                radius: height / 2
                color: Qt.alpha(Theme.hairline, SavingsMetrics.outlineOpacity)

                Rectangle {
                    width: parent.width * root.form.progressFraction
                    height: parent.height
                    radius: height / 2
                    color: root.form.isReached ? Theme.positive : Theme.accent
                }
            }

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: SavingsMetrics.goalProgressGap

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.form.progressText
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.manrope(SavingsMetrics.goalProgressTextSize, Font.DemiBold)
                }

                PremiumPill {
                    visible: root.form.isReached
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Reached")
                    tint: Theme.positive
                }
            }
        }
    }

    WebMenu {
        id: menu

        objectName: "savings-goal-menu"
        visible: !root.form.isNew
        anchors.right: parent.right
        y: 0
        width: menuLabel.implicitWidth
        height: menuLabel.implicitHeight
        enabled: !root.form.isBusy && root.form.canEdit
        Accessible.name: qsTr("Savings goal actions")

        content: Component {
            Column {
                width: SavingsMetrics.detailMenuWidth

                MenuItemRow {
                    visible: root.form.isActive
                    width: parent.width
                    text: qsTr("Archive envelope")
                    icon: "archive"
                    isDestructive: true
                    onAction: root.form.askToArchive()
                }

                MenuItemRow {
                    visible: !root.form.isActive
                    width: parent.width
                    text: qsTr("Restore envelope")
                    icon: "undo-2"
                    onAction: root.form.restore()
                }

                PanelHairline {
                    visible: !root.form.isActive
                    width: parent.width
                }

                MenuItemRow {
                    visible: !root.form.isActive
                    width: parent.width
                    text: qsTr("Delete permanently")
                    icon: "trash"
                    isDestructive: true
                    onAction: root.form.askToDelete()
                }
            }
        }

        Item {
            implicitWidth: menuLabel.implicitWidth
            implicitHeight: menuLabel.implicitHeight

            PremiumSheetActionMenuLabel {
                id: menuLabel

                visible: !root.form.isActing
            }

            KitSpinner {
                anchors.centerIn: parent
                visible: root.form.isActing
            }
        }
    }
}
