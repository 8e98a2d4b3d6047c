pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Trends · 3 months": net worth (opening the accounts) beside investments (opening the
// investments page), a hairline between them when both are there; absent with neither.
PageSection {
    id: section

    required property AnalyticsTrendsSectionModel model

    signal accountsOpened()
    signal investmentsOpened()

    visible: section.model.values.shown
    title: section.model.values.title
    topPadding: Kit.sectionTopPadding

    // Each figure takes half the row with its gap when both are shown, else the whole row.
    Item {
        id: figures

        readonly property real half: figures.width / 2

        width: section.width
        implicitHeight: Math.max(netWorth.visible ? netWorth.implicitHeight : 0,
                                 investments.visible ? investments.implicitHeight : 0)

        AnalyticsTrendStatBlock {
            id: netWorth

            objectName: "trendNetWorth"
            visible: section.model.netWorth.values.present
            width: section.model.values.bothShown ? figures.half - AnalyticsMetrics.trendFigureTrailingGap : figures.width
            figure: section.model.netWorth
            onClicked: section.accountsOpened()
        }

        AnalyticsTrendStatBlock {
            id: investments

            objectName: "trendInvestments"
            visible: section.model.investments.values.present
            x: section.model.values.bothShown ? figures.half + AnalyticsMetrics.trendFigureLeadingGap : 0
            width: section.model.values.bothShown ? figures.half - AnalyticsMetrics.trendFigureLeadingGap : figures.width
            figure: section.model.investments
            onClicked: section.investmentsOpened()

            Rectangle {
                objectName: "trendDivider"
                visible: section.model.values.bothShown
                x: -AnalyticsMetrics.trendFigureLeadingGap
                width: PageMetrics.rowDividerHeight
                height: investments.height
                color: Theme.page.divider
            }
        }
    }
}
