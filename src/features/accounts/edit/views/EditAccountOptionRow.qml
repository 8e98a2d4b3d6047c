pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One choice of the form's type or kind list: its icon, its title, and a check when chosen.
Item {
    id: row

    required property string title
    required property string icon
    required property bool selected
    property bool isDisabled: false

    signal chosen()

    implicitHeight: EditAccountMetrics.optionMinHeight
    opacity: isDisabled ? Kit.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: row.title
    Accessible.selected: row.selected
    Accessible.onPressAction: row.chosen()

    Rectangle {
        anchors.fill: parent
        color: hover.hovered && !row.isDisabled ? Theme.hoverFill : "transparent"
    }

    Row {
        x: EditAccountMetrics.rowPadding
        width: row.width - 2 * EditAccountMetrics.rowPadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: EditAccountMetrics.optionSpacing

        Item {
            width: EditAccountMetrics.optionIconWidth
            height: title.height

            LucideIcon {
                anchors.centerIn: parent
                name: row.icon
                size: EditAccountMetrics.iconSize
                color: row.selected ? Theme.accent : Theme.textSecondary
            }
        }

        Text {
            id: title

            width: parent.width - 2 * (EditAccountMetrics.optionIconWidth + parent.spacing)
            text: row.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            color: row.selected ? Theme.accent : Theme.textPrimary
            font: Theme.textFont(Theme.Subheadline, row.selected ? Font.DemiBold : Font.Normal)
        }

        Item {
            width: EditAccountMetrics.optionIconWidth
            height: title.height

            LucideIcon {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: row.selected
                name: "check"
                size: EditAccountMetrics.checkSize
                stroke: LucideIconImage.Heavy
                color: Theme.accent
            }
        }
    }

    HoverHandler {
        id: hover

        cursorShape: row.isDisabled ? Qt.ArrowCursor : Qt.PointingHandCursor
    }

    TapHandler {
        enabled: !row.isDisabled
        onTapped: row.chosen()
    }
}
