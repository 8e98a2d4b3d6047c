pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Upcoming": the recurring items due in the next 30 days with a date badge and the signed
// amount, or one message row while loading or when nothing is due.
PageSection {
    id: section

    property alias model: repeater.model
    property string message
    property bool isLoading: false

    signal rowActivated()

    objectName: "upcoming-recurring"
    title: qsTr("Upcoming")
    actionLabel: qsTr("View all")

    PageMessageRow {
        visible: section.message !== ""
        width: section.width
        text: section.message
        weight: section.isLoading ? Font.Normal : Font.Medium
    }

    Repeater {
        id: repeater

        PageRow {
            id: upcomingRow

            required property string itemId
            required property string subtitleTone
            required property string badgeMonth
            required property string badgeDay
            required property string badgeTone
            required property string amountText
            required property string amountTone
            required title
            required subtitle
            required showsDivider

            objectName: "upcoming-" + itemId
            width: section.width
            interactive: true
            subtitleColor: Theme.page.namedColor(subtitleTone)
            trailingText: amountText
            trailingFont: Theme.displayFontSized(Theme.Title2, 15 / PageMetrics.displayDrawnScale, Font.Bold)
            trailingColor: Theme.page.namedColor(amountTone)
            onActivated: section.rowActivated()

            leading: Column {
                width: 36
                Accessible.ignored: true

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: upcomingRow.badgeMonth
                    textFormat: Text.PlainText
                    color: upcomingRow.badgeTone !== "" ? Theme.page.namedColor(upcomingRow.badgeTone)
                                                        : Theme.page.tertiaryText
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 10 / PageMetrics.displayDrawnScale, Font.Bold), 1)
                }

                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: upcomingRow.badgeDay
                    textFormat: Text.PlainText
                    color: upcomingRow.badgeTone !== "" ? Theme.page.namedColor(upcomingRow.badgeTone)
                                                        : Theme.page.ink
                    font: Theme.displayFontSized(Theme.Title2, 17 / PageMetrics.displayDrawnScale, Font.Bold, true)
                }
            }
        }
    }
}
