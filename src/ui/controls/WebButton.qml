pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// The web-styled push button: five variants, three sizes, an optional leading icon, a busy state
// with a spinner and a disabled state. The whole rounded fill takes clicks.
Item {
    id: root

    property string title
    // Lucide icon name; empty for a text-only button.
    property string icon
    property int variant: WebButtonStyle.Primary
    property int size: WebButtonStyle.Regular
    property bool isBusy: false
    property bool isDisabled: false
    // Least width including the padding; 0 for none.
    property real minWidth: 0

    signal action()

    readonly property bool isHovered: hover.hovered
    readonly property webButtonLook look: WebButtonStyle.look(variant, size, isHovered, isBusy,
                                                                    icon !== "", Theme.dark)

    implicitWidth: Math.max(minWidth, content.implicitWidth + 2 * look.horizontalPadding)
    implicitHeight: look.height
    opacity: isDisabled ? 0.5 : 1

    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: {
        if (tap.enabled)
            root.action();
    }

    Rectangle {
        anchors.fill: parent
        radius: root.look.cornerRadius
        color: root.look.fill

        Behavior on color {
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: root.look.spacing

        // Made only while shown: most buttons never show a spinner, and many have no icon.
        OptionalChild {
            active: root.isBusy

            SpinnerIcon {
                anchors.verticalCenter: parent?.verticalCenter
                size: 16
                color: root.look.label
            }
        }

        OptionalChild {
            active: !root.isBusy && root.icon !== ""

            LucideIcon {
                anchors.verticalCenter: parent?.verticalCenter
                name: root.icon
                size: 16
                color: root.look.label
            }
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            color: root.look.label
            font: Theme.manrope(14, Font.Medium)
        }
    }

    HoverHandler {
        id: hover

        enabled: !root.isDisabled && !root.isBusy
    }

    TapHandler {
        id: tap

        enabled: !root.isDisabled && !root.isBusy
        // The press is the button's alone: a passive grab would leave it to the handlers below
        // too, and a row under a sheet's button would take the same click.
        gesturePolicy: TapHandler.ReleaseWithinBounds
        onTapped: root.action()
    }
}
