pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui
import Fenlark.LedgerKit.Recurring

// One button of a recurring dialog in one of its five styles. Busy, it keeps its width and shows
// a spinner over its hidden title at full strength; disabled and not busy, it is drawn faded.
T.AbstractButton {
    id: button

    required property string title
    required property int buttonStyle
    required property bool isDisabled
    required property bool isBusy

    readonly property bool strong: buttonStyle === RecurringDialogButtons.Primary
        || buttonStyle === RecurringDialogButtons.Destructive
    readonly property bool bordered: buttonStyle === RecurringDialogButtons.Cancel
        || buttonStyle === RecurringDialogButtons.Outline
    readonly property color inkColor: buttonStyle === RecurringDialogButtons.Primary ? Theme.control.primaryForeground
        : buttonStyle === RecurringDialogButtons.Destructive ? Theme.confirmLabelOnFill
        : buttonStyle === RecurringDialogButtons.Ghost && hovered ? Theme.shell.hoverText
        : Theme.textPrimary
    readonly property color fillColor: {
        switch (buttonStyle) {
        case RecurringDialogButtons.Cancel:
            return hovered ? Theme.hoverFill : Theme.cardFill;
        case RecurringDialogButtons.Outline:
            return hovered ? Theme.control.outlineHoverFill : Theme.cardFill;
        case RecurringDialogButtons.Primary: {
            const fill = Theme.control.primary;
            return hovered ? Qt.rgba(fill.r, fill.g, fill.b, fill.a * RecurringDialogMetrics.primaryHoverOpacity) : fill;
        }
        case RecurringDialogButtons.Destructive:
            return hovered ? Theme.dialogDestructiveFillHover : Theme.dialogDestructiveFill;
        default:
            return hovered ? Theme.control.ghostHoverFill : "transparent";
        }
    }

    text: title
    enabled: !isDisabled
    hoverEnabled: true
    // Return presses no button of the dialog.
    focusPolicy: Qt.NoFocus
    leftPadding: RecurringDialogMetrics.buttonPaddingH
    rightPadding: RecurringDialogMetrics.buttonPaddingH
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: RecurringDialogMetrics.buttonHeight
    opacity: isDisabled && !isBusy ? Kit.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: title

    // Busy, the title turns clear rather than going, so the button keeps its width.
    contentItem: Text {
        text: button.title
        textFormat: Text.PlainText
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.isBusy ? "transparent" : button.inkColor
        font: Theme.manrope(RecurringDialogMetrics.buttonTextSize, button.strong ? Font.DemiBold : Font.Medium)

        KitSpinner {
            objectName: "recurringDialogButtonSpinner"
            anchors.centerIn: parent
            visible: button.isBusy
            tint: button.inkColor
        }
    }

    background: Rectangle {
        radius: RecurringDialogMetrics.buttonRadius
        color: button.fillColor
        border.width: button.bordered ? Kit.hairlineWidth : 0
        border.color: Theme.hairline
    }
}
