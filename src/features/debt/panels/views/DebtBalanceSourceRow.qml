pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Debt

// Where a form's balance comes from: its icon and the line the form chose.
Row {
    id: root

    required property string icon
    required property string line

    spacing: DebtMetrics.captionSpacing * 2

    LucideIcon {
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: DebtMetrics.noteTextSize
        color: Qt.alpha(Theme.textSecondary, 0.72)
    }

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.line
        textFormat: Text.PlainText
        font: Theme.textFontSized(Theme.Body, DebtMetrics.noteTextSize, Font.Medium)
        color: Qt.alpha(Theme.textSecondary, 0.72)
    }
}
