pragma ComponentBehavior: Bound

import QtQuick
import Fenlark.Ui
import Fenlark.Accounts

// One choice of a list without icons (the loan types): its label, and a check when chosen.
Item {
    id: row

    required property string label
    required property bool selected
    property bool isDisabled: false

    signal chosen()

    implicitHeight: AddAccountMetrics.optionMinHeight
    opacity: isDisabled ? Kit.disabledOpacity : 1
    Accessible.role: Accessible.Button
    Accessible.name: row.label
    Accessible.selected: row.selected
    Accessible.onPressAction: {
        if (!row.isDisabled)
            row.chosen();
    }

    Rectangle {
        anchors.fill: parent
        color: hover.hovered && !row.isDisabled ? Theme.hoverFill : "transparent"
    }

    Text {
        x: AddAccountMetrics.rowPadding
        width: row.width - 2 * AddAccountMetrics.rowPadding - AddAccountMetrics.checkSize
        anchors.verticalCenter: parent.verticalCenter
        text: row.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        color: row.selected ? Theme.accent : Theme.textPrimary
        font: Theme.textFont(Theme.Subheadline, row.selected ? Font.DemiBold : Font.Normal)
    }

    LucideIcon {
        anchors.right: parent.right
        anchors.rightMargin: AddAccountMetrics.rowPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: row.selected
        name: "check"
        size: AddAccountMetrics.checkSize
        stroke: LucideIconImage.Heavy
        color: Theme.accent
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
