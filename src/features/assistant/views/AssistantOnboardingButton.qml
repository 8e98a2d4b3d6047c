pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// A button of the introduction's footer: quiet (Back, Skip) in the secondary text colour, or
// filled with the accent (Next, turn on); its click target is the capsule around its label.
T.AbstractButton {
    id: button

    property bool filled: false
    property real insetH: AssistantMetrics.onboardingQuietInsetH
    property real insetV: AssistantMetrics.onboardingInsetV

    leftPadding: button.insetH
    rightPadding: button.insetH
    topPadding: button.insetV
    bottomPadding: button.insetV
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: button.enabled ? 1 : AssistantMetrics.onboardingBusyOpacity
    Accessible.role: Accessible.Button
    Accessible.name: button.text

    background: Rectangle {
        radius: height / 2
        color: button.filled ? Theme.accent : "transparent"
    }

    contentItem: Text {
        text: button.text
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        color: button.filled ? Theme.onAccent : Theme.textSecondary
        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
    }
}
