pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The goal detail panel: a top bar with the envelope's actions, then the header, the progress
// card, the savings plan, the status card and the contribution history; the confirmations and
// the error alert over it. It draws what its model decides.
Item {
    id: root

    required property SavingsGoalDetailModel model
    readonly property color tint: root.model.tint.valid ? root.model.tint : Theme.accent

    objectName: "savings-goal-detail"

    Rectangle {
        anchors.fill: parent
        color: Theme.panelBackground
    }

    Flickable {
        id: scroller

        y: bar.height
        width: root.width
        height: root.height - bar.height
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content

            x: SavingsMetrics.detailInsetH
            width: scroller.width - 2 * SavingsMetrics.detailInsetH
            topPadding: SavingsMetrics.detailInsetTop
            bottomPadding: SavingsMetrics.detailInsetBottom
            spacing: SavingsMetrics.detailGap

            // Header.
            Row {
                width: content.width
                spacing: SavingsMetrics.detailHeaderGap

                Item {
                    width: SavingsMetrics.headerIconBox
                    height: SavingsMetrics.headerIconBox
                    Accessible.ignored: true

                    Text {
                        anchors.centerIn: parent
                        text: root.model.icon
                        textFormat: Text.PlainText
                        font.pixelSize: SavingsMetrics.headerIconSize
                    }
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: content.width - SavingsMetrics.headerIconBox - SavingsMetrics.detailHeaderGap

                    Text {
                        text: qsTr("SAVINGS ENVELOPE")
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.tracked(Theme.textFont(Theme.Caption2, Font.DemiBold), SavingsMetrics.headerEyebrowTracking)
                    }

                    Text {
                        objectName: "savings-detail-name"
                        width: parent.width
                        text: root.model.name
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: Theme.textPrimary
                        font: Theme.displayFont(Theme.Title2, Font.DemiBold)
                    }
                }
            }

            // Progress card.
            Rectangle {
                width: content.width
                height: progress.height + 2 * SavingsMetrics.progressCardInset
                radius: SavingsMetrics.progressCardRadius
                color: Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: Theme.hairline

                Column {
                    id: progress

                    x: SavingsMetrics.progressCardInset
                    y: SavingsMetrics.progressCardInset
                    width: parent.width - 2 * SavingsMetrics.progressCardInset
                    spacing: SavingsMetrics.progressCardGap

                    SavingsProgressRing {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: SavingsMetrics.detailRingSize
                        height: SavingsMetrics.detailRingSize
                        fraction: root.model.ringFraction
                        tint: root.tint

                        Column {
                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                objectName: "savings-detail-percent"
                                text: root.model.percentText
                                textFormat: Text.PlainText
                                color: Theme.textPrimary
                                font: Theme.textFont(Theme.Title2, Font.Bold, true)
                            }

                            Text {
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: qsTr("complete")
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Caption, Font.Normal)
                            }
                        }
                    }

                    Text {
                        visible: root.model.description !== ""
                        width: progress.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: root.model.description
                        textFormat: Text.PlainText
                        color: Theme.textSecondary
                        font: Theme.textFont(Theme.Footnote, Font.Normal)
                    }

                    Item {
                        width: progress.width
                        height: saved.height

                        SavingsFigureCell {
                            id: saved

                            label: qsTr("Saved")
                            amount: root.model.savedText
                        }

                        SavingsFigureCell {
                            anchors.horizontalCenter: parent.horizontalCenter
                            alignment: Text.AlignHCenter
                            label: root.model.remainingLabel
                            amount: root.model.remainingText
                        }

                        SavingsFigureCell {
                            anchors.right: parent.right
                            alignment: Text.AlignRight
                            label: qsTr("Target")
                            amount: root.model.targetText
                        }
                    }

                    Rectangle {
                        visible: root.model.bottom === SavingsGoalDetailModel.Tracking
                        width: progress.width
                        height: trackingLabel.implicitHeight + 2 * SavingsMetrics.trackingPaddingV
                        radius: SavingsMetrics.trackingRadius
                        color: Theme.surface

                        Row {
                            id: trackingLabel

                            anchors.centerIn: parent
                            spacing: SavingsMetrics.iconGap

                            LucideIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "landmark"
                                size: SavingsMetrics.nameSize
                                color: Theme.textSecondary
                            }

                            Text {
                                text: root.model.trackingText
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                            }
                        }
                    }

                    PremiumFormButton {
                        objectName: "savings-detail-add-money"
                        visible: root.model.bottom === SavingsGoalDetailModel.AddMoney
                        width: progress.width
                        primary: true
                        text: qsTr("Add money")
                        enabled: root.model.canAddMoney
                        onClicked: root.model.addMoney()
                    }
                }
            }

            // Savings plan.
            Column {
                objectName: "savings-detail-plan"
                width: content.width
                topPadding: SavingsMetrics.planTopPadding

                SavingsSectionHeader {
                    width: content.width
                    title: qsTr("Your savings plan")
                    pillText: root.model.planPill
                    pillTint: root.model.planWarns ? Theme.warning
                        : (root.model.planState === SavingsStates.Complete || root.model.planState === SavingsStates.OnTrack
                           ? Theme.positive : Theme.accent)
                }

                Repeater {
                    model: [
                        { icon: "calendar-clock", label: qsTr("Minimum monthly"), value: root.model.minimumText },
                        { icon: "trending-up", label: qsTr("Recent pace"), value: root.model.paceText },
                        { icon: "calendar", label: qsTr("Target date"), value: root.model.targetDateText },
                        { icon: "hourglass", label: qsTr("Time remaining"), value: root.model.timeRemainingText }
                    ]

                    delegate: Item {
                        id: planRow

                        required property var modelData
                        required property int index

                        width: content.width
                        height: rowContent.height + 2 * SavingsMetrics.planRowPaddingV
                        Accessible.role: Accessible.StaticText
                        Accessible.name: planRow.modelData.label + ", " + planRow.modelData.value

                        Row {
                            id: rowContent

                            anchors.verticalCenter: parent.verticalCenter
                            spacing: SavingsMetrics.planRowGap

                            Item {
                                width: SavingsMetrics.planRowIconColumn
                                height: label.height

                                LucideIcon {
                                    anchors.centerIn: parent
                                    name: planRow.modelData.icon
                                    size: SavingsMetrics.nameSize
                                    color: Theme.accent
                                }
                            }

                            Text {
                                id: label

                                text: planRow.modelData.label
                                textFormat: Text.PlainText
                                color: Theme.textSecondary
                                font: Theme.textFont(Theme.Subheadline, Font.Normal)
                            }
                        }

                        Text {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            text: planRow.modelData.value
                            textFormat: Text.PlainText
                            color: Theme.textPrimary
                            font: Theme.textFont(Theme.Subheadline, Font.DemiBold, true)
                        }

                        Rectangle {
                            visible: planRow.index < 3
                            anchors.bottom: parent.bottom
                            x: SavingsMetrics.planDividerInset
                            width: parent.width - SavingsMetrics.planDividerInset
                            height: Kit.hairlineWidth / 3
                            color: Theme.hairline
                        }
                    }
                }

                Text {
                    objectName: "savings-detail-advice"
                    width: content.width
                    topPadding: SavingsMetrics.sectionRuleGap
                    wrapMode: Text.WordWrap
                    text: root.model.planAdvice
                    textFormat: Text.PlainText
                    color: root.model.planWarns ? Theme.warning : Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote, Font.Normal)
                }
            }

            // Status card.
            Rectangle {
                objectName: "savings-detail-status"
                visible: root.model.showsStatusCard
                width: content.width
                height: status.height + 2 * SavingsMetrics.statusCardInset
                radius: Kit.cardRadius
                color: Theme.cardFill
                border.width: Kit.hairlineWidth
                border.color: Theme.hairline

                Column {
                    id: status

                    x: SavingsMetrics.statusCardInset
                    y: SavingsMetrics.statusCardInset
                    width: parent.width - 2 * SavingsMetrics.statusCardInset
                    spacing: SavingsMetrics.formGroupGap

                    PremiumPill {
                        visible: !root.model.isActive
                        text: qsTr("Archived")
                        tint: Theme.warning
                    }

                    Row {
                        visible: root.model.accountName !== ""
                        spacing: SavingsMetrics.iconGap

                        LucideIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "landmark"
                            size: SavingsMetrics.captionSize
                            color: Theme.textSecondary
                        }

                        Text {
                            text: root.model.accountName
                            textFormat: Text.PlainText
                            color: Theme.textSecondary
                            font: Theme.textFont(Theme.Footnote, Font.Normal)
                        }
                    }
                }
            }

            // Contribution history.
            Column {
                objectName: "savings-detail-history"
                width: content.width

                SavingsSectionHeader {
                    width: content.width
                    title: qsTr("Contribution history")
                }

                Item {
                    visible: root.model.history === SavingsGoalDetailModel.Loading
                    width: content.width
                    height: spinner.height + 2 * SavingsMetrics.historyLoadingPaddingV

                    KitSpinner {
                        id: spinner

                        anchors.centerIn: parent
                    }
                }

                Text {
                    visible: root.model.history === SavingsGoalDetailModel.Empty
                    width: content.width
                    topPadding: SavingsMetrics.historyEmptyPaddingV
                    bottomPadding: SavingsMetrics.historyEmptyPaddingV
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("No contributions yet. Add one to start making progress.")
                    textFormat: Text.PlainText
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Footnote, Font.Normal)
                }

                Repeater {
                    model: root.model.history === SavingsGoalDetailModel.Rows ? root.model.historyRows : null

                    delegate: SavingsHistoryRow {
                        width: content.width
                        canDelete: root.model.canEdit
                        onDeleteChosen: (contributionId) => root.model.askToDeleteContribution(contributionId)
                    }
                }
            }
        }
    }

    // Top bar.
    Rectangle {
        id: bar

        width: root.width
        height: SavingsMetrics.detailBarHeight
        color: Theme.panelBackground

        WebMenu {
            id: menu

            objectName: "savings-detail-menu"
            anchors.right: parent.right
            anchors.rightMargin: SavingsMetrics.detailBarInsetH
            anchors.verticalCenter: parent.verticalCenter
            width: menuLabel.implicitWidth
            height: menuLabel.implicitHeight
            enabled: !root.model.isMutating
            Accessible.name: qsTr("Envelope actions")

            content: Component {
                Column {
                    width: SavingsMetrics.detailMenuWidth

                    MenuItemRow {
                        width: parent.width
                        text: qsTr("Edit envelope")
                        icon: "pencil"
                        onAction: root.model.editGoal()
                    }

                    MenuItemRow {
                        visible: root.model.isActive
                        width: parent.width
                        text: qsTr("Archive envelope")
                        icon: "archive"
                        isDestructive: true
                        enabled: root.model.canEdit
                        onAction: root.model.askToArchive()
                    }

                    MenuItemRow {
                        visible: !root.model.isActive
                        width: parent.width
                        text: qsTr("Restore envelope")
                        icon: "undo-2"
                        enabled: root.model.canEdit
                        onAction: root.model.restore()
                    }

                    MenuItemRow {
                        visible: !root.model.isActive
                        width: parent.width
                        text: qsTr("Delete permanently")
                        icon: "trash"
                        isDestructive: true
                        enabled: root.model.canEdit
                        onAction: root.model.askToDelete()
                    }
                }
            }

            PremiumSheetActionMenuLabel {
                id: menuLabel
            }
        }

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: Kit.hairlineWidth
            color: Theme.hairline
        }
    }

    OptionalChild {
        active: root.model.confirm !== SavingsGoalDetailModel.NoConfirm

        Item {
            objectName: "savings-detail-confirm-host"

            PremiumConfirmSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                title: root.model.confirmTitle
                message: root.model.confirmMessage
                actions: [
                    PremiumConfirmAction {
                        title: root.model.confirmAction
                        style: PremiumConfirmAction.Destructive
                        onTriggered: root.model.confirmChosen()
                    }
                ]
                onClosed: root.model.confirmClosed()
            }
        }
    }

    OptionalChild {
        active: root.model.hasError

        Item {
            objectName: "savings-detail-alert-host"

            PremiumConfirmSheet {
                parent: root.Window.window ? root.Window.window.contentItem : root
                visible: true
                showsCancel: false
                title: qsTr("Something Went Wrong")
                message: root.model.errorMessage
                actions: [
                    PremiumConfirmAction {
                        title: qsTr("OK")
                        style: PremiumConfirmAction.Primary
                        onTriggered: root.model.dismissError()
                    }
                ]
                onClosed: root.model.dismissError()
            }
        }
    }
}
