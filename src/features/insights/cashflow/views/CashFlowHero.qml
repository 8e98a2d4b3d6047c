pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The card at the top of the cash-flow page: the month and its status, the net as a counting
// figure, money in against money out, the estimate note and the comparison line. Read as one
// element: "This month, kept so far".
PageHeroCard {
    id: hero

    required property CashFlowHeroModel model

    readonly property color figureColor: {
        switch (hero.model.values.figureTone) {
        case CashFlowHeroStyle.Gain: return Theme.page.toneColor(PageTone.Positive);
        case CashFlowHeroStyle.Loss: return Theme.page.toneColor(PageTone.Negative);
        default: return Theme.page.ink;
        }
    }
    readonly property font figureFont: Theme.tracked(
        Theme.displayFontSized(Theme.Title2, CashFlowMetrics.heroFigureSize / PageMetrics.displayDrawnScale,
                               Font.DemiBold, true),
        CashFlowMetrics.heroFigureTracking)

    function segmentFont(kind: int): font {
        const size = CashFlowMetrics.heroComparisonSize / PageMetrics.displayDrawnScale;
        switch (kind) {
        case CashFlowHeroStyle.Amount: return Theme.displayFontSized(Theme.Title2, size, Font.Normal, false);
        case CashFlowHeroStyle.GainChange:
        case CashFlowHeroStyle.LossChange: return Theme.displayFontSized(Theme.Title2, size, Font.Bold, false);
        default: return Theme.manrope(CashFlowMetrics.heroComparisonSize, Font.Normal);
        }
    }

    function segmentColor(kind: int): color {
        switch (kind) {
        case CashFlowHeroStyle.Amount: return Theme.page.ink;
        case CashFlowHeroStyle.GainChange: return Theme.page.toneColor(PageTone.Positive);
        case CashFlowHeroStyle.LossChange: return Theme.page.toneColor(PageTone.Negative);
        default: return Theme.page.tertiaryText;
        }
    }

    objectName: "cash-flow-hero"
    Accessible.role: Accessible.Grouping
    Accessible.name: hero.model.values.accessibleLabel

    Column {
        id: card

        width: parent.width
        spacing: CashFlowMetrics.heroSpacing

        Item {
            width: card.width
            implicitHeight: headline.implicitHeight

            Text {
                id: headline

                objectName: "cashFlowHeroHeadline"
                width: parent.width - (estimateTag.visible ? estimateTag.width + Kit.rowSpacing : 0)
                text: hero.model.values.headline
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                font: Theme.tracked(Theme.manrope(CashFlowMetrics.heroTitleSize, Font.ExtraBold),
                                    CashFlowMetrics.heroTitleTracking)
                color: Theme.page.secondaryText
            }

            Text {
                id: estimateTag

                objectName: "cashFlowHeroEstimateTag"
                visible: hero.model.values.isEstimate
                anchors.right: parent.right
                anchors.baseline: headline.baseline
                text: qsTr("ESTIMATE")
                textFormat: Text.PlainText
                font: Theme.tracked(Theme.manrope(CashFlowMetrics.heroTitleSize, Font.ExtraBold),
                                    CashFlowMetrics.heroEstimateTracking)
                color: Theme.page.toneColor(PageTone.Warning)
            }
        }

        Row {
            width: card.width

            Text {
                id: approximate

                objectName: "cashFlowHeroApproximate"
                visible: hero.model.values.isEstimate
                anchors.verticalCenter: parent.verticalCenter
                text: "\u2248 "
                textFormat: Text.PlainText
                font: hero.figureFont
                color: hero.figureColor
            }

            PageTweenedMoney {
                objectName: "cashFlowHeroFigure"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, card.width - (approximate.visible ? approximate.width : 0))
                value: hero.model.values.figureValue
                moneyStyle: PageMoneyStyle.Full
                maximumLineCount: 1
                elide: Text.ElideRight
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * CashFlowMetrics.heroFigureMinimumScale
                font: hero.figureFont
                color: hero.figureColor
            }
        }

        Text {
            objectName: "cashFlowHeroNoActivity"
            visible: hero.model.values.noActivity
            width: card.width
            text: hero.model.values.noActivityText
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(CashFlowMetrics.heroTextSize, Font.Normal)
            color: Theme.page.secondaryText
        }

        Column {
            objectName: "cashFlowHeroBars"
            visible: !hero.model.values.noActivity
            width: card.width
            spacing: CashFlowMetrics.heroBarsSpacing

            CashFlowHeroBarRow {
                objectName: "cashFlowHeroIn"
                width: card.width
                model: hero.model
                label: qsTr("In")
                amount: hero.model.values.income
                fraction: hero.model.values.inFraction
                barColor: Theme.page.toneFillColor(PageTone.Positive)
                barLabel: hero.model.values.inAccessibleLabel
            }

            CashFlowHeroBarRow {
                objectName: "cashFlowHeroOut"
                width: card.width
                model: hero.model
                label: qsTr("Out")
                amount: hero.model.values.spend
                fraction: hero.model.values.outFraction
                barColor: DesktopControls.withOpacity(Theme.page.toneFillColor(PageTone.Negative),
                                                      CashFlowMetrics.heroOutBarOpacity)
                barLabel: hero.model.values.outAccessibleLabel
            }
        }

        Text {
            objectName: "cashFlowHeroEstimateNote"
            visible: hero.model.values.isEstimate
            width: card.width
            text: hero.model.values.estimateNote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font: Theme.manrope(CashFlowMetrics.heroNoteSize, Font.Normal)
            color: Theme.page.secondaryText
        }

        Flow {
            objectName: "cashFlowHeroComparison"
            visible: hero.model.values.comparisonSegments.length > 0
            width: card.width
            Accessible.role: Accessible.StaticText
            Accessible.name: hero.model.values.comparisonText

            Repeater {
                model: hero.model.values.comparisonSegments

                Text {
                    required property var modelData

                    text: modelData.text
                    textFormat: Text.PlainText
                    font: hero.segmentFont(modelData.kind)
                    color: hero.segmentColor(modelData.kind)
                    Accessible.ignored: true
                }
            }
        }
    }
}
