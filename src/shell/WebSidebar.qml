pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Shell

// The left column of the signed-in window: the brand button, the sections in their stage groups
// with their status lines, and the collapse and account buttons. Collapsed, an icon strip.
Rectangle {
    id: root

    required property AuthenticatedShell shell
    property url supportUrl

    readonly property bool isCollapsed: shell.sidebarShowsCollapsed

    // The row of the section shown; the list keeps it in view.
    property Item activeRow: null

    // Scrolls the list just enough to show the active row whole, once the layout has settled:
    // when the section changes, and when collapsing, expanding or resizing moves the rows.
    function revealActive(): void {
        revealTimer.restart();
    }

    onActiveRowChanged: revealActive()
    onIsCollapsedChanged: revealActive()

    objectName: "sidebar"
    implicitWidth: isCollapsed ? 78 : 240
    color: Theme.shell.sidebarBackground
    clip: true

    Timer {
        id: revealTimer

        interval: 0
        onTriggered: {
            if (!root.activeRow)
                return;
            const top = root.activeRow.mapToItem(groups, 0, 0).y;
            const furthest = Math.max(0, list.contentHeight - list.height);
            let y = list.contentY;
            if (top < y)
                y = top - 8;
            else if (top + root.activeRow.height > y + list.height)
                y = top + root.activeRow.height - list.height + 8;
            list.contentY = Math.max(0, Math.min(furthest, y));
        }
    }

    Rectangle {
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 1
        color: Theme.shell.hairline
    }

    Item {
        id: strip

        // 64 points of content centred in the 78-point collapsed frame.
        x: root.isCollapsed ? 7 : 0
        width: root.isCollapsed ? 64 : 240
        height: parent.height
        clip: true

        T.AbstractButton {
            id: brand

            objectName: "sidebar-brand"
            x: 12
            y: 36
            width: root.isCollapsed ? 40 : 216
            height: 40
            clip: true
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Fenlark home")
            hoverEnabled: true
            onClicked: root.shell.selection = "dashboard"

            // Beside the logo, as the sidebar rows' are.
            onHoveredChanged: {
                if (!brand.hovered)
                    brandTip.close();
            }

            Controls.ToolTip {
                id: brandTip

                x: brand.width + 8
                y: (brand.height - height) / 2
                text: qsTr("Fenlark home")
            }

            Timer {
                interval: 600
                running: brand.hovered
                onTriggered: brandTip.open()
            }

            Item {
                anchors.fill: parent

                Image {
                    id: logo

                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: 32
                    height: 32
                    source: "LogoMain.svg"
                    sourceSize.width: 64
                    sourceSize.height: 64
                    fillMode: Image.PreserveAspectFit
                }

                Text {
                    x: 4 + 45
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Fenlark"
                    textFormat: Text.PlainText
                    font: Theme.tracked(Theme.displayFontSized(Theme.Title2, 16.96, Font.DemiBold), -0.2)
                    color: Theme.shell.textPrimary
                    opacity: root.isCollapsed ? 0 : 1
                }
            }
        }

        Flickable {
            id: list

            anchors.top: brand.bottom
            anchors.topMargin: 12
            anchors.bottom: footer.top
            anchors.bottomMargin: 12
            objectName: "sidebar-list"
            width: parent.width
            contentHeight: groups.implicitHeight + 12
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            onContentHeightChanged: root.revealActive()
            onHeightChanged: root.revealActive()

            Column {
                id: groups

                x: 8
                width: parent.width - 16
                spacing: 12

                Repeater {
                    model: root.shell.sidebarGroups

                    delegate: Column {
                        id: group

                        required property var modelData
                        required property int index

                        spacing: 0

                        Text {
                            visible: !root.isCollapsed
                            leftPadding: 10
                            rightPadding: 10
                            topPadding: 4
                            bottomPadding: 4
                            text: group.modelData.heading
                            textFormat: Text.PlainText
                            font: Theme.tracked(Theme.manrope(11, Font.ExtraBold), 1.4, true)
                            color: Theme.shell.groupLabel
                            Accessible.role: Accessible.Heading
                        }

                        Item {
                            visible: root.isCollapsed && group.index > 0
                            width: 48
                            height: 13

                            Rectangle {
                                x: 12
                                width: 24
                                height: 1
                                color: Theme.shell.hairline
                            }
                        }

                        Column {
                            spacing: 2

                            Repeater {
                                model: group.modelData.items

                                delegate: SidebarNavRow {
                                    id: navRow

                                    required property var modelData

                                    section: modelData.section
                                    name: modelData.name
                                    iconName: modelData.icon
                                    isActive: root.shell.selection === modelData.section
                                    isCollapsed: root.isCollapsed
                                    info: root.shell.rowInfo(modelData.section, modelData.name, root.isCollapsed,
                                                             root.shell.statusRevision)
                                    onClicked: root.shell.selection = modelData.section
                                    onIsActiveChanged: {
                                        if (isActive)
                                            root.activeRow = navRow;
                                    }
                                    Component.onCompleted: {
                                        if (isActive)
                                            root.activeRow = navRow;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // Rows that scroll out of view fade at the list's edges, so a clipped list shows that
        // there is more above or below.
        Rectangle {
            objectName: "sidebar-fade-top"
            anchors.top: list.top
            width: list.width
            height: 20
            visible: list.contentY > 0
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.shell.sidebarBackground }
                GradientStop { position: 1; color: Qt.alpha(Theme.shell.sidebarBackground, 0) }
            }
        }

        Rectangle {
            objectName: "sidebar-fade-bottom"
            anchors.bottom: list.bottom
            width: list.width
            height: 28
            visible: list.contentY + list.height < list.contentHeight - 1
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.shell.sidebarBackground, 0) }
                GradientStop { position: 1; color: Theme.shell.sidebarBackground }
            }
        }

        // A slim bar beside the list says how much of it shows and where, whenever it overflows.
        Rectangle {
            objectName: "sidebar-scroll-bar"
            x: list.width - 5
            y: list.y + list.visibleArea.yPosition * list.height
            width: 3
            height: list.visibleArea.heightRatio * list.height
            radius: 1.5
            color: Qt.alpha(Theme.shell.textSecondary, 0.28)
            visible: list.contentHeight > list.height + 1
        }

        Column {
            id: footer

            x: 8
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            spacing: 4

            SidebarCollapseButton {
                isCollapsed: root.isCollapsed
                onClicked: root.shell.isSidebarCollapsed = !root.isCollapsed
            }

            SidebarAccountButton {
                shell: root.shell
                isCollapsed: root.isCollapsed
                supportUrl: root.supportUrl
            }
        }
    }
}
