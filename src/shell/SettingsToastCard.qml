pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// One toast's card: its icon square, title and optional sentence, the accent bar along the
// leading edge and the close button. It enters from just below, fading in, and leave() sends it
// off towards the trailing edge, fading out, before it destroys itself.
Item {
    id: card

    // The toast it shows, so that its view knows whether the toast on screen is still this one.
    property string toastKey
    required property string title
    required property string description
    required property bool hasDescription
    required property bool destructive
    required property string iconName

    signal closeRequested()

    function leave(): void {
        // Tests and readers look for the card on screen, not the one on its way out.
        objectName = objectName + "-leaving";
        enabled = false;
        enter.stop();
        exit.start();
    }

    readonly property color tint: destructive ? Theme.negative : Theme.accent
    readonly property real textWidth: Math.min(Math.max(titleText.implicitWidth, hasDescription ? descriptionText.implicitWidth : 0),
                                               _private.maxWidth - 2 * _private.padding - _private.closeRoom
                                               - _private.iconBox - _private.spacing)

    implicitWidth: Math.min(_private.maxWidth, row.implicitWidth + 2 * _private.padding + _private.closeRoom)
    implicitHeight: row.implicitHeight + 2 * _private.padding
    width: implicitWidth
    height: implicitHeight
    opacity: 0

    Accessible.role: Accessible.AlertMessage
    Accessible.name: hasDescription ? title + ". " + description : title

    QtObject {
        id: _private

        readonly property real maxWidth: 416
        readonly property real padding: 16
        readonly property real closeRoom: 24
        readonly property real radius: 16
        readonly property real iconBox: 32
        readonly property real iconRadius: 12
        readonly property real iconTopPadding: 2
        readonly property real spacing: 12
        readonly property real textSpacing: 4
        readonly property real barWidth: 4
        readonly property real closeBox: 24
        readonly property real closeInset: 8
        readonly property real enterDrop: 8
        readonly property real shadowRadius: 14
        readonly property real shadowDrop: 14
    }

    transform: Translate {
        id: shift

        y: _private.enterDrop
    }

    ParallelAnimation {
        id: enter

        running: true
        NumberAnimation { target: card; property: "opacity"; to: 1; duration: Kit.segmentDuration; easing.type: Easing.OutQuad }
        NumberAnimation { target: shift; property: "y"; to: 0; duration: Kit.segmentDuration; easing.type: Easing.OutQuad }
    }

    SequentialAnimation {
        id: exit

        ParallelAnimation {
            NumberAnimation { target: card; property: "opacity"; to: 0; duration: Kit.hoverDuration; easing.type: Easing.InQuad }
            NumberAnimation { target: shift; property: "x"; to: card.width; duration: Kit.hoverDuration; easing.type: Easing.InQuad }
        }
        ScriptAction { script: card.destroy() }
    }

    RoundedShadow {
        x: -margin
        y: -margin + _private.shadowDrop
        width: card.width + 2 * margin
        height: card.height + 2 * margin
        color: Qt.rgba(Theme.shell.shadow.r, Theme.shell.shadow.g, Theme.shell.shadow.b, Theme.shell.shadow.a * 0.45)
        blurRadius: _private.shadowRadius
        cornerRadius: _private.radius
    }

    Rectangle {
        anchors.fill: parent
        radius: _private.radius
        color: Theme.dark ? Qt.rgba(19 / 255, 28 / 255, 41 / 255, 0.92) : Qt.rgba(252 / 255, 253 / 255, 1, 0.88)
    }

    // The leading strip of a rounded rectangle the card's size: a bar that follows the corners.
    Item {
        width: _private.barWidth
        height: card.height
        clip: true

        Rectangle {
            width: card.width
            height: card.height
            radius: _private.radius
            color: card.tint
            opacity: card.destructive ? 1 : 0.6
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: _private.radius
        color: "transparent"
        border.width: 1
        border.color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.35)
    }

    Row {
        id: row

        x: _private.padding
        y: _private.padding
        spacing: _private.spacing

        Item {
            width: _private.iconBox
            height: _private.iconBox + _private.iconTopPadding

            Rectangle {
                y: _private.iconTopPadding
                width: _private.iconBox
                height: _private.iconBox
                radius: _private.iconRadius
                color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.12)
                border.width: 1
                border.color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.3)

                LucideIcon {
                    anchors.centerIn: parent
                    name: card.iconName
                    size: 16
                    color: card.tint
                }
            }
        }

        Column {
            spacing: _private.textSpacing

            Text {
                id: titleText

                objectName: "toast-title"
                width: card.textWidth
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: Theme.manrope(14, Font.DemiBold)
                color: Theme.textPrimary
            }

            Text {
                id: descriptionText

                objectName: "toast-description"
                width: card.textWidth
                visible: card.hasDescription
                text: card.description
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: fontInfo.pixelSize + 3
                font: Theme.manrope(12, Font.Normal)
                color: Theme.textSecondary
            }
        }
    }

    Item {
        objectName: "toast-close"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: _private.closeInset
        anchors.rightMargin: _private.closeInset
        width: _private.closeBox
        height: _private.closeBox

        LucideIcon {
            anchors.centerIn: parent
            name: "x"
            size: 16
            color: Theme.textSecondary
        }

        TapHandler {
            onTapped: card.closeRequested()
        }

        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Close")
        Accessible.onPressAction: card.closeRequested()
    }
}
