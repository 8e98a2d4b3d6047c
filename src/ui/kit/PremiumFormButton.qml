pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A full-width button of the form footer: the accent primary (with a spinner while saving) or the
// bordered cancel look. A button that cannot act is faded, so that it never looks pressable;
// while it saves it stays at full strength under its spinner.
T.AbstractButton {
    id: button

    property bool primary: false
    property bool busy: false

    hoverEnabled: true
    opacity: button.enabled || button.busy ? 1 : Kit.disabledOpacity
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    // The label stays centred in the full width.
    leftPadding: Math.max(0, (width - implicitContentWidth) / 2)
    topPadding: Kit.formButtonPaddingV
    bottomPadding: Kit.formButtonPaddingV
    Accessible.role: Accessible.Button
    Accessible.name: text

    background: Rectangle {
        radius: Kit.formButtonRadius
        color: button.primary ? Theme.accent : Theme.cardFill
        border.width: button.primary ? 0 : Kit.hairlineWidth
        border.color: Theme.hairline
    }

    contentItem: Row {
            spacing: Kit.formButtonSpinnerSpacing

            KitSpinner {
                objectName: "formButtonSpinner"
                anchors.verticalCenter: parent.verticalCenter
                visible: button.busy
                tint: Theme.onAccent
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                color: button.primary ? Theme.onAccent : Theme.textPrimary
                font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
            }
    }
}
