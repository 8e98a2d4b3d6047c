pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Recurring

// One entry of the treemap's "Too small to see:" line, a delegate of its entries: the name, the
// amount and a stale dot, bold and in the strong ink when selected, underlined under the
// pointer; a comma after every entry but the last.
Row {
    id: root

    required property string entryId
    required property string name
    required property string amountText
    required property bool isStale
    required property bool isSelected
    required property bool isLast
    required property string accessibleName

    signal activated(string seriesId)

    objectName: "recurring-treemap-too-small"

    T.AbstractButton {
        id: button

        readonly property color ink: root.isSelected || hovered ? Theme.page.ink : Theme.page.tertiaryText

        objectName: "recurring-treemap-too-small-button"
        hoverEnabled: true
        padding: 0
        implicitWidth: label.width
        implicitHeight: label.height
        Accessible.role: Accessible.Button
        Accessible.name: root.accessibleName
        Accessible.selected: root.isSelected
        onClicked: root.activated(root.entryId)

        Item {
            id: label

            width: nameText.implicitWidth + RecurringTreemapMetrics.tooSmallEntrySpacing + amount.implicitWidth
                   + (dot.visible ? RecurringTreemapMetrics.tooSmallEntrySpacing + dot.width : 0)
            height: Math.max(nameText.implicitHeight, amount.y + amount.implicitHeight)

            Text {
                id: nameText

                text: root.name
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: button.ink
                font: Theme.manrope(RecurringTreemapMetrics.tooSmallTextSize, root.isSelected ? Font.Bold : Font.Normal)
                Accessible.ignored: true
            }

            Rectangle {
                objectName: "recurring-treemap-too-small-underline"
                y: nameText.baselineOffset + RecurringTreemapMetrics.tooSmallUnderlineOffset
                width: amount.x + amount.implicitWidth
                height: RecurringTreemapMetrics.tooSmallUnderlineWidth
                visible: button.hovered
                color: button.ink
            }

            Text {
                id: amount

                x: nameText.implicitWidth + RecurringTreemapMetrics.tooSmallEntrySpacing
                anchors.baseline: nameText.baseline
                text: root.amountText
                textFormat: Text.PlainText
                maximumLineCount: 1
                color: button.ink
                font: Theme.displayFontSized(Theme.Title2, RecurringTreemapMetrics.tooSmallTextSize / PageMetrics.displayDrawnScale,
                                             root.isSelected ? Font.Bold : Font.Normal, true)
                Accessible.ignored: true
            }

            Rectangle {
                id: dot

                objectName: "recurring-treemap-too-small-stale"
                x: amount.x + amount.implicitWidth + RecurringTreemapMetrics.tooSmallEntrySpacing
                y: nameText.baselineOffset - height
                visible: root.isStale
                width: RecurringTreemapMetrics.tooSmallStaleDotSize
                height: width
                radius: width / 2
                color: Theme.page.toneFillColor(PageTone.Warning)
                // The entry says "stale" itself.
                Accessible.ignored: true
            }
        }
    }

    Text {
        visible: !root.isLast
        text: qsTr(",")
        textFormat: Text.PlainText
        color: Theme.page.tertiaryText
        font: Theme.manrope(RecurringTreemapMetrics.tooSmallTextSize, Font.Normal)
        Accessible.ignored: true
    }
}
