pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Notifications

// One inbox item as a card: its kind's icon in the severity colour, title, relative time and
// body; the destination, "Mark read" and "Clear" actions. Unread items are tinted, striped and
// bordered in the accent colour.
Item {
    id: row

    required property string notificationId
    required property string title
    required property string body
    required property string timeText
    required property bool isUnread
    required property string icon
    required property int tone
    required property string destinationLabel
    required property bool hasDestination
    required property bool isUpdating
    // False while a bulk action of the inbox runs.
    property bool actionsEnabled: true
    property bool animates: !Theme.reduceMotion

    signal openRequested()
    signal markReadRequested()
    signal clearRequested()

    objectName: "notification." + notificationId
    implicitHeight: card.implicitHeight + 32
    enabled: actionsEnabled && !isUpdating
    Accessible.role: Accessible.Grouping

    // Sizes only this view uses.
    QtObject {
        id: _metrics
        readonly property real actionsIndent: 56
    }

    QtObject {
        id: _private

        readonly property color toneColor: row.tone === NotificationCenterViewModel.Critical ? Theme.danger
                                           : row.tone === NotificationCenterViewModel.Warning ? Theme.warning
                                           : Theme.accent
        readonly property real unreadAmount: row.isUnread ? 1 : 0
    }

    Rectangle {
        id: background

        objectName: "notification." + row.notificationId + ".card"
        anchors.fill: parent
        radius: Kit.cardRadiusLarge
        color: Theme.shell.cardSurface
        border.width: 1
        // Qt.alpha sets the alpha: the read border keeps 60 % of the border colour's own.
        border.color: row.isUnread ? Qt.alpha(Theme.accent, 0.24)
                                   : Qt.alpha(Theme.brand.hairline, Theme.brand.hairline.a * 0.6)

        Behavior on border.color {
            enabled: row.animates
            ColorAnimation { duration: 240; easing.type: Easing.InOutQuad }
        }

        Rectangle {
            anchors.fill: parent
            radius: Kit.cardRadiusLarge
            color: Qt.alpha(Theme.accent, 0.09)
            opacity: _private.unreadAmount

            Behavior on opacity {
                enabled: row.animates
                NumberAnimation { duration: 240; easing.type: Easing.InOutQuad }
            }
        }

        Rectangle {
            x: 0
            y: 12
            width: 3
            height: Math.max(0, parent.height - 24)
            radius: width / 2
            color: Theme.accent
            opacity: _private.unreadAmount
            Accessible.ignored: true

            Behavior on opacity {
                enabled: row.animates
                NumberAnimation { duration: 240; easing.type: Easing.InOutQuad }
            }
        }
    }

    ColumnLayout {
        id: card

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Kit.spacingBlock
        y: 16
        spacing: Kit.spacingList

        RowLayout {
            id: main

            objectName: row.hasDestination ? "notification." + row.notificationId + ".open" : ""
            Layout.fillWidth: true
            Layout.minimumHeight: 44
            spacing: Kit.spacingGroup
            Accessible.role: row.hasDestination ? Accessible.Button : Accessible.StaticText
            Accessible.name: row.title
            Accessible.description: row.isUnread ? qsTr("Unread") : qsTr("Read")

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.preferredWidth: 44
                Layout.preferredHeight: 44
                radius: width / 2
                color: Qt.alpha(_private.toneColor, 0.12)
                Accessible.ignored: true

                LucideIcon {
                    anchors.centerIn: parent
                    name: row.icon
                    size: Theme.scaledSymbolSize(19)
                    color: _private.toneColor
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Kit.spacingLabel

                RowLayout {
                    Layout.fillWidth: true
                    spacing: Kit.spacingInline

                    Text {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignBaseline
                        text: row.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                        color: Theme.textPrimary
                    }

                    Text {
                        Layout.alignment: Qt.AlignBaseline
                        text: row.timeText
                        textFormat: Text.PlainText
                        font: Theme.textFont(Theme.Caption2)
                        color: row.isUnread ? Theme.accent : Theme.textSecondary

                        Behavior on color {
                            enabled: row.animates
                            ColorAnimation { duration: 240; easing.type: Easing.InOutQuad }
                        }
                    }
                }

                Text {
                    Layout.fillWidth: true
                    text: row.body
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: Theme.textFont(Theme.Footnote)
                    color: Theme.textSecondary
                }
            }

            TapHandler {
                enabled: row.hasDestination
                onTapped: row.openRequested()
            }

            HoverHandler {
                enabled: row.hasDestination
                cursorShape: Qt.PointingHandCursor
            }
        }

        Flow {
            Layout.fillWidth: true
            leftPadding: _metrics.actionsIndent
            spacing: Kit.spacingBlock

            component ActionButton: T.AbstractButton {
                id: action

                property color tint: Theme.textSecondary

                implicitWidth: Math.max(44, contentItem.implicitWidth)
                implicitHeight: 44
                contentItem: Text {
                    text: action.text
                    textFormat: Text.PlainText
                    verticalAlignment: Text.AlignVCenter
                    font: Theme.textFont(Theme.Footnote, Font.DemiBold)
                    color: action.tint
                    opacity: action.hovered ? 0.8 : 1
                }
            }

            ActionButton {
                objectName: "notification." + row.notificationId + ".destination"
                visible: row.hasDestination
                text: row.destinationLabel
                tint: Theme.accentText
                onClicked: row.openRequested()
            }

            ActionButton {
                objectName: "notification." + row.notificationId + ".markRead"
                visible: opacity > 0
                opacity: _private.unreadAmount
                text: qsTr("Mark read")
                Accessible.name: qsTr("Mark %1 as read").arg(row.title)
                onClicked: row.markReadRequested()

                Behavior on opacity {
                    enabled: row.animates
                    NumberAnimation { duration: 240; easing.type: Easing.InOutQuad }
                }
            }

            ActionButton {
                objectName: "notification." + row.notificationId + ".clear"
                text: qsTr("Clear")
                Accessible.name: qsTr("Clear %1").arg(row.title)
                Accessible.description: qsTr("Removes this notification from your inbox on every device")
                onClicked: row.clearRequested()
            }
        }
    }
}
