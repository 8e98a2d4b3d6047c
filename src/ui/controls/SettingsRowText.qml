pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The title and optional description of a settings row. A tone colours the title only.
ColumnLayout {
    id: root

    property string title
    property string description
    property int tone: SettingsTone.NoTone

    Layout.fillWidth: true
    spacing: 3

    Text {
        Layout.fillWidth: true
        Layout.minimumHeight: 22.5
        verticalAlignment: Text.AlignVCenter
        text: root.title
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: SettingsTone.textColor(root.tone, Theme.dark, Theme.desktop.textPrimary)
        font: Theme.manrope(15, Font.DemiBold)
    }

    Text {
        visible: root.description !== ""
        Layout.fillWidth: true
        text: root.description
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: descriptionMetrics.height + 3
        color: Theme.desktop.textMuted
        font: Theme.manrope(12.5, Font.Normal)

        FontMetrics {
            id: descriptionMetrics

            font: Theme.manrope(12.5, Font.Normal)
        }
    }
}
