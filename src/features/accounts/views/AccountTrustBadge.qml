pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import Fenlark.Ui

// The balance-trust capsule of a row: icon and label in the tone's colour on its fill; a button
// when the model says a click leads somewhere.
T.AbstractButton {
    id: badge

    property string label
    property string icon
    property int tone
    property bool spin: false
    property bool actionable: false
    property string tooltip
    property string accessibleName

    enabled: actionable
    hoverEnabled: true
    opacity: actionable && hovered ? AccountsMetrics.badgeHoverOpacity : 1
    implicitWidth: face.implicitWidth + 2 * AccountsMetrics.badgePaddingH
    implicitHeight: face.implicitHeight + 2 * AccountsMetrics.badgePaddingV
    Accessible.role: actionable ? Accessible.Button : Accessible.StaticText
    Accessible.name: accessibleName
    ToolTip.visible: tooltip !== "" && hover.hovered
    ToolTip.text: tooltip

    HoverHandler {
        id: hover
    }

    contentItem: Item {
        Row {
            id: face

            anchors.centerIn: parent
            spacing: AccountsMetrics.badgeSpacing

            AccountsSpinningIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: badge.icon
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
    }

    background: Rectangle {
        radius: height / 2
        color: AccountsPalette.toneFill(badge.tone)
    }
}
