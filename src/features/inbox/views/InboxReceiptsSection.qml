pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// "Cleared this visit": what the visit cleared, newest first, each row fading in as it rises
// into its place.
PageSection {
    id: section

    required property InboxPageModel model

    objectName: "receipt-trail"
    title: qsTr("Cleared this visit")
    topPadding: Kit.sectionTopPadding

    ListView {
        id: list

        width: section.width
        height: contentHeight
        interactive: false
        model: section.model.receipts

        // A new row rises into its place from a few points below as it fades in; a removed one
        // sinks out the same way.
        add: Transition {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                property: "y"
                from: ViewTransition.destination.y + InboxPageMetrics.receiptRise
                duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                easing.type: Easing.OutQuad
            }
        }
        remove: Transition {
            NumberAnimation {
                property: "opacity"
                to: 0
                duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                easing.type: Easing.OutQuad
            }
            NumberAnimation {
                property: "y"
                to: ViewTransition.item ? ViewTransition.item.y + InboxPageMetrics.receiptRise : 0
                duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                easing.type: Easing.OutQuad
            }
        }
        displaced: Transition {
            NumberAnimation {
                property: "y"
                duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                easing.type: Easing.OutQuad
            }
        }

        delegate: Item {
            id: entry

            required property string receiptId
            required property string name
            required property string note
            required property string icon
            required property int tone
            required property string amountText
            required property bool isPositive
            required property bool showsDivider

            objectName: "inbox-receipt-" + entry.receiptId
            width: list.width
            height: row.height

            PageRow {
                id: row

                width: entry.width
                title: entry.name
                subtitle: entry.note
                trailingText: entry.amountText
                trailingColor: entry.isPositive ? Theme.page.toneColor(PageTone.Positive) : Theme.page.ink
                showsDivider: entry.showsDivider
                leading: PageRowIcon {
                    lucide: entry.icon
                    tone: entry.tone
                }
            }
        }
    }
}
