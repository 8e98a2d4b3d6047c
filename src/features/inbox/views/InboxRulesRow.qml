pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// "Categorization rules" under a hairline: a row that opens the rules editor, with the number of
// rules when there are any. Its hover fill reaches past the texts, which line up with the text
// above.
Item {
    id: root

    // The number of rules as text; empty for none.
    required property string countText

    signal activated()

    implicitHeight: hairline.height + InboxPageMetrics.rulesRowTopGap + button.height

    Rectangle {
        id: hairline

        width: root.width
        height: InboxPageMetrics.hairlineHeight
        color: Theme.page.hairline
    }

    Item {
        id: button

        objectName: "inbox-rules-row"
        x: -InboxPageMetrics.rulesRowInset
        y: hairline.height + InboxPageMetrics.rulesRowTopGap
        width: root.width + 2 * InboxPageMetrics.rulesRowInset
        height: Math.max(InboxPageMetrics.rulesRowMinHeight, label.implicitHeight)
        Accessible.role: Accessible.Button
        Accessible.name: root.countText === "" ? title.text : title.text + ", " + root.countText
        Accessible.onPressAction: root.activated()

        Rectangle {
            objectName: "inbox-rules-row-hover"
            anchors.fill: parent
            radius: InboxPageMetrics.rulesRowRadius
            color: Theme.page.wash
            visible: hover.hovered
        }

        HoverHandler {
            id: hover
        }

        TapHandler {
            onTapped: root.activated()
        }

        Row {
            id: label

            x: InboxPageMetrics.rulesRowInset
            width: button.width - 2 * InboxPageMetrics.rulesRowInset
            anchors.verticalCenter: parent.verticalCenter
            spacing: Kit.rowSpacing

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "list-filter"
                size: InboxPageMetrics.rulesRowIconSize
                color: Theme.page.accent
                Accessible.ignored: true
            }

            Text {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                width: label.width - InboxPageMetrics.rulesRowIconSize - InboxPageMetrics.rulesRowChevronSize
                       - (count.visible ? count.width + Kit.rowSpacing : 0)
                       - 2 * Kit.rowSpacing
                text: qsTr("Categorization rules")
                textFormat: Text.PlainText
                maximumLineCount: 1
                elide: Text.ElideRight
                color: Theme.page.ink
                font: Theme.manrope(InboxPageMetrics.rulesRowTitleSize, Font.DemiBold)
                Accessible.ignored: true
            }

            Text {
                id: count

                objectName: "inbox-rules-count"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.countText !== ""
                text: root.countText
                textFormat: Text.PlainText
                color: Theme.page.toneColor(PageTone.Muted)
                font: Theme.displayFontSized(Theme.Title2, InboxPageMetrics.rulesRowCountSize / PageMetrics.displayDrawnScale,
                                             Font.Normal, true)
                Accessible.ignored: true
            }

            LucideIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron-right"
                size: InboxPageMetrics.rulesRowChevronSize
                color: Theme.page.toneColor(PageTone.Muted)
                Accessible.ignored: true
            }
        }
    }
}
