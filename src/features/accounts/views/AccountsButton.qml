pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The page's push button: primary (filled), outline (bordered) or ghost (clear until hovered),
// with a spinner while busy; busy or disabled, it takes no clicks, and disabled it is dimmed.
T.AbstractButton {
    id: button

    enum Variant { Primary, Outline, Ghost }

    property int variant: AccountsButton.Primary
    property real buttonHeight: AccountsMetrics.emptyButtonHeight
    property real labelPadding: AccountsMetrics.emptyButtonPaddingH
    property real fontSize: AccountsMetrics.buttonFontSize
    property int weight: Font.DemiBold
    property real cornerRadius: AccountsMetrics.buttonRadius
    property bool isBusy: false
    property bool isDisabled: false

    enabled: !isBusy && !isDisabled
    opacity: isDisabled ? Kit.disabledOpacity : 1
    hoverEnabled: true
    implicitHeight: buttonHeight
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftPadding: labelPadding
    rightPadding: labelPadding
    topPadding: 0
    bottomPadding: 0
    Accessible.role: Accessible.Button
    Accessible.name: text

    contentItem: Row {
        spacing: AccountsMetrics.buttonSpacing

        SpinnerIcon {
            visible: button.isBusy
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font: Theme.manrope(button.fontSize, button.weight)
            color: button.variant === AccountsButton.Primary ? AccountsPalette.onPrimary
                 : button.variant === AccountsButton.Outline ? AccountsPalette.ink : AccountsPalette.inkSecondary
            elide: Text.ElideRight
        }
    }

    background: Rectangle {
        radius: button.cornerRadius
        color: button.variant === AccountsButton.Primary ? AccountsPalette.primaryFill
             : button.variant === AccountsButton.Outline
               ? (button.hovered ? AccountsPalette.outlineHoverFill : AccountsPalette.outlineFill)
               : (button.hovered ? AccountsPalette.hoverFill : "transparent")
        opacity: button.variant === AccountsButton.Primary && button.hovered ? AccountsMetrics.primaryHoverOpacity : 1
        border.width: button.variant === AccountsButton.Outline ? Kit.hairlineWidth : 0
        border.color: AccountsPalette.hairline

        Behavior on opacity {
            NumberAnimation { duration: AccountsMetrics.rowHoverDuration * Kit.motionScale; easing.type: Easing.OutQuad }
        }
    }
}
