pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Recurring

// The card at the top of the recurring page: the monthly spend and income of the tracked series,
// the bar and legend by kind, and how many are tracked and stale.
HeroCard {
    id: hero

    required property RecurringHeroModel model

    readonly property font statusFont: Theme.displayFontSized(Theme.Title2,
        RecurringMetrics.legendTextSize / RecurringMetrics.displayDrawnScale, Font.Normal, true)

    objectName: "recurring-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Recurring per month")

    Column {
        width: hero.width - 2 * Kit.heroPadding
        spacing: RecurringMetrics.heroSpacing

        Item {
            width: parent.width
            height: Math.max(spend.implicitHeight, income.implicitHeight)

            PageHeroStat {
                id: spend

                objectName: "recurring-hero-spend"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: (parent.width - RecurringMetrics.heroStatsSpacing) * 0.6
                label: qsTr("Spend / mo")
                value: hero.model.values.spendText
                color: Theme.page.ink
            }

            PageHeroStat {
                id: income

                objectName: "recurring-hero-income"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: (parent.width - RecurringMetrics.heroStatsSpacing) * 0.4
                label: qsTr("Income / mo")
                value: hero.model.values.incomeText
                size: PageHeroStat.Size.Medium
                alignment: Qt.AlignRight
                color: Theme.page.toneColor(hero.model.values.incomeTone)
            }
        }

        RecurringStackedBar {
            visible: hero.model.values.hasSegments
            width: parent.width
            model: hero.model
        }

        LegendFlowLayout {
            objectName: "recurring-legend"
            width: parent.width
            spacing: RecurringMetrics.legendSpacing
            lineSpacing: RecurringMetrics.legendLineSpacing

            Repeater {
                model: hero.model.entries

                RecurringLegendEntry {}
            }

            Row {
                objectName: "recurring-hero-status"
                Accessible.role: Accessible.StaticText
                Accessible.name: hero.model.values.trackedText + hero.model.values.staleText

                Text {
                    text: hero.model.values.trackedText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.secondaryText
                    font: hero.statusFont
                    Accessible.ignored: true
                }

                Text {
                    objectName: "recurring-hero-stale"
                    visible: hero.model.values.staleText.length > 0
                    text: hero.model.values.staleText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.page.toneColor(PageTone.Warning)
                    font: hero.statusFont
                    Accessible.ignored: true
                }
            }
        }
    }
}
