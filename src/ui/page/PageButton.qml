pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A compact text button of a page's rows: an optional 14-point icon and the title in 12-point
// medium unless told otherwise. Primary, on the control's primary fill (a little lighter under the
// pointer), 28 points high; outlined, in the primary text colour on the card fill inside a
// hairline; otherwise quiet: the secondary text colour. Outlined and quiet turn to the hover ink
// over the hover fill under the pointer and are 32 points high unless told otherwise.
// The ink look draws at card scale in the page's own colours: primary on the page ink in bold,
// outlined in the page ink on the page surface (raised under the pointer) in demibold. Soft draws
// the outline in the track colour and the title in the secondary text until hovered. A feature
// may give its own radius, icon spacing, title font (`titleFont`, for a face other than Manrope at
// a size) and colours (`inkColor`, `fillColor`, `borderColor`, bound to `isHovered` as it needs)
// where only those differ from a style.
T.AbstractButton {
    id: root

    required property string title
    property string iconName
    property bool isPrimary: false
    property bool isOutlined: false
    property bool isInk: false
    property bool isSoft: false
    property real textSize: isInk && isPrimary ? PageMetrics.inkPrimaryTextSize : PageMetrics.buttonTextSize
    property int textWeight: !isInk ? Font.Medium : isPrimary ? Font.Bold : Font.DemiBold
    property real iconSize: PageMetrics.buttonIconSize
    property real buttonHeight: isInk ? PageMetrics.inkButtonHeight
                                      : isPrimary ? PageMetrics.primaryButtonHeight : PageMetrics.quietButtonHeight
    property bool isDisabled: false
    // How far a disabled button fades; a page whose buttons fade otherwise gives its own.
    property real disabledOpacity: Kit.disabledOpacity
    property real cornerRadius: isInk ? PageMetrics.inkButtonRadius : PageMetrics.controlRadius
    property real iconSpacing: PageMetrics.buttonIconSpacing
    property font titleFont: Theme.manrope(root.textSize, root.textWeight)

    readonly property bool isHovered: hovered
    property color inkColor: isPrimary ? (isInk ? Theme.page.onInk : Theme.control.primaryForeground)
                                       : isHovered ? (isInk ? Theme.page.ink : Theme.shell.hoverText)
                                       : isSoft ? Theme.page.secondaryText
                                       : isInk ? Theme.page.ink
                                       : isOutlined ? Theme.textPrimary : Theme.textSecondary
    property color fillColor: isPrimary ? (isInk ? Theme.page.ink : Theme.control.primary)
                            : isInk && isOutlined ? (isHovered ? Theme.page.raised : Theme.page.surface)
                            : isOutlined ? (isHovered ? Theme.control.outlineHoverFill : Theme.cardFill)
                            : isHovered ? Theme.control.ghostHoverFill : "transparent"
    property color borderColor: isSoft ? Theme.page.track : isInk ? Theme.page.hairline : Theme.hairline
    readonly property color ink: inkColor

    text: title
    enabled: !isDisabled
    opacity: isDisabled ? disabledOpacity : 1
    hoverEnabled: true
    leftPadding: isInk ? (isPrimary ? PageMetrics.inkPrimaryPaddingH : PageMetrics.inkButtonPaddingH)
                       : isPrimary ? PageMetrics.primaryButtonPaddingH : PageMetrics.quietButtonPaddingH
    rightPadding: leftPadding
    topPadding: 0
    bottomPadding: 0
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: buttonHeight
    Accessible.role: Accessible.Button
    Accessible.name: root.title

    background: Rectangle {
        objectName: "page-button-fill"
        radius: root.cornerRadius
        color: root.fillColor
        border.width: root.isOutlined ? Kit.hairlineWidth : 0
        border.color: root.borderColor
        opacity: root.isPrimary && root.isHovered ? PageMetrics.primaryHoverOpacity : 1
    }

    contentItem: Row {
        spacing: root.iconSpacing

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
            font: root.titleFont
        }
    }
}
