pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// Who sees an account: a round state icon, then one card per option side by side; the card whose
// value is the selection is marked. Clicking a card asks the owner through `choose`.
Row {
    id: root

    required property string selection
    required property bool isPrivate
    // [{value, title, detail, icon}]
    required property var options
    property bool isDisabled: false

    signal choose(string value)

    spacing: EditAccountMetrics.visibilitySpacing
    opacity: isDisabled ? Kit.disabledOpacity : 1

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: EditAccountMetrics.visibilityIconBox
        height: EditAccountMetrics.visibilityIconBox
        radius: width / 2
        color: Theme.surface

        LucideIcon {
            anchors.centerIn: parent
            name: root.isPrivate ? "lock" : "users"
            size: EditAccountMetrics.visibilityIconSize
            color: root.isPrivate ? Theme.warning : Theme.accent
        }
    }

    Repeater {
        id: cards

        model: root.options

        Item {
            id: card

            required property var modelData
            readonly property bool isSelected: root.selection === card.modelData.value

            objectName: "account-visibility-" + card.modelData.value
            width: (root.width - EditAccountMetrics.visibilityIconBox - cards.count * root.spacing) / Math.max(1, cards.count)
            height: texts.implicitHeight + 2 * EditAccountMetrics.visibilityCardPaddingV
            Accessible.role: Accessible.Button
            Accessible.name: card.modelData.title
            Accessible.selected: card.isSelected
            Accessible.onPressAction: root.choose(card.modelData.value)

            Rectangle {
                anchors.fill: parent
                radius: Kit.cardRadiusSmall
                color: card.isSelected ? Theme.accentSoft : Theme.surface
                border.width: Kit.hairlineWidth
                border.color: card.isSelected ? Theme.accent : Theme.hairline
            }

            Column {
                id: texts

                x: EditAccountMetrics.visibilityCardPaddingH
                y: EditAccountMetrics.visibilityCardPaddingV
                width: card.width - 2 * EditAccountMetrics.visibilityCardPaddingH
                spacing: EditAccountMetrics.visibilityTextSpacing

                Row {
                    spacing: EditAccountMetrics.visibilityTitleSpacing

                    LucideIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.modelData.icon
                        size: EditAccountMetrics.visibilitySymbolSize
                        color: Theme.textPrimary
                    }

                    Text {
                        text: card.modelData.title
                        textFormat: Text.PlainText
                        color: Theme.textPrimary
                        font: Theme.textFont(Theme.Subheadline, Font.DemiBold)
                    }
                }

                Text {
                    width: parent.width
                    text: card.modelData.detail
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: Theme.textSecondary
                    font: Theme.textFont(Theme.Caption2)
                }
            }

            HoverHandler {
                cursorShape: root.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
            }

            TapHandler {
                enabled: !root.isDisabled
                onTapped: root.choose(card.modelData.value)
            }
        }
    }
}
