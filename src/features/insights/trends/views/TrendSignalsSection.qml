pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// "<Month> so far": the six signal rows, each with its tone dot; the over-budget and unbudgeted
// rows open the categories page.
PageSection {
    id: section

    required property TrendSignalsModel model

    objectName: "trendSignalsSection"
    title: section.model.title
    topPadding: TrendsMetrics.signalsTopPadding

    Repeater {
        model: section.model.rows

        // The roles share names with the row's own properties, so the row sits inside.
        delegate: Item {
            id: signal

            required property string key
            required property string title
            required property string subtitle
            required property int tone
            required property string value
            required property int valueStyle
            required property string trailingSubtitle
            required property bool opensCategories
            required property bool showsDivider

            objectName: "trendSignal-" + signal.key
            width: section.width
            height: row.implicitHeight

            PageRow {
                id: row

                width: parent.width
                height: parent.height
                title: signal.title
                subtitle: signal.subtitle
                interactive: signal.opensCategories
                chevron: signal.opensCategories
                showsDivider: signal.showsDivider
                trailingText: signal.value
                trailingColor: signal.valueStyle === TrendSignalsModel.Toned ? Theme.page.toneColor(signal.tone)
                                                                             : Theme.page.ink
                trailingSubtitleText: signal.trailingSubtitle
                trailingSubtitleColor: Theme.page.tertiaryText
                leading: AnalyticsStatusDot {
                    tone: signal.tone
                }
                onActivated: section.model.activate(signal.key)
            }
        }
    }
}
