pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A row's tags: a chip for each of the first two (a dot of the tag's colour and its name on the
// feed's tag fill) and the count of the others.
Row {
    id: chips

    required property var tags // [{name, color}]
    required property string extraTagText

    spacing: TransactionFeedMetrics.tagsSpacing

    Repeater {
        model: chips.tags

        delegate: Rectangle {
            id: chip

            required property var modelData

            implicitWidth: chipRow.implicitWidth + 2 * TransactionFeedMetrics.tagPaddingH
            implicitHeight: chipRow.implicitHeight + 2 * TransactionFeedMetrics.tagPaddingV
            radius: height / 2
            color: Theme.feed.tagFill

            Row {
                id: chipRow

                anchors.centerIn: parent
                spacing: TransactionFeedMetrics.tagSpacing

                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: TransactionFeedMetrics.tagDot
                    height: width
                    radius: width / 2
                    color: Theme.colorFromHex(chip.modelData.color, Theme.feed.neutral)
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.name
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    color: Theme.feed.secondary
                    font: Theme.textFont(Theme.Caption2, Font.DemiBold)
                }
            }
        }
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        visible: chips.extraTagText !== ""
        text: chips.extraTagText
        textFormat: Text.PlainText
        color: Theme.feed.secondary
        font: Theme.textFont(Theme.Caption2, Font.DemiBold)
    }
}
