pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Categories

// The month's spending against the budget: the two figures, the pace bar with today's tick, what
// is left and the counts, and the household's and the member's own totals when budgets are split.
HeroCard {
    id: hero

    required property CategoriesHeroModel model

    readonly property font lineFont: Theme.manrope(CategoriesMetrics.heroLineSize, Font.Normal)
    readonly property font figureBold: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.heroLineSize / CategoriesMetrics.displayDrawnScale,
                                                              Font.Bold, true)
    readonly property font figureRegular: Theme.displayFontSized(Theme.Title2, CategoriesMetrics.heroLineSize / CategoriesMetrics.displayDrawnScale,
                                                                 Font.Normal, true)

    objectName: "categories-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("This month's spending")

    Column {
        width: hero.width - 2 * Kit.heroPadding
        spacing: CategoriesMetrics.heroSpacing

        Item {
            width: parent.width
            height: Math.max(spend.implicitHeight, budgeted.implicitHeight)

            PageHeroStat {
                id: spend

                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: parent.width * 0.6
                label: qsTr("Current spend")
                value: hero.model.spentText
            }

            PageHeroStat {
                id: budgeted

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width * 0.35
                label: qsTr("Budgeted")
                value: hero.model.budgetText
                size: PageHeroStat.Size.Medium
                alignment: Qt.AlignRight
                color: hero.model.hasBudget ? Theme.textPrimary : Theme.categories.mutedInk
            }
        }

        PagePaceBar {
            objectName: "categories-hero-pace"
            width: parent.width
            isHero: true
            value: hero.model.paceFraction
            max: 1
            tone: hero.model.paceTone
            today: hero.model.today
            trackColor: Theme.categories.neutralFill
            fillColor: Theme.categories.toneFill(hero.model.paceTone)
            tickColor: Theme.categories.todayTick
            label: qsTr("Budget pace")
            valueText: hero.model.paceAccessibilityValue
        }

        Item {
            width: parent.width
            height: left.implicitHeight

            Row {
                id: left

                anchors.left: parent.left

                Text {
                    visible: hero.model.hasBudget
                    text: hero.model.leftAmount
                    textFormat: Text.PlainText
                    font: hero.figureBold
                    color: hero.model.isOver ? Theme.categories.negativeInk : Theme.textPrimary
                }

                Text {
                    text: hero.model.leftText
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: Theme.categories.textSecondary
                }
            }

            Row {
                anchors.right: parent.right

                Text {
                    text: hero.model.countText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: Theme.categories.textSecondary
                }

                Text {
                    visible: hero.model.overCountText.length > 0
                    text: " \u00B7 "
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: Theme.categories.textSecondary
                }

                Text {
                    visible: hero.model.overCountText.length > 0
                    text: hero.model.overCountText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: Theme.categories.negativeInk
                }

                Text {
                    visible: hero.model.overCountText.length > 0
                    text: qsTr(" over")
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: Theme.categories.textSecondary
                }

                Text {
                    text: hero.model.onTrackText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: Theme.categories.textSecondary
                }
            }
        }

        Column {
            visible: hero.model.hasScopeTotals
            width: parent.width
            topPadding: CategoriesMetrics.heroScopeTopPadding

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: Theme.categories.hairline
            }

            Row {
                spacing: CategoriesMetrics.heroScopeSpacing

                Repeater {
                    model: [
                        {"label": qsTr("Our budget"), "spent": hero.model.jointSpentText, "budget": hero.model.jointBudgetText},
                        {"label": qsTr("My budget"), "spent": hero.model.personalSpentText, "budget": hero.model.personalBudgetText}
                    ]

                    Row {
                        id: scope

                        required property var modelData

                        Text {
                            text: scope.modelData.label + " "
                            textFormat: Text.PlainText
                            font: hero.lineFont
                            color: Theme.categories.textSecondary
                        }
                        Text {
                            text: scope.modelData.spent
                            textFormat: Text.PlainText
                            font: hero.figureBold
                            color: Theme.textPrimary
                        }
                        Text {
                            text: " / " + scope.modelData.budget
                            textFormat: Text.PlainText
                            font: hero.figureRegular
                            color: Theme.categories.textSecondary
                        }
                    }
                }
            }
        }
    }
}
