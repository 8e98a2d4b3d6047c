pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Insights

// The store's failure text and "Try again".
Column {
    id: notice

    required property AnalyticsPageModel model

    objectName: "analytics-failure"
    spacing: AnalyticsPageMetrics.failureSpacing
    topPadding: AnalyticsPageMetrics.failureVerticalPadding
    bottomPadding: AnalyticsPageMetrics.failureVerticalPadding

    Text {
        width: notice.width
        text: notice.model.failureMessage
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: Theme.manrope(AnalyticsPageMetrics.failureTextSize, Font.Normal)
        color: Theme.page.tertiaryText
    }

    PageLinkButton {
        objectName: "analytics-retry"
        text: notice.model.retryLabel
        size: AnalyticsPageMetrics.retrySize
        weight: Font.ExtraBold
        onClicked: notice.model.retry()
    }
}
