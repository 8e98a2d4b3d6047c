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
    topPadding: InboxPageMetrics.sectionTopPadding

    Repeater {
        model: section.model.receipts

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
            width: section.width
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

            // A new row rises from a few points below its place as it fades in.
            transform: Translate {
                id: rise
            }

            Component.onCompleted: entrance.start()

            ParallelAnimation {
                id: entrance

                NumberAnimation {
                    target: entry
                    property: "opacity"
                    from: 0
                    to: 1
                    duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                    easing.type: Easing.OutQuad
                }
                NumberAnimation {
                    target: rise
                    property: "y"
                    from: InboxPageMetrics.receiptRise
                    to: 0
                    duration: Theme.reduceMotion ? 0 : InboxPageMetrics.receiptDuration
                    easing.type: Easing.OutQuad
                }
            }
        }
    }
}
