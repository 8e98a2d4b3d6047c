pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.BankConnections

// The frame of a progress screen over the whole window: the window background hiding what is
// below, and centred on it a card with the icon tile, the title, the subtitle and whatever the
// screen puts under them (its children).
Rectangle {
    id: screen

    required property string iconName
    required property color iconColor
    required property string title
    required property string subtitle
    default property alias body: extra.data

    color: Theme.brand.canvas
    Accessible.role: Accessible.Dialog
    Accessible.name: screen.title

    // The window below takes no clicks or wheel turns while the screen is up.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Rectangle {
        id: card

        objectName: "bankProgress.card"
        anchors.centerIn: parent
        width: Math.min(BankConnectionsMetrics.cardMaxWidth, screen.width - 2 * BankConnectionsMetrics.windowMargin)
        height: column.implicitHeight + 2 * BankConnectionsMetrics.cardInset
        radius: BankConnectionsMetrics.bankConnectionsCardRadius
        color: Theme.brand.card
        border.width: Kit.hairlineWidth
        border.color: Theme.brand.hairline

        Column {
            id: column

            x: BankConnectionsMetrics.cardInset
            y: BankConnectionsMetrics.cardInset
            width: card.width - 2 * BankConnectionsMetrics.cardInset

            Rectangle {
                width: BankConnectionsMetrics.tileSize
                height: BankConnectionsMetrics.tileSize
                radius: BankConnectionsMetrics.tileRadius
                color: Theme.brand.canvas
                Accessible.ignored: true

                LucideIcon {
                    anchors.centerIn: parent
                    name: screen.iconName
                    size: BankConnectionsMetrics.tileSymbol
                    stroke: LucideIconImage.Heavy
                    color: screen.iconColor
                }
            }

            Item {
                width: 1
                height: BankConnectionsMetrics.tileSpace
            }

            Text {
                objectName: "bankProgress.title"
                width: column.width
                wrapMode: Text.Wrap
                text: screen.title
                textFormat: Text.PlainText
                font: Theme.displayFont(Theme.Title2, Font.DemiBold)
                color: Theme.brand.ink
                Accessible.role: Accessible.Heading
                Accessible.name: screen.title
            }

            Item {
                width: 1
                height: BankConnectionsMetrics.subtitleSpace
            }

            Text {
                objectName: "bankProgress.subtitle"
                width: column.width
                wrapMode: Text.Wrap
                text: screen.subtitle
                textFormat: Text.PlainText
                font: Theme.textFont(Theme.Subheadline)
                color: Theme.brand.inkSecondary
            }

            Column {
                id: extra

                width: column.width
            }
        }
    }
}
