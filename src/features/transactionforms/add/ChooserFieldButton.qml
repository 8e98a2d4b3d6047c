pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui

// A form row that opens an inline chooser: an optional category badge, the chosen name (or the
// prompt) and a chevron that turns while the chooser is open.
PremiumFieldBox {
    id: root

    required property string title
    property bool isOpen: false
    property bool isDisabled: false
    property bool showsBadge: false
    property string badgeIcon: ""
    property color badgeColor: Theme.textSecondary

    signal clicked()

    opacity: isDisabled ? Kit.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: root.clicked()

    Row {
        width: parent.width
        spacing: 10

        CategoryIconBadge {
            anchors.verticalCenter: parent.verticalCenter
            visible: root.showsBadge
            icon: root.badgeIcon
            color: root.badgeColor
            size: 22
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - chevron.width - (root.showsBadge ? 32 : 0) - 10
            text: root.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
        }

        LucideIcon {
            id: chevron

            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 14
            color: Theme.textSecondary
            rotation: root.isOpen ? 180 : 0
        }
    }

    TapHandler {
        enabled: !root.isDisabled
        onTapped: root.clicked()
    }
}
