pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Dashboard

// The safe-to-spend card: the month label, the figure (a pulsing bar while loading), the
// status line, the share of the budget used and the burn-down chart underneath.
Item {
    id: hero

    property int heroState: DashboardPageModel.HeroLoading
    property real amount: 0
    property string suffix
    property int tone: PageTone.Muted
    property string accessibleAmountLabel
    property string monthBudgetLabel
    property string statusLine
    property bool hasBudgetStats: false
    property bool hasBudget: false
    property string percentUsedText
    property string budgetUsedText
    property bool hasChart: false
    property var chartPoints: []
    property real chartBudget: 0
    property int day: 1
    property int daysInMonth: 30
    property string monthKey
    property bool countUpPlayed: false

    signal countUpStarted()

    objectName: "safe-to-spend-hero"
    implicitHeight: column.implicitHeight + 48
    Accessible.role: Accessible.Grouping
    Accessible.name: monthBudgetLabel

    // Sizes only this view uses.
    QtObject {
        id: _metrics

        readonly property real contentSpacing: 14
    }

    PageHeroSurface {
        anchors.fill: parent
    }

    Column {
        id: column

        x: 24
        y: 24
        width: hero.width - 48
        spacing: _metrics.contentSpacing

        Item {
            id: figureRow

            // A narrow card (a panel open beside the page) has no room for the share beside the
            // figure: it goes under the status line instead of over the figure.
            readonly property bool stacked: stats.visible
                && figureColumn.implicitWidth + Kit.spacingBlock + stats.implicitWidth > width

            width: column.width
            height: stacked ? figureColumn.implicitHeight + Kit.spacingGroup + stats.implicitHeight
                            : Math.max(figureColumn.implicitHeight, stats.visible ? stats.implicitHeight + 4 : 0)

            Column {
                id: figureColumn

                y: figureRow.stacked ? 0 : figureRow.height - height
                spacing: Kit.spacingLabel

                Text {
                    objectName: "heroMonthLabel"
                    text: hero.monthBudgetLabel.toUpperCase()
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.secondaryText
                    font: Theme.tracked(Theme.manrope(11, Font.Black), 1.6)
                }

                Item {
                    width: hero.heroState === DashboardPageModel.HeroLoading ? 220 : figureLoader.implicitWidth
                    height: 59

                    Rectangle {
                        id: loadingBar

                        objectName: "hero-amount-loading"
                        visible: hero.heroState === DashboardPageModel.HeroLoading
                        anchors.verticalCenter: parent.verticalCenter
                        width: 220
                        height: 45
                        radius: Kit.iconBadgeRadius
                        color: Theme.page.track
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Loading this month's budget")

                        PagePulse {
                            target: loadingBar
                            low: 0.55
                            duration: 1.4
                        }
                    }

                    HeroCountUp {
                        id: figureLoader

                        objectName: "heroCountUp"
                        height: parent.height
                        visible: ready
                        ready: hero.heroState !== DashboardPageModel.HeroLoading
                        target: hero.amount
                        suffix: hero.suffix
                        color: Theme.page.toneColor(hero.tone)
                        played: hero.countUpPlayed
                        Accessible.role: Accessible.StaticText
                        Accessible.name: hero.accessibleAmountLabel
                        onCountUpStarted: hero.countUpStarted()
                    }
                }

                Text {
                    objectName: "heroStatusLine"
                    text: hero.statusLine
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.secondaryText
                    font: Theme.manrope(13, Font.Medium)
                }
            }

            Column {
                id: stats

                visible: hero.hasBudgetStats
                x: figureRow.stacked ? 0 : figureRow.width - width
                y: figureRow.stacked ? figureColumn.implicitHeight + Kit.spacingGroup
                                     : figureRow.height - height - Kit.spacingList
                spacing: Kit.spacingLine

                Text {
                    objectName: "heroPercentUsed"
                    visible: hero.hasBudget
                    x: figureRow.stacked ? 0 : stats.width - width
                    text: hero.percentUsedText
                    textFormat: Text.PlainText
                    color: Theme.page.ink
                    font: Theme.displayFontSized(Theme.Title2, 22 / PageMetrics.displayDrawnScale, Font.Bold, true)
                }

                Text {
                    objectName: "heroBudgetUsed"
                    x: figureRow.stacked ? 0 : stats.width - width
                    text: hero.budgetUsedText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.mutedBodyText
                    font: Theme.manrope(12, Font.Medium)
                }
            }
        }

        DashboardHeroChart {
            width: column.width
            hasChart: hero.hasChart
            points: hero.chartPoints
            budget: hero.chartBudget
            day: hero.day
            daysInMonth: hero.daysInMonth
            monthKey: hero.monthKey
        }
    }
}
