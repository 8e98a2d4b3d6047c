pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Savings

// The savings page: one scrolling column of the hero, the pills, the envelope cards or the recent
// contributions, and the payday note; or the skeleton and the failure state. It draws what its
// model decides and hands the cards' and rows' actions back to it.
PageScroll {
    id: page

    required property SavingsPageModel model

    objectName: "savings.page"
    maxWidth: SavingsMetrics.maxContentWidth
    sideInset: SavingsMetrics.pageSideInset
    topInset: SavingsMetrics.pageTopInset
    bottomInset: SavingsMetrics.pageBottomInset
    onColumnWidthChanged: page.model.contentWidth = page.columnWidth
    Component.onCompleted: page.model.contentWidth = page.columnWidth

    SavingsSkeleton {
        width: page.columnWidth
        visible: page.model.state === SavingsPageModel.Loading
        columns: page.model.skeletonColumns
    }

    Column {
        objectName: "savings-failure"
        visible: page.model.state === SavingsPageModel.Failed
        width: page.columnWidth
        topPadding: SavingsMetrics.stateVerticalPadding
        bottomPadding: SavingsMetrics.stateVerticalPadding
        spacing: SavingsMetrics.failureSpacing

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: page.model.loadErrorMessage
            textFormat: Text.PlainText
            color: Theme.page.ink
            font: Theme.manrope(SavingsMetrics.stateTextSize, Font.DemiBold)
        }

        PageLinkButton {
            objectName: "savings-retry"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Try again")
            size: SavingsMetrics.retrySize
            weight: Font.Black
            onClicked: page.model.retry()
        }
    }

    Column {
        visible: page.model.state === SavingsPageModel.Loaded
        width: page.columnWidth

        Text {
            visible: page.model.isUpdating
            bottomPadding: SavingsMetrics.updatingGap
            text: qsTr("Updating savings data…")
            textFormat: Text.PlainText
            color: Theme.page.tertiaryText
            font: Theme.manrope(SavingsMetrics.updatingSize, Font.DemiBold)
        }

        SavingsHero {
            width: page.columnWidth
            hero: page.model.hero
        }

        Item {
            width: 1
            height: SavingsMetrics.pillsTopGap
        }

        PageFilterPillGroup {
            objectName: "savings-pills"
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTr("Savings view")

            Repeater {
                model: page.model.pills

                delegate: PageFilterPill {
                    id: pill

                    required property int mode
                    required property string label
                    required property string name
                    required count
                    required isSelected

                    objectName: pill.name
                    text: pill.label
                    onClicked: page.model.selectListMode(pill.mode)
                }
            }
        }

        PageSection {
            id: listSection

            width: page.columnWidth
            topPadding: SavingsMetrics.listTopPadding
            title: page.model.list.values.title
            trailingText: page.model.list.values.trailingText

            Item {
                width: listSection.width
                height: SavingsMetrics.gridTopGap
                visible: !page.model.list.values.isEmpty
                         && page.model.listMode !== SavingsPageModel.Activity
            }

            ColumnGrid {
                objectName: "savings-grid"
                width: listSection.width
                visible: !page.model.list.values.isEmpty
                         && page.model.listMode !== SavingsPageModel.Activity
                columns: page.model.gridColumns
                spacing: SavingsMetrics.gridSpacing

                Repeater {
                    model: page.model.listMode !== SavingsPageModel.Activity ? page.model.envelopes : null

                    delegate: SavingsEnvelopeCard {
                        onOpened: (goalId) => page.model.openGoal(goalId)
                        onAddMoneyChosen: (goalId) => page.model.addMoney(goalId)
                    }
                }
            }

            Column {
                objectName: "savings-activity"
                width: listSection.width
                visible: !page.model.list.values.isEmpty
                         && page.model.listMode === SavingsPageModel.Activity

                Repeater {
                    model: page.model.listMode === SavingsPageModel.Activity ? page.model.activity : null

                    delegate: SavingsActivityRow {
                        width: listSection.width
                        onEditChosen: (contributionId) => page.model.editContribution(contributionId)
                        onDeleteChosen: (contributionId) => page.model.askToDeleteContribution(contributionId)
                    }
                }
            }

            SavingsEmptyState {
                width: listSection.width
                visible: page.model.list.values.isEmpty
                showsIcon: page.model.listMode !== SavingsPageModel.Activity
                title: page.model.list.values.emptyTitle
                text: page.model.list.values.emptyText
                verticalPadding: page.model.listMode === SavingsPageModel.Activity
                                 ? SavingsMetrics.activityEmptyPaddingV : SavingsMetrics.emptyPaddingV
            }
        }

        Item {
            width: 1
            height: SavingsMetrics.paydayTopGap
            visible: page.model.payday.values.isShown
        }

        PageRow {
            objectName: "savings-payday"
            width: page.columnWidth
            visible: page.model.payday.values.isShown
            title: page.model.payday.values.title
            subtitle: page.model.payday.values.subtitle

            leading: PageRowIcon {
                lucide: "calendar-clock"
            }
        }
    }

    OptionalChild {
        active: page.model.deleteConfirm.values.isPresented

        Item {
            objectName: "savings-delete-dialog-host"

            PremiumConfirmSheet {
                objectName: "savings-delete-dialog"
                parent: page.Window.window ? page.Window.window.contentItem : page
                visible: true
                title: page.model.deleteConfirm.values.title
                message: page.model.deleteConfirm.values.message
                actions: [
                    PremiumConfirmAction {
                        title: page.model.deleteConfirm.values.actionTitle
                        style: PremiumConfirmAction.Destructive
                        onTriggered: page.model.confirmDelete()
                    }
                ]
                onClosed: page.model.deleteDialogClosed()
            }
        }
    }
}
