pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// A menu row of a title and a chevron that opens a submenu beside the panel.
SubmenuRow {
    id: root

    property string text

    Layout.fillWidth: true
    implicitWidth: label.implicitWidth + 2 * root.inset
    implicitHeight: Math.max(32, label.implicitHeight + 12)
    Accessible.name: text

    RowLayout {
        id: label

        anchors.fill: parent
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: root.text
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.manrope(14, Font.Normal)
        }

        LucideIcon {
            name: "chevron-right"
            size: 16
            color: Theme.textPrimary
        }
    }
}
