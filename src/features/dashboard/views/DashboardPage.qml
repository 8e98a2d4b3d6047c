pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The dashboard: one scrolling column, at most 1200 points wide, of the safe-to-spend hero and
// the sections, in two columns from 992 points on. The skeleton stands in until the month's
// summary and budgets are there; the content then fades in once. The budget draft opens in a
// 520-point side panel over the page's trailing edge.
Item {
    id: page

    required property DashboardPageModel pageModel

    readonly property real contentWidth: column.width
    readonly property bool isWide: contentWidth >= 992
    readonly property bool isShowingBudgetDraft: _private.isShowingBudgetDraft

    function closeBudgetDraft(): void {
        _private.closeBudgetDraft();
    }

    objectName: "dashboard.page"

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real columnGap: 40
    }

    QtObject {
        id: _private

        property bool hasRevealed: false
        // The sections are made once the page's first frame is on its way: the content fades in
        // from clear, so none of them would show in it, and the hero's figure comes first.
        property bool buildsSections: false
        property bool isShowingBudgetDraft: false
        // Made afresh for each opening, so every opening starts from scratch.
        property BudgetDraftSheetModel sheetModel: null

        function openBudgetDraft(): void {
            if (isShowingBudgetDraft)
                return;
            sheetModel = page.pageModel.newBudgetDraftSheet() as BudgetDraftSheetModel;
            isShowingBudgetDraft = sheetModel !== null;
        }

        // The sheet goes first, then its model: both are deleted later, in that order, so the
        // sheet keeps its model until it is gone (the reference clears itself then).
        function closeBudgetDraft(): void {
            isShowingBudgetDraft = false;
            if (sheetModel !== null)
                sheetModel.destroy();
        }
    }

    Connections {
        target: page.pageModel

        function onBudgetDraftRequested(): void {
            _private.openBudgetDraft();
        }
    }

    // Emitted on the window's thread as a frame starts; the sections come on the next turn of
    // the event loop, once that frame has been handed over.
    Connections {
        target: page.Window.window
        enabled: !_private.buildsSections

        function onAfterAnimating(): void {
            sectionsTimer.start();
        }
    }

    Timer {
        id: sectionsTimer

        interval: 0
        onTriggered: _private.buildsSections = true
    }

    Component.onCompleted: pageModel.setShown(visible)
    Component.onDestruction: pageModel.setShown(false)
    onVisibleChanged: pageModel.setShown(visible)

    Flickable {
        id: scroller

        objectName: "dashboardScroller"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 16 + 112
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: Math.max(24, (scroller.width - width) / 2)
            y: 16
            width: Math.max(0, Math.min(1200, scroller.width - 48))

            DashboardSkeleton {
                visible: !page.pageModel.isLoaded
                width: column.width
                isWide: page.isWide
            }

            Item {
                id: loaded

                objectName: "dashboardContent"
                visible: page.pageModel.isLoaded
                width: column.width
                height: content.implicitHeight
                onVisibleChanged: if (visible && !_private.hasRevealed) reveal.start()
                Component.onCompleted: if (visible && !_private.hasRevealed) reveal.start()

                ParallelAnimation {
                    id: reveal

                    NumberAnimation { target: content; property: "opacity"; from: 0; to: 1; duration: 360; easing.type: Easing.OutCubic }
                    NumberAnimation { target: content; property: "y"; from: 6; to: 0; duration: 360; easing.type: Easing.OutCubic }
                    onFinished: _private.hasRevealed = true
                }

                Column {
                    id: content

                    objectName: "dashboardColumn"
                    width: loaded.width
                    // Drawn low and clear until the first reveal moves it into place.
                    opacity: 0
                    y: 6

                    DashboardHero {
                        width: content.width
                        heroState: page.pageModel.heroState
                        amount: page.pageModel.heroAmount
                        suffix: page.pageModel.heroSuffix
                        tone: page.pageModel.heroTone
                        accessibleAmountLabel: page.pageModel.heroAccessibleLabel
                        monthBudgetLabel: page.pageModel.monthBudgetLabel
                        statusLine: page.pageModel.heroStatusLine
                        hasBudgetStats: page.pageModel.hasBudgetStats
                        hasBudget: page.pageModel.hasBudget
                        percentUsedText: page.pageModel.percentUsedText
                        budgetUsedText: page.pageModel.budgetUsedText
                        hasChart: page.pageModel.hasChart
                        chartPoints: page.pageModel.chartPoints
                        chartBudget: page.pageModel.chartBudget
                        day: page.pageModel.day
                        daysInMonth: page.pageModel.daysInMonth
                        monthKey: page.pageModel.monthKey
                        countUpPlayed: page.pageModel.hasPlayedCountUp
                        onCountUpStarted: page.pageModel.markCountUpPlayed()
                    }

                    Item {
                        width: 1
                        height: page.isWide ? 12 : 0
                    }

                    Grid {
                        id: columns

                        readonly property real columnWidth: page.isWide ? (content.width - 40) / 2 : content.width
                        readonly property bool hasAttention: page.pageModel.attentionTitle !== ""

                        columns: page.isWide ? 2 : 1
                        columnSpacing: _metrics.columnGap

                        Column {
                            id: leftColumn

                            width: columns.columnWidth

                            // Each section is made once the page's first frame is on its way
                            // (see _private), in its place in the column.
                            OptionalChild {
                                active: _private.buildsSections

                                DashboardAttentionSection {
                                    visible: columns.hasAttention
                                    width: leftColumn.width
                                    title: page.pageModel.attentionTitle
                                    topPadding: page.isWide ? Kit.spacingInline : Kit.listSectionTopPadding
                                    model: page.pageModel.attention
                                    onOpened: (row) => page.pageModel.openAttention(row)
                                }
                            }

                            OptionalChild {
                                active: _private.buildsSections

                                DashboardUpcomingSection {
                                    width: leftColumn.width
                                    topPadding: page.isWide && !columns.hasAttention ? Kit.spacingInline : Kit.listSectionTopPadding
                                    trailingText: page.pageModel.upcomingTotalText
                                    message: page.pageModel.upcomingMessage
                                    isLoading: page.pageModel.isUpcomingLoading
                                    model: page.pageModel.upcoming
                                    onActionTriggered: page.pageModel.sectionRequested("recurring")
                                    onRowActivated: page.pageModel.sectionRequested("recurring")
                                }
                            }

                            OptionalChild {
                                active: _private.buildsSections

                                DashboardRecentSection {
                                    width: leftColumn.width
                                    message: page.pageModel.recentMessage
                                    isLoading: page.pageModel.isRecentLoading
                                    model: page.pageModel.recent
                                    onActionTriggered: page.pageModel.sectionRequested("transactions")
                                    onRowActivated: page.pageModel.sectionRequested("transactions")
                                }
                            }
                        }

                        Column {
                            id: rightColumn

                            width: columns.columnWidth

                            OptionalChild {
                                active: _private.buildsSections

                                DashboardSpendingSection {
                                    width: rightColumn.width
                                    topPadding: page.isWide ? Kit.spacingInline : Kit.listSectionTopPadding
                                    message: page.pageModel.spendingMessage
                                    isLoading: !page.pageModel.isSpendingLoaded
                                    model: page.pageModel.spending
                                    onActionTriggered: page.pageModel.sectionRequested("categories")
                                    onOpened: (row) => page.pageModel.openSpending(row)
                                }
                            }

                            OptionalChild {
                                active: _private.buildsSections

                                DashboardSavingsSection {
                                    width: rightColumn.width
                                    topPadding: Kit.listSectionTopPadding
                                    values: page.pageModel.savings
                                    goalsModel: page.pageModel.savingsGoals
                                    onSavingsRequested: page.pageModel.sectionRequested("savings")
                                    onGoalOpened: (row) => page.pageModel.openSavingsGoal(row)
                                }
                            }

                            OptionalChild {
                                active: _private.buildsSections

                                DashboardDebtSection {
                                    visible: page.pageModel.hasDebtSection
                                    width: rightColumn.width
                                    title: page.pageModel.debtSectionTitle
                                    isEmpty: page.pageModel.isDebtSectionEmpty
                                    model: page.pageModel.debtRows
                                    onActionTriggered: page.pageModel.sectionRequested("debt")
                                    onOpened: (row) => page.pageModel.openDebtRow(row)
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The budget draft's side panel.
    DashboardDraftPanel {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.right: parent.right
        width: Math.min(520, page.width)
        isOpen: _private.isShowingBudgetDraft
        sheetModel: _private.sheetModel
        onCloseRequested: _private.closeBudgetDraft()
    }
}
