pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The link back over a sub-page, titled with the page it returns to.
T.AbstractButton {
    id: root

    property string title

    objectName: "settings-back-link"
    hoverEnabled: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight + 2 * SettingsMetrics.backLinkPaddingV
    Accessible.role: Accessible.Link
    Accessible.name: qsTr("Back to %1").arg(root.title)

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        spacing: SettingsMetrics.backLinkSpacing

        LucideIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-left"
            size: SettingsMetrics.backLinkIconSize
            color: root.hovered ? Theme.textPrimary : Theme.desktop.muted
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            font: Theme.manrope(SettingsMetrics.backLinkTextSize, Font.Medium)
            color: root.hovered ? Theme.textPrimary : Theme.desktop.muted
        }
    }
}
