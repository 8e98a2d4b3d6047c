pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Fenlark.Ui

// The household switcher's trigger: the active household's mark and name, and a chevron, or a
// spinner while a switch runs.
Rectangle {
    id: root

    property string name
    property string mark
    property bool isBusy: false

    readonly property bool isHovered: hover.hovered

    implicitWidth: Math.min(SettingsMetrics.switcherMaxWidth, line.implicitWidth + 2 * SettingsMetrics.switcherPaddingH)
    implicitHeight: Math.max(SettingsMetrics.switcherMinHeight, line.implicitHeight + 2 * SettingsMetrics.switcherPaddingV)
    radius: SettingsMetrics.switcherRadius
    color: root.isHovered ? Theme.control.outlineHoverFill : Theme.control.outlineFill
    border.width: 1
    border.color: Theme.desktop.hairline

    RowLayout {
        id: line

        anchors.fill: parent
        anchors.leftMargin: SettingsMetrics.switcherPaddingH
        anchors.rightMargin: SettingsMetrics.switcherPaddingH
        spacing: Kit.spacingBadge

        SettingsOrganizationMark {
            mark: root.mark
            size: SettingsMetrics.switcherMarkSize
        }

        Text {
            Layout.fillWidth: true
            text: root.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            color: Theme.desktop.textPrimary
            font: Theme.manrope(SettingsMetrics.switcherNameSize, Font.Medium)
        }

        SpinnerIcon {
            visible: root.isBusy
        }

        LucideIcon {
            visible: !root.isBusy
            name: "chevron-down"
            size: 16
            color: Theme.desktop.textMuted
        }
    }

    HoverHandler {
        id: hover
    }
}
