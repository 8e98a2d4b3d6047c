pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Inbox

// One matched transaction of the preview: its name, its day and what saving does to it (a move
// reads as the old category struck through, an arrow and the target), and its amount.
Item {
    id: root

    required property string name
    required property string dayText
    required property string labelText
    required property bool isMove
    required property string struckText
    required property string targetText
    required property string amountText
    required property bool isMoneyIn
    required property bool showsDivider

    implicitHeight: Math.max(texts.implicitHeight, amount.implicitHeight) + 2 * InboxRulesMetrics.samplePaddingV
    Accessible.role: Accessible.ListItem
    Accessible.name: root.name + ", " + root.dayText + ", " + root.labelText + ", " + root.amountText

    Column {
        id: texts

        y: InboxRulesMetrics.samplePaddingV
        width: root.width - amount.width - InboxRulesMetrics.sampleSpacing
        spacing: InboxRulesMetrics.rowTextSpacing

        Text {
            width: parent.width
            text: root.name
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: Theme.manrope(InboxRulesMetrics.sampleNameSize, Font.DemiBold)
            color: Theme.page.ink
        }

        Row {
            width: parent.width
            clip: true

            Text {
                text: root.isMove ? root.dayText + " · " : root.dayText + " · " + root.labelText
                textFormat: Text.PlainText
                maximumLineCount: 1
                font: Theme.manrope(InboxRulesMetrics.sampleMetaSize, Font.Normal)
                color: Theme.page.tertiaryText
            }

            Text {
                id: struck

                objectName: "inbox-rule-sample-struck"
                visible: root.isMove
                text: root.struckText
                textFormat: Text.PlainText
                font: Theme.manrope(InboxRulesMetrics.sampleMetaSize, Font.Normal)
                color: Theme.page.tertiaryText

                // The strike-through, drawn over the text so that the text keeps the shared face.
                Rectangle {
                    width: parent.width
                    height: InboxRulesMetrics.strikeWidth
                    y: parent.height / 2
                    color: Theme.page.tertiaryText
                }
            }

            Text {
                visible: root.isMove
                text: " → "
                textFormat: Text.PlainText
                font: Theme.manrope(InboxRulesMetrics.sampleMetaSize, Font.Normal)
                color: Theme.page.tertiaryText
            }

            Text {
                visible: root.isMove
                text: root.targetText
                textFormat: Text.PlainText
                font: Theme.manrope(InboxRulesMetrics.sampleMetaSize, Font.Bold)
                color: Theme.page.toneColor(PageTone.Positive)
            }
        }
    }

    Text {
        id: amount

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.amountText
        textFormat: Text.PlainText
        font: Theme.displayFontSized(Theme.Title2, InboxRulesMetrics.sampleAmountSize / PageMetrics.displayDrawnScale, Font.Normal, true)
        color: root.isMoneyIn ? Theme.page.positive : Theme.page.ink
    }

    PanelHairline {
        isPageRule: true
        anchors.bottom: parent.bottom
        width: root.width
        visible: root.showsDivider
    }
}
