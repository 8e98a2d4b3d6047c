pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The three-segment switch between the system, light and dark appearance. Choosing the segment
// that is already active asks for nothing; the owner stores and persists the preference.
Item {
    id: root

    // "system", "light" or "dark".
    property string selection: "system"

    signal select(string preference)

    readonly property var segments: [
        { preference: "system", title: qsTr("System"), icon: "laptop-minimal" },
        { preference: "light", title: qsTr("Light"), icon: "sun" },
        { preference: "dark", title: qsTr("Dark"), icon: "moon-star" },
    ]

    implicitWidth: row.implicitWidth + 10
    implicitHeight: row.implicitHeight + 10

    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Theme preference")

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: DesktopControls.withOpacity(Theme.cardFill, 0.88)
        border.width: 1
        border.color: Theme.hairline
    }

    Row {
        id: row

        x: 5
        y: 5
        spacing: 0

        Repeater {
            model: root.segments

            Item {
                id: segment

                required property var modelData

                readonly property bool isActive: segment.modelData.preference === root.selection
                readonly property bool isHovered: hover.hovered

                objectName: "themeSegment_" + segment.modelData.preference
                implicitWidth: content.implicitWidth + 20
                implicitHeight: 32
                width: implicitWidth
                height: implicitHeight

                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData.title
                Accessible.checked: isActive
                Accessible.onPressAction: {
                    if (!segment.isActive)
                        root.select(segment.modelData.preference);
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    visible: segment.isActive
                    border.width: 1
                    border.color: Theme.shell.activeBorder
                    gradient: Gradient {
                        orientation: Gradient.Horizontal

                        GradientStop { position: 0; color: Theme.shell.activeGradientStart }
                        GradientStop { position: 1; color: Theme.shell.activeGradientEnd }
                    }
                }

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    visible: !segment.isActive && segment.isHovered
                    color: DesktopControls.withOpacity(Theme.hoverFill, 0.8)
                }

                Row {
                    id: content

                    anchors.centerIn: parent
                    spacing: 6

                    readonly property color ink: segment.isActive ? Theme.shell.textActive
                                                 : segment.isHovered ? Theme.desktop.textPrimary
                                                                     : Theme.desktop.textSecondary

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.modelData.icon
                        size: 14
                        color: content.ink
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: segment.modelData.title
                        textFormat: Text.PlainText
                        color: content.ink
                        font: Theme.manrope(12, Font.DemiBold)
                    }
                }

                HoverHandler {
                    id: hover
                }

                TapHandler {
                    onTapped: {
                        if (!segment.isActive)
                            root.select(segment.modelData.preference);
                    }
                }
            }
        }
    }
}
