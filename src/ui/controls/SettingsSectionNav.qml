pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The settings page's navigation list: groups of entries on a thin rail with a marker on the
// current entry, and an optional footnote. It only reports clicks; the page owns the current key.
Item {
    id: root

    // [{ key, label (optional), items: [{ key, label, danger }] }] in display order.
    property var groups: []
    property string activeKey
    property string footnote

    // Also for the entry that is already current.
    signal select(string key)

    implicitWidth: 208
    implicitHeight: content.implicitHeight
    width: 208

    Accessible.role: Accessible.List
    Accessible.name: qsTr("Settings")

    Column {
        id: content

        width: root.width
        spacing: 0

        Column {
            width: parent.width
            spacing: 24

            Repeater {
                model: root.groups

                Item {
                    id: group

                    required property var modelData

                    readonly property bool labelled: group.modelData.label !== undefined
                                                     && group.modelData.label !== null
                                                     && group.modelData.label !== ""

                    width: parent.width
                    height: groupColumn.height

                    // An unlabelled group is set off by a hairline over its top edge.
                    Rectangle {
                        visible: !group.labelled
                        width: group.width
                        height: 1
                        color: Theme.desktop.border
                    }

                    Column {
                        id: groupColumn

                        width: group.width
                        topPadding: group.labelled ? 0 : 20
                        spacing: 0

                        Text {
                            visible: group.labelled
                            leftPadding: 16
                            bottomPadding: 8
                            text: group.labelled ? String(group.modelData.label).toUpperCase() : ""
                            textFormat: Text.PlainText
                            color: Theme.desktop.textMuted
                            font: Theme.tracked(Theme.manrope(11, Font.ExtraBold), 1.4)
                        }

                        Item {
                            width: group.width
                            height: entries.height

                            // The rail behind the entries.
                            Rectangle {
                                width: 1
                                height: parent.height
                                color: Theme.desktop.border
                            }

                            Column {
                                id: entries

                                width: parent.width
                                spacing: 0

                                Repeater {
                                    model: group.modelData.items

                                    Item {
                                        id: navRow

                                        required property var modelData

                                        readonly property string key: navRow.modelData.key
                                        readonly property bool danger: navRow.modelData.danger === true
                                        readonly property bool isCurrent: navRow.key === root.activeKey
                                        readonly property settingsNavRowLook look:
                                            SettingsNavStyle.rowLook(danger, isCurrent, hover.hovered, Theme.dark)

                                        objectName: "settingsNavRow_" + navRow.key
                                        width: entries.width
                                        height: Math.max(36, rowText.implicitHeight + 12)

                                        Accessible.role: Accessible.ListItem
                                        Accessible.name: navRow.modelData.label
                                        Accessible.selected: isCurrent
                                        Accessible.onPressAction: root.select(navRow.key)

                                        Text {
                                            id: rowText

                                            x: 16
                                            width: parent.width - 24
                                            anchors.verticalCenter: parent.verticalCenter
                                            text: navRow.modelData.label
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            color: navRow.look.text
                                            opacity: navRow.look.textOpacity
                                            font: Theme.manrope(14, navRow.look.weight)

                                            Behavior on color {
                                                ColorAnimation { duration: Kit.hoverDuration; easing.type: Easing.OutQuad }
                                            }
                                            Behavior on opacity {
                                                NumberAnimation { duration: Kit.hoverDuration; easing.type: Easing.OutQuad }
                                            }
                                        }

                                        // Centred on the rail's line.
                                        Rectangle {
                                            x: -1
                                            width: 2
                                            height: parent.height
                                            color: navRow.look.marker

                                            Behavior on color {
                                                ColorAnimation { duration: Kit.hoverDuration; easing.type: Easing.OutQuad }
                                            }
                                        }

                                        HoverHandler {
                                            id: hover
                                        }

                                        TapHandler {
                                            onTapped: root.select(navRow.key)
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        Text {
            visible: root.footnote !== ""
            width: parent.width
            leftPadding: 16
            topPadding: 24
            text: root.footnote
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            lineHeightMode: Text.FixedHeight
            lineHeight: footnoteMetrics.height + 4
            color: Theme.desktop.textMuted
            font: Theme.manrope(12, Font.Normal)

            FontMetrics {
                id: footnoteMetrics

                font: Theme.manrope(12, Font.Normal)
            }
        }
    }
}
