pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A full-width capsule button of the confirmation sheet.
T.AbstractButton {
    id: button

    property int look: PremiumConfirmAction.Neutral

    readonly property color fillColor: look === PremiumConfirmAction.Destructive ? Theme.danger
        : look === PremiumConfirmAction.Primary ? Theme.accent : Theme.cardFill
    readonly property color labelColor: look === PremiumConfirmAction.Neutral ? Theme.textPrimary
        : Theme.confirmLabelOnFill

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    topPadding: Kit.confirmButtonVerticalPadding
    bottomPadding: Kit.confirmButtonVerticalPadding
    opacity: enabled ? 1 : Kit.disabledOpacity
    Accessible.name: text

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: button.labelColor
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
    }

    background: Rectangle {
        radius: height / 2
        color: button.fillColor
    }
}
