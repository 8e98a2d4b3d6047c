pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A small capsule beside a value's date: an optional icon and a word.
Rectangle {
    id: tag

    required property string text
    property string icon: ""
    required property color fill
    required property color ink

    implicitWidth: row.implicitWidth + 2 * AccountValuesMetrics.tagPaddingH
    implicitHeight: row.implicitHeight + 2 * AccountValuesMetrics.tagPaddingV
    radius: height / 2
    color: fill

    Row {
        id: row

        anchors.centerIn: parent
        spacing: AccountValuesMetrics.tagSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            visible: tag.icon !== ""
            name: tag.icon
            size: AccountValuesMetrics.tagIconSize
            color: tag.ink
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: tag.text
            textFormat: Text.PlainText
            color: tag.ink
            font: Theme.manrope(AccountValuesMetrics.tagSize, Font.DemiBold)
        }
    }
}
