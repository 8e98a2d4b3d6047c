pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One recurring item still to come: its due-date badge, name, detail line in its tone and the
// signed amount.
PageRow {
    id: row

    required property string itemTitle
    required property string subtitleText
    required property int subtitleTone
    required property string badgeMonth
    required property string badgeDay
    required property bool overdue
    required property string amountText
    required property bool amountPositive
    required property bool divider

    objectName: "cash-flow-upcoming-row"
    title: row.itemTitle
    subtitle: row.subtitleText
    subtitleColor: row.subtitleTone === PageTone.Muted ? Theme.page.tertiaryText : Theme.page.toneColor(row.subtitleTone)
    trailingText: row.amountText
    trailingColor: row.amountPositive ? Theme.page.positive : Theme.page.ink
    showsDivider: row.divider

    leading: Column {
        objectName: "upcomingDueBadge"
        width: RunwayMetrics.badgeWidth

        Text {
            objectName: "upcomingBadgeMonth"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: row.badgeMonth
            textFormat: Text.PlainText
            font: Theme.tracked(Theme.displayFontSized(Theme.Title2,
                RunwayMetrics.badgeMonthSize / PageMetrics.displayDrawnScale, Font.Bold, true),
                RunwayMetrics.badgeMonthTracking)
            color: row.overdue ? Theme.page.toneColor(PageTone.Warning) : Theme.page.tertiaryText
        }

        Text {
            objectName: "upcomingBadgeDay"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: row.badgeDay
            textFormat: Text.PlainText
            font: Theme.displayFontSized(Theme.Title2, RunwayMetrics.badgeDaySize / PageMetrics.displayDrawnScale,
                                         Font.Bold, true)
            color: row.overdue ? Theme.page.toneColor(PageTone.Warning) : Theme.page.ink
        }
    }
}
