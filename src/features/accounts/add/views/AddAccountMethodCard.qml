pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One way of adding an account: its icon tile, its title and what it does, the whole card one
// button.
Item {
    id: card

    required property string title
    required property string detail
    required property string icon
    required property color iconColor
    required property color tileColor
    // The tile's fill is the tile colour at this opacity.
    property real tileOpacity: 1
    property bool isBusy: false
    property bool isDisabled: false

    signal clicked()

    implicitHeight: row.implicitHeight + 2 * Kit.cardPadding
    Accessible.role: Accessible.Button
    Accessible.name: card.title
    Accessible.description: card.detail
    Accessible.onPressAction: {
        if (!card.isDisabled)
            card.clicked();
    }

    Rectangle {
        anchors.fill: parent
        radius: Kit.cardRadius
        color: hover.hovered && !card.isDisabled ? Theme.hoverFill : Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: Theme.hairline
    }

    Row {
        id: row

        x: Kit.cardPadding
        y: Kit.cardPadding
        width: card.width - 2 * Kit.cardPadding
        spacing: AddAccountMetrics.cardSpacing

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: AddAccountMetrics.tileSize
            height: AddAccountMetrics.tileSize

            Rectangle {
                anchors.fill: parent
                radius: AddAccountMetrics.tileRadius
                color: card.tileColor
                opacity: card.tileOpacity
            }

            LucideIcon {
                anchors.centerIn: parent
                visible: !card.isBusy
                name: card.icon
                size: AddAccountMetrics.tileIconSize
                color: card.iconColor
            }

            KitSpinner {
                anchors.centerIn: parent
                visible: card.isBusy
                tint: card.iconColor
            }
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - AddAccountMetrics.tileSize - row.spacing
            spacing: AddAccountMetrics.cardTextSpacing

            Text {
                width: parent.width
                text: card.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textPrimary
                font: Theme.textFont(Theme.Body, Font.DemiBold)
            }

            Text {
                width: parent.width
                text: card.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                color: Theme.textSecondary
                font: Theme.textFont(Theme.Footnote)
            }
        }
    }

    HoverHandler {
        id: hover

        cursorShape: card.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    TapHandler {
        enabled: !card.isDisabled
        onTapped: card.clicked()
    }
}
