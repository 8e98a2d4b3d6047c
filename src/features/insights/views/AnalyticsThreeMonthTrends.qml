pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// "Trends · 3 months": net worth (opening the accounts) beside investments (opening the
// investments page), a hairline between them when both are there; absent with neither.
PageSection {
    id: section

    required property AnalyticsTrendsSectionModel model

    signal accountsOpened()
    signal investmentsOpened()

    visible: section.model.shown
    title: section.model.title
    topPadding: AnalyticsMetrics.sectionTopPadding

    RowLayout {
        width: section.width
        spacing: 0

        AnalyticsTrendStatBlock {
            objectName: "trendNetWorth"
            visible: section.model.netWorth.present
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: section.model.bothShown ? AnalyticsMetrics.trendFigureTrailingGap : 0
            figure: section.model.netWorth
            onClicked: section.accountsOpened()
        }

        AnalyticsTrendStatBlock {
            id: investments

            objectName: "trendInvestments"
            visible: section.model.investments.present
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: section.model.bothShown ? AnalyticsMetrics.trendFigureLeadingGap : 0
            figure: section.model.investments
            onClicked: section.investmentsOpened()

            Rectangle {
                objectName: "trendDivider"
                visible: section.model.bothShown
                x: -AnalyticsMetrics.trendFigureLeadingGap
                width: PageMetrics.rowDividerHeight
                height: investments.height
                color: Theme.page.divider
            }
        }
    }
}
