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

        delegate: PageRow {
            id: signalRow

            required property string key
            required property string title
            required property string subtitle
            required property int tone
            required property string value
            required property int valueStyle
            required property string trailingSubtitle
            required property bool opensCategories
            required property bool showsDivider

            objectName: "trendSignal-" + signalRow.key
            width: section.width
            interactive: signalRow.opensCategories
            chevron: signalRow.opensCategories
            trailingText: signalRow.value
            trailingColor: signalRow.valueStyle === TrendSignalsModel.Toned ? Theme.page.toneColor(signalRow.tone)
                                                                            : Theme.page.ink
            trailingSubtitleText: signalRow.trailingSubtitle
            trailingSubtitleColor: Theme.page.tertiaryText
            leading: AnalyticsStatusDot {
                tone: signalRow.tone
            }
            onActivated: section.model.activate(signalRow.key)
        }
    }
}
