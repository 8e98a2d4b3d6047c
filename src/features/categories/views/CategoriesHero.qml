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
                label: hero.model.values.spentLabel
                value: hero.model.values.spentText
            }

            PageHeroStat {
                id: budgeted

                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width * 0.35
                label: qsTr("Budgeted")
                value: hero.model.values.budgetText
                size: PageHeroStat.Size.Medium
                alignment: Qt.AlignRight
                color: hero.model.values.hasBudget ? Theme.textPrimary : CategoriesPalette.mutedInk
            }
        }

        PagePaceBar {
            objectName: "categories-hero-pace"
            width: parent.width
            isHero: true
            value: hero.model.values.paceFraction
            max: 1
            tone: hero.model.values.paceTone
            today: hero.model.values.today
            trackColor: CategoriesPalette.neutralFill
            fillColor: CategoriesPalette.toneFill(hero.model.values.paceTone)
            tickColor: CategoriesPalette.todayTick
            label: qsTr("Budget pace")
            valueText: hero.model.values.paceAccessibilityValue
        }

        Item {
            width: parent.width
            height: left.implicitHeight

            Row {
                id: left

                anchors.left: parent.left

                Text {
                    visible: hero.model.values.hasBudget && text.length > 0
                    text: hero.model.values.leftLead
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: CategoriesPalette.textSecondary
                }

                Text {
                    visible: hero.model.values.hasBudget
                    text: hero.model.values.leftAmount
                    textFormat: Text.PlainText
                    font: hero.figureBold
                    color: hero.model.values.isOver ? CategoriesPalette.negativeInk : Theme.textPrimary
                }

                Text {
                    text: hero.model.values.leftText
                    textFormat: Text.PlainText
                    font: hero.lineFont
                    color: CategoriesPalette.textSecondary
                }
            }

            Row {
                anchors.right: parent.right

                Text {
                    text: hero.model.values.countText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.textSecondary
                }

                Text {
                    visible: hero.model.values.overCountText.length > 0
                    text: " \u00B7 "
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.textSecondary
                }

                Text {
                    visible: hero.model.values.overCountText.length > 0 && text.length > 0
                    text: hero.model.values.overLead
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.textSecondary
                }

                Text {
                    visible: hero.model.values.overCountText.length > 0
                    text: hero.model.values.overCountText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.negativeInk
                }

                Text {
                    visible: hero.model.values.overCountText.length > 0
                    text: hero.model.values.overTail
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.textSecondary
                }

                Text {
                    text: hero.model.values.onTrackText
                    textFormat: Text.PlainText
                    font: hero.figureRegular
                    color: CategoriesPalette.textSecondary
                }
            }
        }

        Column {
            visible: hero.model.values.hasScopeTotals
            width: parent.width
            topPadding: CategoriesMetrics.heroScopeTopPadding

            Rectangle {
                width: parent.width
                height: Kit.hairlineWidth
                color: CategoriesPalette.hairline
            }

            Row {
                spacing: CategoriesMetrics.heroScopeSpacing

                Repeater {
                    model: [
                        {"label": qsTr("Our budget"), "spent": hero.model.values.jointSpentText, "budget": hero.model.values.jointBudgetText},
                        {"label": qsTr("My budget"), "spent": hero.model.values.personalSpentText, "budget": hero.model.values.personalBudgetText}
                    ]

                    Row {
                        id: scope

                        required property var modelData

                        Text {
                            text: scope.modelData.label + " "
                            textFormat: Text.PlainText
                            font: hero.lineFont
                            color: CategoriesPalette.textSecondary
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
                            color: CategoriesPalette.textSecondary
                        }
                    }
                }
            }
        }
    }
}
