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
        color: ControlsKitColors.paletteTextPrimary
        font: TextFont.brandDisplayStandIn(24, Font.DemiBold, false, -0.24)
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
        color: ControlsKitColors.paletteTextMuted
        font: TextFont.manrope(13.5, Font.Normal)

        FontMetrics {
            id: descriptionMetrics

            font: TextFont.manrope(13.5, Font.Normal)
        }
    }
}
