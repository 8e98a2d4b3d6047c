pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The line of an answer in progress: three pulsing dots and the text.
Row {
    id: thinking

    required property string text

    spacing: Kit.spacingBadge
    topPadding: Kit.spacingLine
    bottomPadding: Kit.spacingLine
    Accessible.role: Accessible.StaticText
    Accessible.name: thinking.text

    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: IntelligenceMetrics.thinkingDotSize / 2

        Repeater {
            model: 3

            Rectangle {
                id: dot

                required property int index

                width: IntelligenceMetrics.thinkingDotSize
                height: width
                radius: width / 2
                color: Theme.textSecondary

                SequentialAnimation on opacity {
                    running: !Theme.reduceMotion
                    loops: Animation.Infinite
                    PauseAnimation { duration: dot.index * 150 }
                    NumberAnimation { from: 0.3; to: 1; duration: 300 }
                    NumberAnimation { from: 1; to: 0.3; duration: 300 }
                    PauseAnimation { duration: (2 - dot.index) * 150 }
                }
            }
        }
    }

    Text {
        text: thinking.text
        textFormat: Text.PlainText
        color: Theme.textSecondary
        font: Theme.textFont(Theme.Subheadline)
    }
}
