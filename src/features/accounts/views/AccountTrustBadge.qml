pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import QtQuick.Templates as T
import Fenlark.Ui

// The balance-trust capsule of a row: icon and label in the tone's colour on its fill; a button
// when the model says a click leads somewhere.
T.AbstractButton {
    id: badge

    property string label
    property string iconName
    property int tone
    property bool spin: false
    property bool actionable: false
    property string tooltip
    property string accessibleName

    enabled: actionable
    hoverEnabled: true
    opacity: actionable && hovered ? AccountsMetrics.badgeHoverOpacity : 1
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: AccountsMetrics.badgePaddingH
    rightPadding: AccountsMetrics.badgePaddingH
    topPadding: AccountsMetrics.badgePaddingV
    bottomPadding: AccountsMetrics.badgePaddingV
    Accessible.role: actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: accessibleName
    Controls.ToolTip.visible: tooltip !== "" && hover.hovered
    Controls.ToolTip.text: tooltip

    HoverHandler {
        id: hover
    }

    contentItem: Row {
        spacing: AccountsMetrics.badgeSpacing

        AccountsSpinningIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: badge.iconName
            size: AccountsMetrics.badgeIconSize
            color: AccountsPalette.tone(badge.tone)
            spins: badge.spin
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: badge.label
            textFormat: Text.PlainText
            font: Theme.manrope(AccountsMetrics.badgeTextSize, Font.DemiBold)
            color: AccountsPalette.tone(badge.tone)
        }
    }

    background: Rectangle {
        radius: height / 2
        color: AccountsPalette.toneFill(badge.tone)
    }
}
