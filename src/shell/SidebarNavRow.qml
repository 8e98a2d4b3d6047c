pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// One section of the sidebar: icon, name and the section's status line, or the icon alone with
// a dot for lines that need attention when the sidebar is collapsed.
T.AbstractButton {
    id: row

    required property string section
    required property string name
    required property string iconName
    required property bool isActive
    required property bool isCollapsed
    // {hasStatus, text, tone, label, flag, help, accessibilityLabel, showsDot}
    required property var info

    readonly property color foreground: isActive ? Theme.shell.textActive
                                                 : hovered ? Theme.shell.textPrimary : Theme.shell.textSecondary
    readonly property color toneColor: [Theme.shell.statusMuted, Theme.shell.statusPositive,
                                        Theme.shell.statusNegative, Theme.shell.statusWarning][info.tone ?? 0]

    objectName: "sidebar-row-" + section
    hoverEnabled: true
    implicitWidth: isCollapsed ? 48 : 224
    implicitHeight: 36
    Accessible.role: Accessible.Button
    Accessible.name: info.accessibilityLabel ?? name
    Accessible.checkable: true
    Accessible.checked: isActive
    // Beside the row, not below it over the next one.
    readonly property alias toolTip: tip

    background: SidebarRowBackground {
        isActive: row.isActive
        isHovered: row.hovered
    }

    Controls.ToolTip {
        id: tip

        x: row.width + 8
        y: (row.height - height) / 2
        text: row.info.help ?? ""
    }

    Timer {
        interval: 600
        running: row.hovered && tip.text !== ""
        onTriggered: tip.open()
    }

    onHoveredChanged: {
        if (!row.hovered)
            tip.close();
    }

    Item {
        anchors.fill: parent
        clip: true

        Item {
            id: iconBox

            x: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24

            LucideIcon {
                anchors.centerIn: parent
                name: row.iconName
                size: 16
                stroke: row.isActive ? LucideIconImage.Heavy : LucideIconImage.Light
                color: row.foreground
            }

            Rectangle {
                objectName: "sidebar-dot"
                visible: row.info.showsDot ?? false
                x: parent.width - width / 2
                y: -height / 2 + 2
                width: 10
                height: 10
                radius: 5
                color: Theme.shell.windowBackground

                Rectangle {
                    anchors.centerIn: parent
                    width: 6
                    height: 6
                    radius: 3
                    color: row.toneColor
                }
            }
        }

        Text {
            id: nameText

            x: iconBox.x + iconBox.width + 10
            anchors.verticalCenter: parent.verticalCenter
            text: row.name
            textFormat: Text.PlainText
            font: Theme.tracked(Theme.manrope(13.76, Font.Medium), -0.07)
            color: row.foreground
            opacity: row.isCollapsed ? 0 : 1
        }

        Row {
            objectName: "sidebar-status"
            visible: !row.isCollapsed && (row.info.hasStatus ?? false)
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 10
            layoutDirection: Qt.RightToLeft
            spacing: 4

            Text {
                id: statusText

                // What the name leaves; the status gives way, the name never does.
                width: Math.max(0, Math.min(implicitWidth, row.width - 10 - nameText.x - nameText.implicitWidth - 4
                                                           - (flagDot.visible ? 10 : 0)))
                anchors.verticalCenter: parent.verticalCenter
                text: row.info.text ?? ""
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Theme.displayFontSized(Theme.Title2, 11, Font.Bold, true)
                color: row.toneColor
            }

            Rectangle {
                id: flagDot

                visible: row.info.flag ?? false
                anchors.verticalCenter: parent.verticalCenter
                width: 6
                height: 6
                radius: 3
                color: row.toneColor
            }
        }
    }
}
