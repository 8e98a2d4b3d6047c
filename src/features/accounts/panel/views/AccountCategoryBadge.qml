pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// A category's capsule: its icon and name in its colour, or the fixed grey look when the
// category has no readable colour. `mixedText` draws the name between the ink and the colour.
Rectangle {
    id: badge

    required property string name
    property string icon: ""
    // The category's colour; undefined when it has none.
    property var categoryColor: undefined
    property bool mixedText: false

    readonly property bool hasColor: badge.categoryColor !== undefined && badge.categoryColor !== null

    implicitWidth: Math.min(AccountPanelMetrics.badgeMaxWidth, content.implicitWidth + AccountPanelMetrics.badgePaddingLeading
                            + AccountPanelMetrics.badgePaddingTrailing)
    implicitHeight: content.implicitHeight + 2 * AccountPanelMetrics.badgePaddingV
    radius: height / 2
    color: badge.hasColor ? Qt.alpha(badge.categoryColor, AccountPanelMetrics.badgeFillOpacity) : AccountPanelPalette.badgeFallbackFill
    border.width: Kit.hairlineWidth
    border.color: badge.hasColor ? Qt.alpha(badge.categoryColor, AccountPanelMetrics.badgeBorderOpacity)
                                 : AccountPanelPalette.badgeFallbackBorder

    Row {
        id: content

        x: AccountPanelMetrics.badgePaddingLeading
        anchors.verticalCenter: parent.verticalCenter
        spacing: AccountPanelMetrics.badgeSpacing

        CategoryIconBadge {
            anchors.verticalCenter: parent.verticalCenter
            icon: badge.icon
            color: badge.hasColor ? badge.categoryColor : AccountPanelPalette.categoryGray
            size: AccountPanelMetrics.badgeIconSize
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, AccountPanelMetrics.badgeMaxWidth - AccountPanelMetrics.badgePaddingLeading
                            - AccountPanelMetrics.badgePaddingTrailing - AccountPanelMetrics.badgeIconSize - content.spacing)
            text: badge.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.manrope(AccountPanelMetrics.badgeTextSize, Font.DemiBold)
            color: !badge.hasColor ? AccountPanelPalette.badgeFallbackText
                 : badge.mixedText ? AccountsPalette.blend(AccountsPalette.ink, badge.categoryColor, AccountPanelMetrics.badgeTextMix)
                 : badge.categoryColor
        }
    }
}
