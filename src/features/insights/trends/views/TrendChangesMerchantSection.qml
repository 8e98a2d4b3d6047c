pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "Merchants": the Up, Down and New pills with the sizes of their whole lists, then the chosen
// list's first rows, or its empty row.
PageSection {
    id: section

    required property TrendChangesModel model

    objectName: "trends-merchant-changes"
    title: qsTr("Merchants")
    topPadding: TrendsMetrics.changesTopPadding

    PageFilterPillGroup {
        objectName: "trendsMerchantPills"
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Merchant changes")

        PageFilterPill {
            objectName: "trendsMerchantUp"
            text: qsTr("Up")
            count: section.model.upCount
            tone: PageTone.Warning
            isSelected: section.model.merchantView === TrendChangesModel.Up
            onClicked: section.model.chooseMerchantView(TrendChangesModel.Up)
        }

        PageFilterPill {
            objectName: "trendsMerchantDown"
            text: qsTr("Down")
            count: section.model.downCount
            tone: PageTone.Positive
            isSelected: section.model.merchantView === TrendChangesModel.Down
            onClicked: section.model.chooseMerchantView(TrendChangesModel.Down)
        }

        PageFilterPill {
            objectName: "trendsMerchantNew"
            text: qsTr("New")
            count: section.model.newCount
            tone: PageTone.Muted
            isSelected: section.model.merchantView === TrendChangesModel.New
            onClicked: section.model.chooseMerchantView(TrendChangesModel.New)
        }
    }

    Repeater {
        model: section.model.merchantRows

        Item {
            id: entry

            required property string key
            required property int kind
            required property string title
            required property string subtitle
            required property string valueText
            required property bool toned
            required property int tone
            required property bool showsDivider

            objectName: "trendsMerchantRow-" + entry.key
            width: section.width
            implicitHeight: merchantRow.implicitHeight

            PageRow {
                id: merchantRow

                width: parent.width
                title: entry.title
                subtitle: entry.subtitle
                trailingText: entry.valueText
                trailingFont: Theme.displayFontSized(Theme.Title2,
                    PageMetrics.rowTrailingSize / PageMetrics.displayDrawnScale,
                    entry.toned ? Font.Bold : Font.Normal, true)
                trailingColor: entry.toned ? Theme.page.toneColor(entry.tone) : Theme.page.ink
                showsDivider: entry.showsDivider
            }
        }
    }
}
