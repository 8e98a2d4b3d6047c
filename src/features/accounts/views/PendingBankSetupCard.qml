pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// The bank links whose new accounts still wait to be set up, one line each with "Finish setup";
// nothing at all when none waits.
Rectangle {
    id: card

    required property KeyedListModel rows
    property bool canEdit: true

    signal finish(string itemId)

    visible: rows.count > 0
    implicitHeight: visible ? lines.implicitHeight : 0
    radius: Kit.cardRadius
    color: AccountsPalette.blend(AccountsPalette.cardBase, AccountsPalette.accent, AccountsMetrics.cardFillFraction)
    border.width: Kit.hairlineWidth
    border.color: AccountsPalette.blend(AccountsPalette.hairline, AccountsPalette.accent, AccountsMetrics.cardBorderFraction)
    clip: true
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Bank setup waiting")

    Column {
        id: lines

        width: card.width

        Repeater {
            model: card.rows

            Item {
                id: line

                required property string itemId
                required property string title
                required property string message
                required property bool isFirst

                width: lines.width
                implicitHeight: lineRow.implicitHeight + 2 * AccountsMetrics.cardLinePaddingV

                Rectangle {
                    visible: !line.isFirst
                    width: parent.width
                    height: Kit.hairlineWidth
                    color: AccountsPalette.hairline
                }

                Row {
                    id: lineRow

                    x: AccountsMetrics.cardLinePaddingH
                    anchors.verticalCenter: parent.verticalCenter
                    width: line.width - 2 * AccountsMetrics.cardLinePaddingH
                    spacing: AccountsMetrics.cardLineSpacing

                    Rectangle {
                        id: tile

                        anchors.verticalCenter: parent.verticalCenter
                        width: AccountsMetrics.cardIconTile
                        height: AccountsMetrics.cardIconTile
                        radius: AccountsMetrics.cardIconRadius
                        color: Qt.rgba(AccountsPalette.accent.r, AccountsPalette.accent.g, AccountsPalette.accent.b,
                                       AccountsMetrics.cardIconOpacity)

                        LucideIcon {
                            anchors.centerIn: parent
                            name: "landmark"
                            size: AccountsMetrics.cardIconSize
                            color: AccountsPalette.accentText
                        }
                    }

                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: lineRow.width - tile.width - button.width - 2 * lineRow.spacing
                        spacing: AccountsMetrics.cardTextSpacing

                        Text {
                            width: parent.width
                            text: line.title
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountsMetrics.cardTitleSize, Font.DemiBold)
                            color: AccountsPalette.ink
                            // A bank's name is wanted whole: on a narrow page it takes a second line.
                            wrapMode: Text.WordWrap
                        }

                        Text {
                            width: parent.width
                            text: line.message
                            textFormat: Text.PlainText
                            font: Theme.manrope(AccountsMetrics.cardMessageSize, Font.Normal)
                            color: AccountsPalette.inkSecondary
                            wrapMode: Text.WordWrap
                        }
                    }

                    AccountsButton {
                        id: button

                        anchors.verticalCenter: parent.verticalCenter
                        text: qsTr("Finish setup")
                        buttonHeight: AccountsMetrics.setupButtonHeight
                        labelPadding: AccountsMetrics.setupButtonPaddingH
                        isDisabled: !card.canEdit
                        onClicked: card.finish(line.itemId)
                    }
                }
            }
        }
    }
}
