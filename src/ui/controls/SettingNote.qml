pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A paragraph of explanation under settings rows, optionally opened by a semibold lead-in that
// flows with the text as one paragraph.
Item {
    id: root

    property string text
    property int tone: SettingsTone.NoTone
    property string boldLead

    Layout.fillWidth: true
    implicitWidth: paragraph.implicitWidth
    implicitHeight: paragraph.implicitHeight + 24

    SettingsRowHairline {
        row: root
    }

    Text {
        id: paragraph

        y: 12
        width: root.width
        // The caller's texts are escaped into the markup; only the lead's weight is ours.
        text: root.boldLead === "" ? root.text
                                   : DesktopControls.noteMarkup(qsTr("%1 %2"), root.boldLead, root.text)
        textFormat: root.boldLead === "" ? Text.PlainText : Text.RichText
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: noteMetrics.height + 2
        color: SettingsTone.textColor(root.tone, Theme.dark, Theme.desktop.textMuted)
        font: Theme.manrope(13, Font.Normal)

        FontMetrics {
            id: noteMetrics

            font: Theme.manrope(13, Font.Normal)
        }
    }
}
