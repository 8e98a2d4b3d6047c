pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.Inbox

// A quiet button of a fixed height: an optional 14-point icon and the title in 12-point medium,
// in the secondary text colour, in the foreground over the hover fill under the pointer.
T.AbstractButton {
    id: root

    required property string title
    property string iconName
    property real buttonHeight: InboxKitMetrics.ghostDefaultHeight
    property bool isDisabled: false

    readonly property bool isHovered: hovered
    readonly property color ink: isHovered ? InboxPalette.controlForeground : InboxPalette.textSecondary

    text: title
    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    leftPadding: InboxKitMetrics.ghostPaddingH
    rightPadding: InboxKitMetrics.ghostPaddingH
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    background: Rectangle {
        radius: InboxKitMetrics.controlRadius
        color: root.isHovered ? InboxPalette.controlHoverFill : "transparent"
    }

    contentItem: Row {
        spacing: InboxKitMetrics.ghostSpacing

        LucideIcon {
            objectName: "inbox-ghost-button-icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: InboxKitMetrics.ghostIconSize
            color: root.ink
            Accessible.ignored: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: root.ink
            font: Theme.manrope(InboxKitMetrics.ghostTextSize, Font.Medium)
        }
    }
}
