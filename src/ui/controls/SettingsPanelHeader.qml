pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The large title and description at the top of a settings panel.
ColumnLayout {
    id: root

    property string title
    property string description

    Layout.fillWidth: true
    spacing: 4

    Text {
        Layout.fillWidth: true
        Layout.minimumHeight: 36
        verticalAlignment: Text.AlignVCenter
        text: root.title
        textFormat: Text.PlainText
        color: Theme.desktop.textPrimary
        font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 24 / 0.82, Font.DemiBold), -0.24)
        Accessible.role: Accessible.Heading
        Accessible.name: root.title
    }

    Text {
        Layout.fillWidth: true
        Layout.maximumWidth: 672
        Layout.bottomMargin: 4
        text: root.description
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: descriptionMetrics.height + 5
        color: Theme.desktop.textMuted
        font: Theme.manrope(13.5, Font.Normal)

        FontMetrics {
            id: descriptionMetrics

            font: Theme.manrope(13.5, Font.Normal)
        }
    }
}
