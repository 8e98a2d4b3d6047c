pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as Controls
import Fenlark.Ui
import Fenlark.Accounts

// One transaction of the account: its title, its category (a button that opens the picker, a
// fixed capsule, or one capsule per split category) and its amount. A click opens it.
Rectangle {
    id: row

    required property string title
    required property string amountText
    required property bool amountPositive
    required property int control
    required property string categoryName
    required property string categoryIcon
    required property var categoryColor
    required property var badges
    required property string accessibleCategory

    signal opened()
    signal categoryPressed(Item chip)

    implicitHeight: line.implicitHeight + 2 * AccountPanelMetrics.rowPadding
    radius: AccountPanelMetrics.rowRadius
    color: hover.hovered ? AccountsPalette.selectionFill : "transparent"
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.onPressAction: row.opened()

    Behavior on color {
        enabled: !Theme.reduceMotion
        ColorAnimation { duration: AccountPanelMetrics.rowHoverDuration; easing.type: Easing.OutQuad }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        onTapped: row.opened()
    }

    Row {
        id: line

        x: AccountPanelMetrics.rowPadding
        width: row.width - 2 * AccountPanelMetrics.rowPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: AccountPanelMetrics.accountPanelRowSpacing

        Text {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(0, line.width - category.width - amount.width - 2 * line.spacing)
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: Theme.manrope(AccountPanelMetrics.rowTitleSize, Font.Medium)
            color: AccountsPalette.ink
        }

        Item {
            id: category

            anchors.verticalCenter: parent.verticalCenter
            width: row.control === AccountDetailPanelModel.Split ? splits.width : chip.width
            height: row.control === AccountDetailPanelModel.Split ? splits.height : chip.height

            AccountCategoryBadge {
                id: chip

                objectName: "accounts-row-category"
                visible: row.control !== AccountDetailPanelModel.Split
                opacity: row.control === AccountDetailPanelModel.Fixed ? AccountPanelMetrics.fixedOpacity : 1
                name: row.categoryName
                icon: row.categoryIcon
                categoryColor: row.categoryColor
                Accessible.role: row.control === AccountDetailPanelModel.Picker ? Accessible.Button : Accessible.StaticText
                Accessible.name: row.control === AccountDetailPanelModel.Picker ? row.accessibleCategory : row.categoryName
                Accessible.onPressAction: {
                    if (row.control === AccountDetailPanelModel.Picker)
                        row.categoryPressed(chip);
                }

                Controls.ToolTip.visible: row.control === AccountDetailPanelModel.Fixed && chipHover.hovered
                Controls.ToolTip.text: qsTr("Transfer and credit card payment categories are fixed")

                HoverHandler {
                    id: chipHover
                }

                TapHandler {
                    enabled: row.control === AccountDetailPanelModel.Picker
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: row.categoryPressed(chip)
                }

            }

            Row {
                id: splits

                visible: row.control === AccountDetailPanelModel.Split
                spacing: AccountPanelMetrics.splitSpacing

                Repeater {
                    model: row.control === AccountDetailPanelModel.Split ? row.badges : []

                    AccountCategoryBadge {
                        required property var modelData

                        name: modelData.name
                        icon: modelData.icon
                        categoryColor: modelData.color
                        mixedText: true
                    }
                }
            }
        }

        Text {
            id: amount

            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(AccountPanelMetrics.rowAmountMinWidth, implicitWidth)
            horizontalAlignment: Text.AlignRight
            text: row.amountText
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: Theme.manrope(AccountPanelMetrics.rowAmountSize, Font.DemiBold)
            color: row.amountPositive ? AccountsPalette.positive : AccountsPalette.ink
        }
    }
}
