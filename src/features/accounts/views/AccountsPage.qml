pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Shell
import Fenlark.Accounts

// The accounts page's scrolling content, at most 1152 points wide: the loading placeholder, or
// the setup card, the updating note, the questions card, the net worth hero and totals, the
// visibility filter and the sections (two columns when wide and no side panel is open), the
// empty state or the no-match line.
Item {
    id: page

    required property AccountsPageModel model
    // The shell's record of shown toasts; none in a page on its own.
    property ToastActivity toasts: null

    objectName: "accounts.page"
    onWidthChanged: model.setPageWidth(width)
    Component.onCompleted: {
        model.setPageWidth(width);
        model.setShown(visible);
    }
    // The window keeps the page hidden while another shows.
    onVisibleChanged: model.setShown(visible)
    Component.onDestruction: model.setShown(false)

    Flickable {
        id: scroller

        objectName: "accounts-scroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height + AccountsMetrics.pageTopInset + AccountsMetrics.pageBottomInset
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: content

            x: Math.max(AccountsMetrics.pageSideInset, (scroller.width - width) / 2)
            y: AccountsMetrics.pageTopInset
            width: Math.max(0, Math.min(AccountsMetrics.maxContentWidth, scroller.width - 2 * AccountsMetrics.pageSideInset))
            spacing: AccountsMetrics.contentSpacing

            // Loading: one tall block and seven rows, pulsing.
            Column {
                id: loading

                objectName: "accounts-loading"
                visible: page.model.isLoading
                width: content.width
                spacing: AccountsMetrics.contentSpacing

                PagePulse {
                    target: loading
                    low: 0.5
                    duration: 1
                }

                Rectangle {
                    width: loading.width
                    height: AccountsMetrics.loadingHeroHeight
                    radius: Kit.heroRadius
                    color: AccountsPalette.hoverFill
                }

                Column {
                    width: loading.width
                    spacing: AccountsMetrics.loadingRowSpacing

                    Repeater {
                        model: AccountsMetrics.loadingRowCount

                        Rectangle {
                            width: loading.width
                            height: AccountsMetrics.loadingRowHeight
                            radius: AccountsMetrics.loadingRowRadius
                            color: AccountsPalette.hoverFill
                        }
                    }
                }
            }

            PendingBankSetupCard {
                visible: !page.model.isLoading && rows.count > 0
                width: content.width
                rows: page.model.setupRows
                canEdit: page.model.canEdit
                onFinish: (itemId) => page.model.openSetup(itemId)
            }

            Rectangle {
                visible: page.model.isUpdatingAccounts
                width: updating.implicitWidth + 2 * AccountsMetrics.notePaddingH
                height: updating.implicitHeight + 2 * AccountsMetrics.notePaddingV
                radius: height / 2
                color: AccountsPalette.hoverFill

                Text {
                    id: updating

                    anchors.centerIn: parent
                    text: qsTr("Updating accounts...")
                    font: Theme.manrope(AccountsMetrics.noteSize, Font.Medium)
                    color: AccountsPalette.inkMuted
                }
            }

            InvestmentQuestionsCard {
                visible: !page.model.isLoading && rows.count > 0
                width: content.width
                rows: page.model.questionRows
                errorText: page.model.questionsError
                canEdit: page.model.canEdit
                onAnswer: (accountId, isInvestment) => page.model.answerQuestion(accountId, isInvestment)
            }

            NetWorthHeroCard {
                visible: !page.model.isLoading
                width: content.width
                header: page.model.header
            }

            AccountTotalsRow {
                visible: !page.model.isLoading
                width: content.width
                header: page.model.header
            }

            PageFilterPillGroup {
                objectName: "accounts-visibility-filter"
                visible: !page.model.isLoading && page.model.showsVisibilityFilter
                Accessible.role: Accessible.Grouping
                Accessible.name: qsTr("Show accounts")

                Repeater {
                    model: page.model.filterOptions

                    PageFilterPill {
                        id: pill

                        required property var modelData

                        text: pill.modelData.label
                        tone: PageTone.Muted
                        isSelected: page.model.visibilityFilter === pill.modelData.value
                        onClicked: page.model.setVisibilityFilter(pill.modelData.value)
                    }
                }
            }

            AccountsEmptyState {
                objectName: "accounts-empty"
                visible: !page.model.isLoading && page.model.listState === AccountsPageModel.Empty
                width: content.width
                canEdit: page.model.canEdit
                onAddAccount: page.model.presentAddAccount()
            }

            Text {
                objectName: "accounts-no-match"
                visible: !page.model.isLoading && page.model.listState === AccountsPageModel.NoMatch
                width: content.width
                topPadding: AccountsMetrics.noMatchPaddingV
                bottomPadding: AccountsMetrics.noMatchPaddingV
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No accounts match this filter.")
                font: Theme.manrope(AccountsMetrics.noMatchSize, Font.Normal)
                color: AccountsPalette.inkMuted
            }

            Row {
                id: columns

                readonly property real columnWidth: page.model.isTwoColumns
                                                    ? (content.width - AccountsMetrics.columnGap) / 2 : content.width

                objectName: "accounts-sections"
                visible: !page.model.isLoading && page.model.listState === AccountsPageModel.Sections
                spacing: AccountsMetrics.columnGap

                AccountSectionColumn {
                    width: columns.columnWidth
                    page: page.model
                    rows: page.model.leftRows
                }

                AccountSectionColumn {
                    visible: page.model.isTwoColumns
                    width: columns.columnWidth
                    page: page.model
                    rows: page.model.rightRows
                }
            }
        }
    }

    SettingsToastView {
        anchors.fill: parent
        toaster: page.model.toaster
        activity: page.toasts
    }
}
