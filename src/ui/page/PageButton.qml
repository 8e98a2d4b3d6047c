pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A compact text button of a page's rows: an optional 14-point icon and the title in 12-point
// medium unless told otherwise. Primary, on the control's primary fill (a little lighter under the
// pointer), 28 points high; outlined, in the primary text colour on the card fill inside a
// hairline; otherwise quiet: the secondary text colour. Outlined and quiet turn to the hover ink
// over the hover fill under the pointer and are 32 points high unless told otherwise.
T.AbstractButton {
    id: root

    required property string title
    property string iconName
    property bool isPrimary: false
    property bool isOutlined: false
    property real textSize: PageMetrics.buttonTextSize
    property real iconSize: PageMetrics.buttonIconSize
    property real buttonHeight: isPrimary ? PageMetrics.primaryButtonHeight : PageMetrics.quietButtonHeight
    property bool isDisabled: false

    readonly property bool isHovered: hovered
    readonly property color ink: isPrimary ? Theme.control.primaryForeground
                                           : isHovered ? Theme.shell.hoverText
                                           : isOutlined ? Theme.textPrimary : Theme.textSecondary

    text: title
    enabled: !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    leftPadding: isPrimary ? PageMetrics.primaryButtonPaddingH : PageMetrics.quietButtonPaddingH
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    background: Rectangle {
        radius: PageMetrics.controlRadius
        color: root.isPrimary ? Theme.control.primary
             : root.isOutlined ? (root.isHovered ? Theme.control.outlineHoverFill : Theme.cardFill)
             : root.isHovered ? Theme.control.ghostHoverFill : "transparent"
        border.width: root.isOutlined ? Kit.hairlineWidth : 0
        border.color: Theme.hairline
        opacity: root.isPrimary && root.isHovered ? PageMetrics.primaryHoverOpacity : 1
    }

    contentItem: Row {
        spacing: PageMetrics.buttonIconSpacing

        LucideIcon {
            objectName: "page-button-icon"
            anchors.verticalCenter: parent.verticalCenter
            visible: root.iconName !== ""
            name: root.iconName
            size: root.iconSize
            color: root.ink
            Accessible.ignored: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.title
            textFormat: Text.PlainText
            maximumLineCount: 1
            color: root.ink
            font: Theme.manrope(root.textSize, Font.Medium)
        }
    }
}
