pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui
import Fenlark.Insights

// The card at the top of the overview: what was spent (or is planned), how that stands against
// the budget, the pace in one sentence, the spend stack, the projection note and the
// comparison with the usual month and the on-budget streak.
PageHeroCard {
    id: hero

    required property AnalyticsHeroModel model

    function figureColor(which: int): color {
        switch (which) {
        case AnalyticsFigureColor.Positive: return Theme.page.toneColor(PageTone.Positive);
        case AnalyticsFigureColor.Negative: return Theme.page.toneColor(PageTone.Negative);
        case AnalyticsFigureColor.Warning: return Theme.page.toneColor(PageTone.Warning);
        default: return Theme.page.ink;
        }
    }

    objectName: "analytics-pace-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: hero.model.values.accessibleLabel

    Column {
        id: card

        width: parent.width
        spacing: AnalyticsMetrics.heroSpacing

        Item {
            id: topRow

            width: card.width
            implicitHeight: Math.max(left.implicitHeight, right.visible ? right.y + right.implicitHeight : 0)

            AnalyticsHeroStat {
                id: left

                objectName: "heroLeft"
                width: Math.min(implicitWidth,
                                topRow.width - (right.visible ? right.width + AnalyticsMetrics.heroTopRowSpacing : 0))
                label: hero.model.values.leftLabel
                amount: hero.model.values.leftAmount
                figureColor: Theme.page.ink
                large: true
            }

            AnalyticsHeroStat {
                id: right

                objectName: "heroRight"
                visible: hero.model.values.hasRight
                anchors.right: parent.right
                y: AnalyticsMetrics.heroRightTopPadding
                width: implicitWidth
                alignment: Qt.AlignRight
                label: hero.model.values.rightLabel
                amount: hero.model.values.rightAmount
                animated: hero.model.values.rightAnimated
                moneyStyle: hero.model.values.rightStyle
                text: hero.model.values.rightText
                figureColor: hero.figureColor(hero.model.values.rightColor)
            }
        }

        // The pace sentence; its lead figure, when there is one, is a bold run in its tone.
        Text {
            objectName: "heroSentence"
            width: card.width
            text: hero.model.sentenceMarkup(hero.figureColor(hero.model.values.leadColor), leadFont)
            textFormat: Text.RichText
            wrapMode: Text.WordWrap
            font: Theme.manrope(AnalyticsMetrics.heroSentenceSize, Font.Normal)
            color: Theme.page.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: hero.model.values.spokenSentence

            readonly property font leadFont: Theme.displayFontSized(Theme.Title2,
                AnalyticsMetrics.heroLeadSize / PageMetrics.displayDrawnScale, Font.Bold, false)
        }

        AnalyticsSpendStack {
            visible: hero.model.values.showsStack
            width: card.width
            hero: hero.model
        }

        Text {
            objectName: "heroProjectionNote"
            visible: hero.model.values.projectionNote !== ""
            width: card.width
            text: hero.model.values.projectionNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(AnalyticsMetrics.heroNoteSize, Font.Normal)
            color: Theme.page.tertiaryText
        }

        Item {
            objectName: "heroComparison"
            visible: hero.model.values.showsComparison
            width: card.width
            implicitHeight: AnalyticsMetrics.comparisonTopPadding + blocks.implicitHeight

            Rectangle {
                width: parent.width
                height: PageMetrics.rowDividerHeight
                color: Theme.page.divider
            }

            RowLayout {
                id: blocks

                y: AnalyticsMetrics.comparisonTopPadding
                width: parent.width
                spacing: AnalyticsMetrics.comparisonSpacing

                AnalyticsHeroStatBlock {
                    objectName: "analytics-vs-usual"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    title: hero.model.values.usualTitle
                    value: hero.model.values.usualValue
                    valueColor: hero.figureColor(hero.model.values.usualColor)
                    note: hero.model.values.usualNote
                }

                AnalyticsHeroStatBlock {
                    objectName: "analytics-streak"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.alignment: Qt.AlignTop
                    title: hero.model.values.streakTitle
                    value: hero.model.values.streakValue
                    valueColor: Theme.page.ink
                    note: hero.model.values.streakNote
                }
            }
        }
    }
}
