pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Assistant

// One line of a proposal card: what changes, its amount, and how it came out.
Item {
    id: line

    required property int kind
    required property string title
    required property string detail
    required property string typeChange
    required property string reason
    required property string amount
    required property string was
    required property int outcome
    required property string outcomeWord
    required property bool dividerAbove

    implicitHeight: content.implicitHeight + 2 * AssistantMetrics.cardRowInsetV

    Rectangle {
        visible: line.dividerAbove
        width: line.width
        height: Kit.hairlineWidth
        color: Theme.hairline
    }

    Row {
        id: content

        y: AssistantMetrics.cardRowInsetV
        width: line.width
        spacing: Kit.spacingBadge

        Column {
            width: content.width - figures.width - mark.width - 2 * content.spacing
            spacing: Kit.spacingLine

            Text {
                width: parent.width
                text: line.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, Font.Medium)
            }

            Text {
                width: parent.width
                visible: line.detail.length > 0
                text: line.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }

            Text {
                width: parent.width
                visible: line.typeChange.length > 0
                text: line.typeChange
                textFormat: Text.PlainText
                color: Theme.warning
                font: Theme.textFont(Theme.Caption, Font.Medium)
            }

            Text {
                width: parent.width
                visible: line.reason.length > 0
                text: line.reason
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }

        Column {
            id: figures

            spacing: Kit.spacingLine

            Text {
                anchors.right: parent.right
                visible: line.amount.length > 0
                text: line.amount
                textFormat: Text.PlainText
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Footnote, -1, true)
            }

            Text {
                anchors.right: parent.right
                visible: line.was.length > 0
                text: line.was
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption2, -1, true)
            }
        }

        Item {
            id: mark

            width: line.outcome === AssistantPanel.NoMark ? 0 : Math.max(check.width, word.implicitWidth)
            height: word.implicitHeight

            KitSymbol {
                id: check

                visible: line.outcome === AssistantPanel.AppliedMark
                name: "check"
                size: AssistantMetrics.stepMarkSize + 2
                tint: Theme.positive
                Accessible.name: line.outcomeWord
            }

            Text {
                id: word

                visible: line.outcome === AssistantPanel.WordMark
                text: line.outcomeWord
                textFormat: Text.PlainText
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Caption)
            }
        }
    }
}
